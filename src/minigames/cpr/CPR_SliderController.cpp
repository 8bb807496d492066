/*
 * Sweeps a slider between 0 and 1 without end and raises one of two events for a tap, depending on
 * where the slider stands at that moment.
 */
#include "minigames/cpr/CPR_SliderController.h"

#include "platform/content/Type.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"

void CPR_SliderController::Describe(Type<CPR_SliderController>& type) {
    using C = CPR_SliderController;
    type.Field("Min", &C::Min).Field("Max", &C::Max).Field("m_target", &C::m_target);
    type.Field("EaseType", &C::EaseType).Field("tapTimer", &C::tapTimer);
    type.Field("onTapCorrect", &C::onTapCorrect).Field("onTapIncorrect", &C::onTapIncorrect);
    type.Operation("PauseTween", &C::PauseTween);
}

void CPR_SliderController::WhenStarted() {
    m_target->SetValue(0);
    // The length of a sweep is drawn once. With QuadOut, an upward sweep passes 0.5 after about
    // 29% of its time.
    tweener = Tweens::To(m_target, &Slider::GetValue, &Slider::SetValue, 1, Random().Range(Min, Max))
                  .SetEase(EaseType)
                  .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void CPR_SliderController::EachFrame() {
    tapTimer -= Time::Delta();
    const bool tapped = !Input::Touches().empty() || Input::WentDown(KeyCode::Mouse0);
    if (!tapped || tapTimer > 0 || !tweener.IsPlaying()) return;
    // Exactly 0.5 counts as correct. Only a correct tap starts the 0.45 second wait.
    if (m_target->GetValue() >= 0.5f) {
        onTapCorrect.Raise();
        tapTimer = MinimumTapTime;
    } else {
        onTapIncorrect.Raise();
    }
}
