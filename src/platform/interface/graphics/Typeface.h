#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/interface/Rect.h"
#include "platform/render/Texture2D.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

/// An open font file. Lengths are in ems. Its letters are drawn once, as distance fields that serve every
/// size.
class Typeface {
public:
    /// How far a letter's field reaches beyond its edge, and so the widest outline.
    static constexpr float Reach = 0.1875f;

    struct Glyph {
        /// None for a letter that shows nothing.
        Ref<Texture2D> page;
        /// From the pen, on the baseline.
        Rect box;
        Rect uv;
    };

    /// Lasts the run. A file that is not installed is logged once, and has no letters.
    static Typeface& Of(const std::string& file);
    explicit Typeface(const std::string& file);

    float Advance(char32_t letter);
    const Glyph& GlyphOf(char32_t letter);

private:
    Glyph Rasterize(char32_t letter);
    /// Finds room on the last page, or starts a new one.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::shared_ptr<FT_LibraryRec_> library;
    /// The library owns it.
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, Glyph> glyphs;
    Ref<Texture2D> page;
    glm::ivec2 cursor;
    int rowHeight = 0;
};
