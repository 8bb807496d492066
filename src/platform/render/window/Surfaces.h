#pragma once

#include <memory>

#include "platform/render/Texture2D.h"

struct SDL_Surface;

/// A picture as the window library holds it: rows from the top.
using OwnedSurface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Takes over what a call to the library made, and raises the library's error for null.
OwnedSurface OwnSurface(SDL_Surface* surface);
Bitmap ToBitmap(const OwnedSurface& surface);
/// The bitmap has four channels.
OwnedSurface ToSurface(const Bitmap& bitmap);
