#pragma once

#include "ui/popup/PopupButton.h"
#include "ui/popup/PopupImage.h"
#include "ui/popup/RecordHash.h"

/// Everything that the popup shows. Callbacks and borrowed panels take no part in equality.
struct PopupData {
    enum class ButtonsLayout { Horizontal, Vertical };
    enum class AdditionalContentPlacement { Bottom, Top, Middle };

    PopupData() = default;
    PopupData(std::string title, std::string bottomDescription) {
        titleSettings.text = std::move(title);
        bottomDescriptionSettings.text = std::move(bottomDescription);
    }
    static PopupData Default() { return {}; }

    auto Compared() const {
        return std::tie(showCloseButton, useLevelupParticles, priority, titleSettings,
                        bottomDescriptionSettings, middleDescriptionSettings, topDescriptionSettings,
                        imageSettings, button1Settings, button2Settings, button3Settings, buttonsLayout,
                        BackgroundColor, titleBackgroundColor, elementsSpacing);
    }
    bool operator==(const PopupData& other) const { return Compared() == other.Compared(); }
    size_t Hash() const { return RecordHash::Of(*this); }

    int CompareTo(const PopupData& other) const {
        return (priority > other.priority) - (priority < other.priority);
    }
    bool operator<(const PopupData& other) const { return CompareTo(other) < 0; }

    bool showCloseButton = true;
    bool useLevelupParticles = false;
    /// Lower ones leave the queue first.
    int priority = 0;
    PopupText::Settings titleSettings = PopupText::Settings::DefaultLeftCentered();
    PopupText::Settings bottomDescriptionSettings = PopupText::Settings::GetDefaultFontSize(14);
    PopupText::Settings middleDescriptionSettings = PopupText::Settings::GetDefaultFontSize(14);
    PopupText::Settings topDescriptionSettings = PopupText::Settings::GetDefaultFontSize(14);
    PopupImage::Settings imageSettings;
    PopupButton::Settings button1Settings = PopupButton::Settings::DefaultOk();
    PopupButton::Settings button2Settings;
    PopupButton::Settings button3Settings;
    ButtonsLayout buttonsLayout = ButtonsLayout::Horizontal;
    /// With none, the close button closes the popup.
    Callback<> closeButtonAction;
    Color BackgroundColor{0, 0, 0, 0.5f};
    Color titleBackgroundColor{1, 172 / 255.0f, 56 / 255.0f};
    /// Panels that the popup borrows while it shows.
    std::vector<Ref<RectTransform>> additionalContent;
    AdditionalContentPlacement additionalContentPlacement = AdditionalContentPlacement::Bottom;
    float elementsSpacing = 15;
    /// Runs once, when the popup that showed it has closed or when it is dropped as a duplicate.
    Callback<> onGone;
};
