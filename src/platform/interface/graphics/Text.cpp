/*
 * Measures, fits and draws text. Letters are measured in ems by a cached `TextBlock`, so a change
 * of size needs new line breaks but no new measuring. Those breaks are shared state:
 * `FittedFontSize` leaves the ones that belong to the size it returns, while `Wish` leaves others.
 * `Extent` and `Draw` therefore call it before they read the block.
 */
#include "platform/interface/graphics/Text.h"

#include "platform/content/Type.h"
#include "platform/interface/graphics/Drawing.h"
#include "platform/interface/graphics/TextBlock.h"
#include "platform/interface/graphics/Typeface.h"

namespace {

// In ems.
constexpr float LineHeight = 1.22f;
constexpr float CapitalHeight = 0.73f;
constexpr float BoldGrowth = 0.02f;
/// So that a text given exactly the width it asked for does not wrap on a rounding error.
constexpr float Slack = 0.01f;

constexpr float Unbounded = std::numeric_limits<float>::infinity();

Typeface& TypefaceOf(const Text& text) {
    return Typeface::Of(text.font ? text.font->file : Font::DefaultFile);
}

float HeightOf(const TextBlock& block, const Text& text) {
    return LineHeight * (1 + static_cast<float>(block.lines.size() - 1) * text.lineSpacing);
}

}  // namespace

/// Layouts ask every frame, so the letters are measured again only when they change.
struct Text::Cache {
    std::string text;
    Ref<Font> font;
    bool richText;
    TextBlock block;
};

void Font::Describe(Type<Font>& type) {
    type.Field("file", &Font::file);
}

void Text::Describe(Type<Text>& type) {
    type.Field("text", &Text::text).Field("font", &Text::font).Field("fontSize", &Text::fontSize);
    type.Field("alignment", &Text::alignment).Field("wrap", &Text::wrap).Field("fit", &Text::fit);
    type.Field("minFontSize", &Text::minFontSize).Field("lineSpacing", &Text::lineSpacing);
    type.Field("richText", &Text::richText).Field("outline", &Text::outline);
    type.Field("outlineColor", &Text::outlineColor).Property("fittedFontSize", &Text::FittedFontSize);
}

// The reference is good until the text, the font or `richText` changes and this is called again.
// Size and wrapping are not compared, since they affect only the breaks.
TextBlock& Text::Block() {
    if (!cache || cache->text != text || cache->font != font || cache->richText != richText)
        cache = std::make_shared<Cache>(text, font, richText, TextBlock(text, richText, TypefaceOf(*this)));
    return cache->block;
}

std::string Text::PlainText() {
    return Block().plain;
}

// Tries sizes from `fontSize` down in steps of 4%, such as 40, 38.4 and 36.9, breaking the lines
// anew for each, until the text fits or the smallest size is reached.
float Text::FittedFontSize() {
    TextBlock& block = Block();
    const Vec2 room = GetRect().Size();
    // Without `fit` this is `fontSize` itself, so the loop ends on its first round. A minimum
    // above `fontSize` does not enlarge the text.
    const float smallest = std::max(fit ? std::min(minFontSize, fontSize) : fontSize, 1.0f);
    // Bounded, as no amount of shrinking gets down from infinity.
    constexpr float Largest = 1e4f;
    for (float size = std::max(std::min(fontSize, Largest), smallest);;
         size = std::max(size * 0.96f, smallest)) {
        const Vec2 ems = room / size + Slack;
        block.Break(wrap ? ems.x : Unbounded, size <= smallest);
        // The space above the first line and below the last may stick out.
        const bool fits = block.Width() <= ems.x && HeightOf(block, *this) - (LineHeight - 1) <= ems.y;
        // Written as a negation so that a size that is not a number ends the loop too.
        if (fits || !(size > smallest)) return size;
    }
}

Rect Text::Extent() {
    const float size = FittedFontSize();
    const Vec2 taken = Vec2(Block().Width(), HeightOf(Block(), *this)) * size;
    // Puts the same fraction of the text on that fraction of the rectangle: centred in 0 to 100, a
    // text 40 wide runs from 30 to 70.
    const Vec2 min = GetRect().LocalRect().At(FractionsOf(alignment)) - taken * FractionsOf(alignment);
    return {min, min + taken};
}

// Asks for room at the full `fontSize`, not the fitted one. The height depends on the present
// width when wrapping, so the width has to be settled first.
LayoutWish Text::Wish(int axis) {
    TextBlock& block = Block();
    block.Break(axis == 1 && wrap ? GetRect().Size().x / fontSize + Slack : Unbounded, false);
    return {0, fontSize * (axis == 0 ? block.Width() : HeightOf(block, *this))};
}

void Text::Draw(Drawing& drawing) {
    const float size = FittedFontSize();
    const Rect extent = Extent();
    const TextBlock& block = Block();
    Typeface& typeface = TypefaceOf(*this);

    const auto drawLetters = [&](float growth, std::optional<Color> ink) {
        // Centres the capitals in the line: the baseline lies 0.975 ems below the top, half of
        // 1.22 plus half of 0.73.
        float baseline = extent.max.y - size * (LineHeight + CapitalHeight) / 2;
        for (const TextBlock::Line& line : block.lines) {
            Vec2 pen(extent.min.x + (extent.Width() - line.width * size) * FractionsOf(alignment).x,
                     baseline);
            for (const auto& letter : std::span(block.letters).subspan(line.begin, line.end - line.begin)) {
                const Typeface::Glyph& glyph = typeface.GlyphOf(letter.code);
                // Outline and markup colours take on the text's alpha, so fading `color` fades
                // everything.
                const Color fade = Color::White().WithAlpha(color.a);
                const Color shade = ink ? *ink * fade : letter.color ? *letter.color * fade : color;
                // Turns ems into a share of the distance field's reach. No growth gives an edge of
                // 0.5, and the cap keeps the edge at 0.075 or more.
                const float fatter =
                    std::min((growth + (letter.bold ? BoldGrowth : 0)) / Typeface::Reach, 0.85f);
                if (glyph.page && letter.advance > 0) {
                    drawing.Letter({pen + glyph.box.min * size, pen + glyph.box.max * size}, shade,
                                   glyph.page, glyph.uv, (1 - fatter) / 2);
                }
                // Advances past letters that draw nothing too, which keeps spaces open.
                pen.x += letter.advance * size;
            }
            baseline -= size * LineHeight * lineSpacing;
        }
    };
    // All outlines go first, so that none covers a neighbouring letter. Dividing by `fontSize`
    // makes them shrink with a fitted text: 4 at size 40 becomes 2 at size 20.
    if (outline > 0) drawLetters(outline / fontSize, outlineColor);
    // In a silhouette the outline pass already covers the letters, and a second layer would show
    // in a translucent colour.
    if (outline <= 0 || !drawing.solid) drawLetters(0, std::nullopt);
}
