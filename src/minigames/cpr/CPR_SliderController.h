#pragma once

#include "platform/interface/controls/Slider.h"
#include "platform/tween/Tween.h"

/// Runs a slider up and down, and judges taps by it: one in the upper half is correct.
class CPR_SliderController final : public Component {
public:
    /// Seconds for which taps are ignored after a correct one.
    static constexpr float MinimumTapTime = 0.45f;

    /// The range from which the seconds of one sweep are drawn, once.
    float Min = 0.45f;
    float Max = 0.65f;
    Ref<Slider> m_target;
    Ease EaseType = Ease::QuadOut;
    Event<> onTapCorrect;
    /// Raised in every frame in which a finger rests on the screen.
    Event<> onTapIncorrect;

    static void Describe(Type<CPR_SliderController>& type);

    /// Pauses the slider, or resumes it. Taps don't count while it is paused.
    void PauseTween() { tweener.TogglePause(); }

    void WhenStarted() override;
    void EachFrame() override;

private:
    Tween tweener;
    float tapTimer = 0;
};
