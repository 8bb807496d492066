#include "platform/interface/graphics/TextBlock.h"

#include <unicode/utf8.h>

#include "platform/interface/graphics/Typeface.h"

namespace {

struct Style {
    /// False if it is not a tag.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else {
            const auto color = tag.starts_with("color=") ? Color::Parse(tag.substr(6)) : std::nullopt;
            if (!color) return false;
            colors.push_back(*color);
        }
        return true;
    }

    bool bold = false;
    std::vector<Color> colors;
};

/// Japanese has no spaces: a line may start at any kana or kanji, but not at a punctuation mark.
bool MayStartLine(char32_t code) {
    return code >= 0x3041 && code <= 0x9FFF && code != U'ー';
}

}  // namespace

TextBlock::TextBlock(std::string_view text, bool obeyTags, Typeface& typeface) {
    Style style;
    for (size_t at = 0; at < text.size();) {
        const size_t close = obeyTags && text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        if (close != std::string_view::npos && style.Apply(text.substr(at + 1, close - at - 1))) {
            at = close + 1;
            continue;
        }
        const size_t start = at;
        UChar32 decoded = 0;
        // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): the library's macro steps through the text.
        U8_NEXT_OR_FFFD(text, at, text.size(), decoded);
        plain += text.substr(start, at - start);
        const auto code = static_cast<char32_t>(decoded);
        letters.push_back({code, code < ' ' ? 0 : typeface.Advance(code), style.bold,
                           style.colors.empty() ? std::nullopt : std::optional(style.colors.back())});
    }
}

void TextBlock::Break(float maxWidth, bool splitWords) {
    lines.clear();
    for (size_t begin = 0; begin <= letters.size();) {
        Line line{begin, begin, 0};
        // The line as it would be if it ended at the last gap, and where the next would then begin.
        std::optional<std::pair<Line, size_t>> gap;
        size_t next = letters.size() + 1;
        for (; line.end < letters.size(); ++line.end) {
            const Letter& letter = letters[line.end];
            if (letter.code == '\n') {
                next = line.end + 1;
                break;
            }
            const bool isSpace = letter.code == ' ';
            const bool overflows = !isSpace && line.end > begin && line.width + letter.advance > maxWidth;
            if (isSpace) gap = {line, line.end + 1};
            if (line.end > begin && (MayStartLine(letter.code) || (overflows && splitWords && !gap)))
                gap = {line, line.end};
            if (overflows && gap) {
                std::tie(line, next) = *gap;
                break;
            }
            line.width += letter.advance;
        }
        lines.push_back(line);
        begin = next;
    }
}

float TextBlock::Width() const {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
}
