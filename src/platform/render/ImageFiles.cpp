/*
 * Decodes PNG and SVG bytes and writes PNG files through SDL_image, passing through an SDL surface
 * on the way to or from a bitmap.
 */
#include "platform/render/ImageFiles.h"

#include <SDL_image.h>

#include "platform/core/Error.h"
#include "platform/render/window/Surfaces.h"

namespace ImageFiles {
namespace {

// The stream reads the caller's bytes in place, so they must outlive it. SDL gives none for zero
// bytes, hence the error.
auto StreamOver(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) throw Error("the picture is empty");
    return std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>(stream, SDL_RWclose);
}

}  // namespace

Bitmap DecodePng(std::string_view bytes) {
    return ToBitmap(OwnSurface(IMG_LoadPNG_RW(StreamOver(bytes).get())));
}

Bitmap DrawSvg(std::string_view document, glm::ivec2 size) {
    return ToBitmap(OwnSurface(IMG_LoadSizedSVG_RW(StreamOver(document).get(), size.x, size.y)));
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (IMG_SavePNG(ToSurface(bitmap).get(), file.c_str()) != 0)
        throw Error("cannot write {}: {}", file.string(), SDL_GetError());
}

}  // namespace ImageFiles
