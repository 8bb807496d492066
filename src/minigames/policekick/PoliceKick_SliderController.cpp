/*
 * Turns taps into a rising gauge and the gauge into an animation pose. A tap starts a tween
 * through `Gain`, `KickIfFull` checks the value when that tween ends, and between taps `Drain`
 * pulls it down. `dampFreezeTimer` keeps the drain off while a tween runs, and `b_hasFilled` ends
 * it all for good.
 */
#include "minigames/policekick/PoliceKick_SliderController.h"

#include "minigames/core/RequireAnimator.h"
#include "platform/content/Type.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/vendors/Haptics.h"

void PoliceKick_SliderController::Describe(Type<PoliceKick_SliderController>& type) {
    using P = PoliceKick_SliderController;
    type.Field("minAndMaxClickValue", &P::minAndMaxClickValue)
        .Field("dampingFreezeTime", &P::dampingFreezeTime);
    type.Field("easeType", &P::easeType).Field("_animator", &P::_animator).Field("m_Slider", &P::m_Slider);
    type.Field("decreaseSpeed", &P::decreaseSpeed)
        .Field("dampValueDecreaseSpeed", &P::dampValueDecreaseSpeed);
    type.Field("OnBarCompletelyFilled", &P::OnBarCompletelyFilled).Field("dampFactor", &P::dampFactor);
    type.Field("b_hasFilled", &P::b_hasFilled).Field("dampFreezeTimer", &P::dampFreezeTimer);
}

void PoliceKick_SliderController::WhenLoaded() {
    if (!m_Slider) m_Slider = Owner()->Get<Slider>();
}

void PoliceKick_SliderController::WhenEnabled() {
    RequireAnimator(*this, _animator);
}

void PoliceKick_SliderController::EachFrame() {
    if (b_hasFilled) return;
    // The first finger is the mouse too.
    if (Input::WentDown(KeyCode::Mouse0) && !tween.IsRunning()) Gain();
    // The animator's own speed is 0 until the gauge is full, so this call alone moves the pose. A
    // value of 0.6 shows the clip at 0.2.
    _animator->PlayAt("Kick", m_Slider->GetValue() / 3);
    if (m_Slider->GetValue() >= 0 && dampFreezeTimer <= 0) Drain();
    dampFreezeTimer -= Time::Delta();
}

void PoliceKick_SliderController::Gain() {
    dampFreezeTimer = dampingFreezeTime;
    dampFactor = 1;
    Haptics::Play(HapticPattern::Light);
    const float end = m_Slider->GetValue() + Random().Range(minAndMaxClickValue.x, minAndMaxClickValue.y);
    // Takes 0.95 of the freeze, 0.1425 of 0.15 seconds by default, so that the drain does not pull
    // against the tween.
    tween = Tweens::To(m_Slider, &Slider::GetValue, &Slider::SetValue, end, 0.95f * dampingFreezeTime)
                .SetEase(easeType)
                .OnComplete({this, &PoliceKick_SliderController::KickIfFull});
}

void PoliceKick_SliderController::KickIfFull() {
    if (m_Slider->GetValue() < 1) return;
    b_hasFilled = true;
    // Lets the animator run on from the pose that the gauge left it in.
    _animator->speed = 1;
    OnBarCompletelyFilled.Raise();
}

void PoliceKick_SliderController::Drain() {
    // Falls from 1 to 0, so the drain starts gently. Half a second in, the factor is 0.675 and the
    // drain 0.45 * 0.325, about 0.15 per second.
    dampFactor = dampFactor > 0 ? dampFactor - Time::Delta() * dampValueDecreaseSpeed : 0;
    m_Slider->SetValue(m_Slider->GetValue() - Time::Delta() * decreaseSpeed * std::abs(1 - dampFactor));
}
