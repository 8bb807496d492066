/*
 * Turns a picture's source, a file or SVG text, into pixels when they are first needed, and caches
 * them. The size of a file or a whole document is known only after decoding, so asking for it may
 * decode too. Once code has edited the pixels, the source is no longer consulted.
 */
#include "platform/render/Texture2D.h"

#include "platform/content/Type.h"
#include "platform/render/ImageFiles.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"

namespace {

std::string DocumentOf(const Texture2D& texture) {
    if (!texture.file.empty()) return Files::Read(texture.file);
    if (texture.svg.find("<svg") != std::string::npos) return texture.svg;
    return fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", texture.size.x,
                       texture.size.y, texture.svg);
}

/// Enough to stay sharp on a dense screen, and for a small icon that is shown large.
float PixelsPerUnit(Vec2 size) {
    const float longest = std::max(size.x, size.y);
    // Two pixels per unit, held between 256 and 2048 along the longer side: 100 units get 256
    // pixels, 500 get 1000 and 2000 get 2048.
    return std::clamp(longest * 2, 256.0f, 2048.0f) / longest;
}

}  // namespace

void Texture2D::Describe(Type<Texture2D>& type) {
    type.Field("svg", &Texture2D::svg).Field("size", &Texture2D::size);
    type.ShortForm([](Texture2D& texture, const Node& node, Reader&) {
        if (!node.IsScalar()) return false;
        if (!Trim(node.text).starts_with('<')) node.FailExpecting("a picture's path, or SVG");
        texture.svg = node.text;
        return true;
    });
}

Vec2 Texture2D::Size() const {
    if (revision > 0) return {pixels.width, pixels.height};
    if (file.empty() && svg.find("<svg") == std::string::npos) return size;
    Pixels();
    return designedSize;
}

const Bitmap& Texture2D::Pixels() const {
    if (revision > 0 || !pixels.bytes.empty()) return pixels;
    const bool decoded = Guarded(this, [&] {
        const std::string document = DocumentOf(*this);
        const bool isPng = file.extension() == ".png";
        // An SVG is drawn here at its own size to learn that size, then again below with more
        // pixels.
        pixels = isPng ? ImageFiles::DecodePng(document) : ImageFiles::DrawSvg(document);
        designedSize = {pixels.width, pixels.height};
        if (!isPng)
            pixels = ImageFiles::DrawSvg(document, glm::round(designedSize * PixelsPerUnit(designedSize)));
    });
    if (!decoded) {
        // Filling the cache also keeps a failed decoding from being tried again at each call.
        pixels = {1, 1, 4, {255, 0, 255, 255}};
        designedSize = size;
    }
    return pixels;
}

Bitmap& Texture2D::EditPixels() {
    // A revision above 0 stops Pixels and Size from decoding over what code has filled in.
    ++revision;
    return pixels;
}

void Sprite::Describe(Type<Sprite>& type) {
    type.Base<Texture2D>().Field("border", &Sprite::border);
}
