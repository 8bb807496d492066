#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

class Typeface;

/// A text broken into lines. Lengths are in ems.
struct TextBlock {
    struct Letter {
        char32_t code;
        float advance;
        bool bold;
        std::optional<Color> color;
    };

    struct Line {
        size_t begin;
        size_t end;
        float width;
    };

    /// A tag that is not known is shown as it stands.
    TextBlock(std::string_view text, bool obeyTags, Typeface& typeface);

    /// Breaks at line feeds, and between words to stay within `maxWidth`. A word that is wider than that is
    /// split only if `splitWords`.
    void Break(float maxWidth, bool splitWords);
    float Width() const;

    std::string plain;
    std::vector<Letter> letters;
    std::vector<Line> lines;
};
