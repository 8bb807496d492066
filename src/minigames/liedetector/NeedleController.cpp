/*
 * Turns the needle by smooth noise between two limits. ChangeState moves those limits over time
 * while EachFrame reads them, so the swing widens or narrows without a break.
 */
#include "minigames/liedetector/NeedleController.h"

#include "platform/content/Type.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::LieDetect {

void NeedleController::NeedleState::Describe(Type<NeedleState>& type) {
    type.Field("yAngleMin", &NeedleState::yAngleMin).Field("yAngleMax", &NeedleState::yAngleMax);
    type.Field("timeScale", &NeedleState::timeScale);
}

void NeedleController::Describe(Type<NeedleController>& type) {
    using N = NeedleController;
    type.Field("customizableDelay", &N::customizableDelay);
    type.Field("_yAngleMin", &N::_yAngleMin).Field("_yAngleMax", &N::_yAngleMax);
    type.Field("_timeScale", &N::_timeScale).Field("_seedValue", &N::_seedValue);
    type.Field("easeType", &N::easeType).Field("_currentState", &N::_currentState).Field("_dt", &N::_dt);
}

void NeedleController::ChangeState(const std::optional<NeedleState>& state) {
    // The same state again would only restart both tweens.
    if (!state || state == _currentState) return;
    _currentState = state;
    Tweens::To(Ref(this), &NeedleController::_yAngleMin, state->yAngleMin, customizableDelay);
    Tweens::To(Ref(this), &NeedleController::_yAngleMax, state->yAngleMax, customizableDelay);
    _timeScale = state->timeScale;
}

void NeedleController::EachFrame() {
    // Grows only in frames that run, so a needle that was switched off goes on from the same place
    // in the noise.
    _dt += Time::Delta();
    // The noise picks the place between the limits: with -10 and 30, a value of 0.5 gives 10
    // degrees.
    const float angle = Lerp(_yAngleMin, _yAngleMax, Noise(_dt * _timeScale, _seedValue));
    Owner()->SetLocalEulerAngles({0, angle, 0});
}

}  // namespace Game::Scripts::LieDetect
