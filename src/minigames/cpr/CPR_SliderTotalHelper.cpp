/*
 * Moves a slider smoothly to a quotient of two variables, or to a value handed in. Both ways end
 * in the same tween, whose handle is kept so that the next quotient can stop it.
 */
#include "minigames/cpr/CPR_SliderTotalHelper.h"

#include "platform/content/Type.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

void CPR_SliderTotalHelper::Describe(Type<CPR_SliderTotalHelper>& type) {
    using H = CPR_SliderTotalHelper;
    type.Field("targetSlider", &H::targetSlider)
        .Field("dividend", &H::dividend)
        .Field("divisor", &H::divisor);
    // The casts pick the overload; both share one operation name.
    type.Operation("SetValueToSlider", static_cast<void (H::*)()>(&H::SetValueToSlider));
    type.Operation("SetValueToSlider", static_cast<void (H::*)(float)>(&H::SetValueToSlider));
}

void CPR_SliderTotalHelper::SetValueToSlider() {
    // Stopped first, or two tweens would pull at one slider.
    m_tween.Kill();
    const float ratio = dividend.GetNumber(Owner()) / divisor.GetNumber(Owner());
    // A divisor of 0 goes to an end of the slider: there is no easing towards infinity.
    const float end = ratio > 0 ? targetSlider->maxValue : targetSlider->minValue;
    // 3 over 4 gives 0.75, 2 over 0 goes to maxValue, and 0 over 0 is not a number, fails the
    // comparison and goes to minValue.
    SetValueToSlider(std::isfinite(ratio) ? ratio : end);
}

void CPR_SliderTotalHelper::SetValueToSlider(float value) {
    m_tween =
        Tweens::To(targetSlider, &Slider::GetValue, &Slider::SetValue, value, Random().Range(0.35f, 0.5f))
            .SetEase(Ease::CircInOut);
}
