#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/core/Maths.h"

/// Pixels, row by row from the bottom. Four channels are red, green, blue and alpha; one is the alpha of
/// white.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> bytes;

    static Bitmap Blank(int width, int height, int channels = 4) {
        return {width, height, channels,
                std::vector<uint8_t>(static_cast<size_t>(width) * height * channels)};
    }

    uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * channels]; }
    const uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * channels]; }
};

/// A picture: an SVG or PNG file, SVG written in content, or pixels that code fills in. Texture coordinates
/// run from (0, 0) at the bottom left to (1, 1). Nothing is decoded until it is needed.
class Texture2D : public DataAsset {
public:
    static void Describe(Type<Texture2D>& type);

    /// A whole SVG document, or just its shapes, which then lie in a box of `size`.
    std::string svg;
    Vec2 size{100, 100};
    /// The SVG or PNG file that it stands for, if any.
    std::filesystem::path file;

    /// As it was designed; an SVG is drawn with more pixels than that.
    Vec2 Size() const;

    /// A picture that cannot be decoded is logged once and shows as magenta.
    const Bitmap& Pixels() const;
    /// For a picture that code fills in, such as a glyph atlas. Ask again for each change.
    Bitmap& EditPixels();
    /// Rises with each `EditPixels`; 0 for a picture from content.
    uint32_t Revision() const { return revision; }

private:
    mutable Bitmap pixels;
    mutable Vec2 designedSize;
    uint32_t revision = 0;
};

/// A picture as the interface shows it. Every SVG and PNG file loads as one.
class Sprite final : public Texture2D {
public:
    static void Describe(Type<Sprite>& type);

    /// The edges that a sliced image does not stretch, in the units of `Size`: left, bottom, right, top.
    Vec4 border;
};
