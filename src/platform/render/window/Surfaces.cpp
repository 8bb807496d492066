/*
 * Converts pictures between the library's surfaces, with rows from the top, and bitmaps, with rows
 * from the bottom. Both directions copy row by row through `RowFromBottom`, which does the
 * flipping.
 */
#include "platform/render/window/Surfaces.h"

#include <SDL.h>

#include "platform/core/Error.h"

namespace {

// Steps by `pitch`, since a row may be padded beyond its pixels. In a surface three rows high, `y`
// 0 is row 2.
uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

}  // namespace

OwnedSurface OwnSurface(SDL_Surface* surface) {
    if (!surface) throw Error("the picture cannot be read: {}", SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Bitmap ToBitmap(const OwnedSurface& surface) {
    // After this each pixel has four bytes, which the copying below relies on.
    const OwnedSurface plain = OwnSurface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (plain->w < 1 || plain->h < 1) throw Error("the picture has no size");
    Bitmap bitmap = Bitmap::Blank(plain->w, plain->h);
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(RowFromBottom(*plain, y), bitmap.width * 4, bitmap.At(0, y));
    return bitmap;
}

OwnedSurface ToSurface(const Bitmap& bitmap) {
    OwnedSurface surface = OwnSurface(
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(bitmap.At(0, y), bitmap.width * 4, RowFromBottom(*surface, y));
    return surface;
}
