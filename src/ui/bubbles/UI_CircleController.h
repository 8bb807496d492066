#pragma once

#include "platform/interface/graphics/RadialFill.h"
#include "platform/render/Gradient.h"
#include "platform/tween/Tween.h"

/// Drives the fill and the colour of a radial gauge.
class UI_CircleController final : public Component {
public:
    /// The one beside it, unless content names another.
    Ref<RadialFill> uiCircle;
    float f_valueTweenTime = 0.32f;
    /// A tween that runs is left to finish, and the new value is dropped.
    bool shouldWaitForTweenToNull = false;
    /// The fill's colour, from empty at 0 to full at 1.
    Gradient ColourGradient;
    bool b_ShouldTweenColor = true;
    bool b_shouldWaitColorToNull = true;

    static void Describe(Type<UI_CircleController>& type);

    float TweenAnimationTime() const { return f_valueTweenTime; }
    void SetTweenAnimationTime(float seconds) { f_valueTweenTime = std::clamp(seconds, 0.09f, 0.9f); }

    void UpdateSliderValue(float fill, bool tween = false);
    /// Empties it at once either way.
    void ResetSlider(bool /*tween*/) { uiCircle->progress = 0; }
    void SetSliderMax() { UpdateSliderValue(1); }
    void SetCircleSprite(Ref<Sprite> sprite) { uiCircle->sprite = sprite; }

    void UpdateCircleColorGradient(float key);
    void UpdateSliderColor(Color color);

    void WhenCreated() override;
    void WhenEnabled() override;

private:
    Tween m_ltValue;
    Tween m_ltColor;
    bool m_colorPopulated = false;
};
