/*
 * Runs the blood draw: while the mouse button or a touch is held, the syringe's clip is moved on
 * by hand and the frame it shows is judged. The animator's own speed is set to 0, so the clip
 * moves only through Draw.
 */
#include "minigames/bloodsample/VaccineController.h"

#include "minigames/core/RequireAnimator.h"
#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/vendors/Haptics.h"

namespace {

/// In clips per second.
constexpr float StartSpeed = 0.65f;

}  // namespace

void VaccineController::Describe(Type<VaccineController>& type) {
    using V = VaccineController;
    type.Field("_syringe", &V::_syringe)
        .Field("stateName", &V::stateName)
        .Field("maxSlowDown", &V::maxSlowDown);
    type.Field("minWinframe", &V::minWinframe).Field("maxWinframe", &V::maxWinframe);
    type.Field("onGameWin", &V::onGameWin).Field("onGameLose", &V::onGameLose);
    type.Field("b_isGameOver", &V::b_isGameOver).Field("currentNormalizeFrame", &V::currentNormalizeFrame);
}

void VaccineController::WhenEnabled() {
    RequireAnimator(*this, _syringe);
}

void VaccineController::EachFrame() {
    if (b_isGameOver || (!Input::IsHeld(KeyCode::Mouse0) && Input::Touches().empty())) return;
    const float frame = ShownFrame();
    Draw();
    if (frame < static_cast<float>(minWinframe)) return;
    // Set before the event, so the result is raised only once.
    b_isGameOver = true;
    (frame <= static_cast<float>(maxWinframe) ? onGameWin : onGameLose).Raise();
}

float VaccineController::ShownFrame() const {
    const AnimatorStateInfo state = _syringe->CurrentState();
    if (!state.clip) return 0;
    // Only the fraction of the normalized time counts: at 30 frames a second, a 2 second clip at
    // 1.25 shows frame 60 * 0.25 = 15.
    return state.clip->frameRate * state.clip->length *
           (state.normalizedTime - std::trunc(state.normalizedTime));
}

void VaccineController::Draw() {
    const float speed = LerpUnclamped(StartSpeed, maxSlowDown, currentNormalizeFrame * 2);
    // With the default 0.25 the threshold is 0.45, so the stronger pulse lasts for the first
    // quarter of the clip.
    Haptics::Play(speed >= (maxSlowDown + StartSpeed) / 2 ? HapticPattern::Medium : HapticPattern::Light);
    currentNormalizeFrame += speed * Time::Delta();
    _syringe->PlayAt(stateName, currentNormalizeFrame);
}
