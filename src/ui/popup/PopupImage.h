/*
 * Describes the popup's picture as a record and the view that shows it. PopupData holds the record
 * and compares and hashes it as one of its own fields, and WindowPopup passes it to SetData.
 */
#pragma once

#include "platform/interface/graphics/Effects.h"
#include "platform/interface/graphics/Image.h"
#include "ui/popup/PopupText.h"

/// The popup's picture, with its background and caption.
struct PopupImage {
    struct Settings {
        static Settings Default() { return {}; }
        static Settings GetDefaultCoinsRewards(int coins);

        // RecordHash reads this list, while equality compares the members themselves. A new member
        // joins equality by itself but reaches the hash only when it is added here.
        auto Compared() const {
            return std::tie(useBackground, imageWidth, imageHeight, imageBGWidth, imageBGHeight, spriteName,
                            textSetting, imagePivot, imageColor, useShine);
        }
        bool operator==(const Settings&) const = default;

        // Presets name these members in designated initialisers, which must follow the order of
        // declaration.
        bool useBackground = false;
        float imageWidth = 50;
        float imageHeight = 50;
        float imageBGWidth = 50;
        float imageBGHeight = 50;
        /// One that the atlas lacks hides the whole block.
        std::string spriteName;
        PopupText::Settings textSetting = PopupText::Settings::DefaultLeftCentered();
        Vec2 imagePivot{0.5f};
        Color imageColor = Color::White();
        bool useShine = false;
    };

    static void Describe(Type<PopupImage>& type);

    void SetData(const Settings& settings) const;

    Ref<Image> image;
    Ref<Image> background;
    Ref<LayoutElement> imageLayoutElement;
    Ref<LayoutElement> imageBGLayoutElement;
    PopupText text;
    Ref<Shine> UiShiny;
};
