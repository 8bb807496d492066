/*
 * Ties the slider's correct taps to the needle. Enabling sets the idle state and lets the needle
 * run, each correct tap switches it to the caught state, and a delayed call brings the idle state
 * back.
 */
#include "minigames/liedetector/LieDetectorController.h"

#include "platform/content/Type.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::LieDetect {

namespace {

constexpr float LieCaughtSeconds = 0.7f;

}  // namespace

void LieDetectorController::Describe(Type<LieDetectorController>& type) {
    using L = LieDetectorController;
    type.Field("scrollingPaper", &L::scrollingPaper).Field("needleController", &L::needleController);
    type.Field("sliderController", &L::sliderController);
    type.Field("_idleState", &L::_idleState).Field("_lieCaughtState", &L::_lieCaughtState);
    type.Operation("StartLieDetector", &L::StartLieDetector)
        .Operation("StopLieDetector", &L::StopLieDetector);
    type.Operation("OnLieCaught", &L::OnLieCaught);
}

void LieDetectorController::WhenLoaded() {
    if (!scrollingPaper) scrollingPaper = Owner()->GetInChildren<ScrollingPaperController>();
    if (!needleController) needleController = Owner()->GetInChildren<NeedleController>();
}

void LieDetectorController::WhenCreated() {
    // Unlike the needle and the paper, the slider is not looked up among the children, so it must
    // be set by now.
    sliderController->onTapCorrect.Add(this, &LieDetectorController::OnLieCaught);
}

void LieDetectorController::StartLieDetector() {
    needleController->ChangeState(_idleState);
    needleController->SetEnabled(true);
}

void LieDetectorController::OnLieCaught() {
    needleController->ChangeState(_lieCaughtState);
    // The limits take 0.32 s by default to reach the caught state's, which leaves about 0.38 s of
    // the full swing.
    Tweens::DelayedCall(LieCaughtSeconds, {this, [this] { needleController->ChangeState(_idleState); }});
}

}  // namespace Game::Scripts::LieDetect
