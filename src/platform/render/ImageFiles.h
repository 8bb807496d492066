#pragma once

#include <string_view>

#include "platform/render/Texture2D.h"

/// Picture formats. Every failure is raised as an error.
namespace ImageFiles {

Bitmap DecodePng(std::string_view bytes);
/// At the document's own size if none is given.
Bitmap DrawSvg(std::string_view document, glm::ivec2 size = {});
/// The bitmap has four channels.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace ImageFiles
