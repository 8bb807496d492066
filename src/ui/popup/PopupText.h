/*
 * Holds the look of one popup text as a plain record and applies it to a text component. The
 * record stores a font type, and the font itself is looked up only when SetData asks for it.
 */
#pragma once

#include "foundation/theme/FontManager.h"
#include "platform/interface/graphics/Text.h"

/// One text of the popup.
struct PopupText {
    struct Settings {
        static Settings Default() { return {}; }
        static Settings DefaultLeftCentered() {
            return {.color = Color::White(), .textAnchor = Alignment::MidlineLeft};
        }
        static Settings GetDefaultFontSize(int size) { return {.fontSize = size}; }
        static Settings GetDefaultFontSize(int size, Color color) {
            return {.fontSize = size, .color = color};
        }

        Ref<::Font> Font() const { return FontManager::Instance()->GetFont(fontType); }

        auto Compared() const { return std::tie(fontType, text, fontSize, color, textAnchor); }
        bool operator==(const Settings&) const = default;

        // The order of the members matters: RewardedVideoOffer fills the record by position, as
        // font type, text, size, colour and alignment.
        FontType fontType = FontType::RoundedRegular;
        /// An empty one hides its object.
        std::string text;
        int fontSize = 18;
        Color color{0.5f, 0.5f, 0.5f};
        Alignment textAnchor = Alignment::Midline;
    };

    static void Describe(Type<PopupText>& type);

    void SetData(const Settings& settings) const;
    void SetDefault() const { SetData(Settings::Default()); }

    Ref<Text> text;
};
