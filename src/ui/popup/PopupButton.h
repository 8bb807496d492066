#pragma once

#include "platform/interface/CanvasGroup.h"
#include "platform/interface/controls/Button.h"
#include "platform/interface/graphics/Effects.h"
#include "platform/interface/graphics/Image.h"

/// A button that is dressed from a record. Its delay and its check are scheduled under its object's name, so
/// buttons that use them need names of their own.
struct PopupButton {
    /// With neither text nor action the button is hidden. The callbacks take no part in equality.
    struct Settings {
        static Settings DisabledDefault() { return {}; }
        static Settings DefaultOk() { return {.text = "OK"}; }
        static Settings GreyedTexWithDelay() {
            return {.justText = true, .enableDelay = 2, .fontColor{0.5f, 0.5f, 0.5f}};
        }
        static Settings YellowClaimButtonWithAd();
        static Settings YellowClaimButton();
        static Settings GreenGet3XButtonWithAd();
        static Settings GreenButton();
        static Settings BlueButtonWithShine();
        static Settings BlueButtonWithoutShine();

        auto Compared() const {
            return std::tie(useBorder, useShine, justText, spritePositionRight, text, spriteName, enableDelay,
                            fontColor, color);
        }
        bool operator==(const Settings& other) const { return Compared() == other.Compared(); }

        bool useBorder = false;
        bool useShine = false;
        /// Makes its background invisible.
        bool justText = false;
        bool spritePositionRight = false;
        std::string text;
        std::string spriteName;
        /// Seconds until it shows.
        float enableDelay = 0;
        Color fontColor = Color::White();
        Callback<> action;
        Callback<> soundAction = ButtonSound();
        Color color{0, 0, 1};
        /// Asked again and again whether the button can be pressed.
        std::function<bool()> UpdateInteractable;
    };

    static void Describe(Type<PopupButton>& type);

    void SetButtonDetails(const Settings& settings) const;
    void CancelInteractableCheck() const;
    void UpdateInteractable(bool interactable) const { button->interactable = interactable; }

    Ref<Button> button;
    /// The icon.
    Ref<Image> image;
    Ref<SceneObject> border;
    /// Optional.
    Ref<Shine> shiny;
    Ref<CanvasGroup> canvasGroup;

private:
    static Callback<> ButtonSound();
    void SetLooks(const Settings& settings) const;
    void Schedule(const Settings& settings) const;
};
