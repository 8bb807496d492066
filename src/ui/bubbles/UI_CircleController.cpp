/*
 * Sets the fill and the colour of one radial gauge, either at once or through a tween. Fill and
 * colour each have their own tween handle and their own flag for what happens when a new value
 * arrives during a tween: it replaces the running tween or is dropped. WhenCreated finds the gauge
 * and decides whether colours can be applied at all, and WhenEnabled empties the fill for each new
 * use.
 */
#include "ui/bubbles/UI_CircleController.h"

#include "platform/content/Type.h"
#include "platform/tween/Tweens.h"

void UI_CircleController::Describe(Type<UI_CircleController>& type) {
    using C = UI_CircleController;
    type.Field("uiCircle", &C::uiCircle).Field("f_valueTweenTime", &C::f_valueTweenTime);
    type.Field("shouldWaitForTweenToNull", &C::shouldWaitForTweenToNull)
        .Field("ColourGradient", &C::ColourGradient);
    type.Field("b_ShouldTweenColor", &C::b_ShouldTweenColor)
        .Field("b_shouldWaitColorToNull", &C::b_shouldWaitColorToNull);
    type.Property("TweenAnimationTime", &C::TweenAnimationTime, &C::SetTweenAnimationTime);
    // Registered for callers that give the fill alone, because a pointer to the method does not
    // carry the default of its tween argument.
    type.Operation("UpdateSliderValue", [](C& circle, float fill) { circle.UpdateSliderValue(fill); });
    type.Operation("UpdateSliderValue", &C::UpdateSliderValue).Operation("ResetSlider", &C::ResetSlider);
    type.Operation("SetSliderMax", &C::SetSliderMax).Operation("SetCircleSprite", &C::SetCircleSprite);
    type.Operation("UpdateCircleColorGradient", &C::UpdateCircleColorGradient)
        .Operation("UpdateSliderColor", &C::UpdateSliderColor);
}

void UI_CircleController::WhenCreated() {
    if (!uiCircle) uiCircle = Owner()->Get<RadialFill>();
    if (!uiCircle) Log::Write(Log::Level::Info, "No Slider", Owner().Get());
    // A gradient of fewer than two keys counts as no gradient, and UpdateSliderColor then leaves
    // the colour alone.
    m_colorPopulated = uiCircle && ColourGradient.colorKeys.size() > 1;
}

void UI_CircleController::WhenEnabled() {
    m_ltValue = m_ltColor = {};
    if (uiCircle) uiCircle->progress = 0;
}

// Needs a gauge. An equal value returns early, so repeating a fill starts no new tween.
void UI_CircleController::UpdateSliderValue(float fill, bool tween) {
    if (uiCircle->progress == fill) return;
    if (!tween) {
        uiCircle->progress = fill;
    } else if (!shouldWaitForTweenToNull || !m_ltValue.IsRunning()) {
        Tweens::Kill(uiCircle);
        m_ltValue =
            Tweens::To(uiCircle, &RadialFill::progress, fill, f_valueTweenTime).SetEase(Ease::BounceOut);
    }
}

void UI_CircleController::UpdateCircleColorGradient(float key) {
    UpdateSliderColor(ColourGradient.Evaluate(key));
}

void UI_CircleController::UpdateSliderColor(Color color) {
    if (!m_colorPopulated)
        return Log::Write(Log::Level::Info, "The Color Will not be tweened because there is no Image",
                          Owner().Get());
    if (!b_ShouldTweenColor) {
        uiCircle->progressColor = color;
    } else if (!b_shouldWaitColorToNull || !m_ltColor.IsRunning()) {
        // Reached with the default flags only when no colour tween runs. A colour that comes 0.1 s
        // into the 0.15 s tween is therefore dropped, and one that comes after 0.2 s starts its
        // own.
        Tweens::Kill(uiCircle);
        m_ltColor = Tweens::To(uiCircle, &RadialFill::progressColor, color, 0.15f).SetEase(Ease::Linear);
    }
}
