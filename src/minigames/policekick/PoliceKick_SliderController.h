#pragma once

#include "platform/animation/Animator.h"
#include "platform/interface/controls/Slider.h"
#include "platform/tween/Tween.h"

/// A gauge that taps fill and that drains by itself. It scrubs the first third of the animator's "Kick", and
/// lets the rest play once it is full.
class PoliceKick_SliderController final : public Component {
public:
    /// The range of what one tap gains.
    Vec2 minAndMaxClickValue{0.015f, 0.045f};
    /// Seconds after a tap before the drain sets in.
    float dampingFreezeTime = 0.15f;
    Ease easeType = Ease::BounceIn;
    Ref<Animator> _animator;
    /// Its object's own if left out.
    Ref<Slider> m_Slider;
    /// The full drain, per second.
    float decreaseSpeed = 0.45f;
    /// How fast the drain builds up to that.
    float dampValueDecreaseSpeed = 0.65f;
    Event<> OnBarCompletelyFilled;

    static void Describe(Type<PoliceKick_SliderController>& type);

    void WhenLoaded() override;
    void WhenEnabled() override;
    void WhenStarted() override { _animator->speed = 0; }
    void EachFrame() override;

private:
    void Gain();
    void KickIfFull();
    void Drain();

    Tween tween;
    float dampFactor = 0;
    bool b_hasFilled = false;
    float dampFreezeTimer = 0;
};
