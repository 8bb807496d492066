#pragma once

#include <filesystem>

#include "platform/render/Texture2D.h"

/// Draws the frame without a window. The graphics driver is started by the first picture, and an error is
/// raised if there is none.
namespace Picture {

struct Cost {
    int drawCalls = 0;
    /// Those drawn for shadows too.
    int triangles = 0;
};

/// At the size of the screen.
Bitmap Take();
/// As a PNG.
void Save(const std::filesystem::path& file);
/// Of the last picture of this run.
Cost LastCost();

}  // namespace Picture
