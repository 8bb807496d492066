#pragma once

#include "foundation/localization/LocalizationData.h"
#include "platform/interface/controls/Slider.h"
#include "platform/interface/graphics/Text.h"
#include "platform/render/Texture2D.h"
#include "platform/tween/Tween.h"

class SliderImagesManager;

/// Sweeps a slider to and fro across zones until the player stops it, and tells the zone that was hit.
class BarTweenHelper final : public Component {
public:
    struct SliderZone {
        std::string textToDisplay;
        Color textColor = Color::White();
        /// In the slider's units; `max` is excluded.
        float min = 0;
        float max = 0;
        Ref<Sprite> backgroundSprite;
        Color backgroundColor = Color::White();
        Ref<Sprite> iconSprite;
        Color iconColor = Color::White();
        Event<const SliderZone*> enterEvent;
        Event<> onInteract;
        bool inside = false;

        static void Describe(Type<SliderZone>& type);

        float SizeRatio() const { return std::abs(max - min); }
        const std::string& TextToDisplay() const { return textToDisplay; }
        Color TextColor() const { return textColor; }
        Ref<Sprite> BackgroundSprite() const { return backgroundSprite; }
        Color BackgroundColor() const { return backgroundColor; }
        Ref<Sprite> IconSprite() const { return iconSprite; }
        Color IconColor() const { return iconColor; }
        bool Inside() const { return inside; }
        void SetInside(bool value) { inside = value; }
        /// Raises `enterEvent` if the last value was outside.
        bool IsWithin(float num);
        void RegisterEnterEvent(const Callback<const SliderZone*>& callback) { enterEvent.Add(callback); }
        void UnRegisterEnterEvent(const Callback<const SliderZone*>& callback) {
            enterEvent.Remove(callback);
        }
    };

    /// At least one.
    std::vector<SliderZone> zones;
    Ref<SliderImagesManager> sliderManager;
    /// Seconds from one end to the other.
    float tweenTime = 1;
    Ease easeType = Ease::Linear;
    Ref<Slider> m_slider;
    Ref<Text> currentValueText;
    /// {0} is the zone's name.
    LocalizationTagId localizationTagId;
    Event<> onClick;

    static void Describe(Type<BarTweenHelper>& type);

    void StartTween();
    /// The player's tap.
    void InvokeInteractEvent();
    void KilTween();
    /// Pauses or resumes.
    void PauseTween() { tweener.TogglePause(); }

    void WhenLoaded() override;
    void WhenCreated() override;
    void WhenStarted() override { StartTween(); }

private:
    void InitializeSliderManager();
    void ZoneCheckup();
    void OnEnter(const SliderZone* zone);
    void ShowActiveZone();

    Tween tweener;
    /// The index of the zone last entered, which stays so in a gap.
    size_t activeZone = 0;
};
