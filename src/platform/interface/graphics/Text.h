#pragma once

#include <memory>

#include "platform/interface/Alignment.h"
#include "platform/interface/graphics/Font.h"
#include "platform/interface/graphics/Graphic.h"
#include "platform/interface/layout/LayoutElement.h"

struct TextBlock;

/// A text, plain or styled with `<b>` and `<color=#RRGGBB>`. Unlike other graphics it lets the pointer
/// through by default.
class Text : public Graphic, public LayoutSource {
public:
    Text() { raycastTarget = false; }
    static void Describe(Type<Text>& type);

    std::string text;
    Ref<Font> font;
    float fontSize = 24;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    /// Shrinks it, down to `minFontSize`, until it fits its rectangle.
    bool fit = true;
    float minFontSize = 10;
    float lineSpacing = 1;
    /// Whether tags are obeyed or shown.
    bool richText = true;
    /// The width of a line around the letters.
    float outline = 0;
    Color outlineColor = Color::Black();

    /// Without its tags.
    std::string PlainText();
    /// The size that it is drawn at, after fitting.
    float FittedFontSize();
    /// The part of its rectangle that its lines take up.
    Rect Extent();

    LayoutWish Wish(int axis) override;
    void Draw(Drawing& drawing) override;

private:
    struct Cache;
    /// Broken into lines as whoever used it last needed.
    TextBlock& Block();

    std::shared_ptr<Cache> cache;
};
