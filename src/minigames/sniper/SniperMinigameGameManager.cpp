/*
 * Decides when a shot may go and how the game ends. Each frame it waits for the last bullet to be
 * gone and for a release, tests whether the shot would hit the last criminal, and fires through
 * the rifle. Hits come back through the `onHit` listeners, which shrink `remainingCriminals` until
 * `Congratulations` is reached. The rifle's last shot starts a delayed check that can lose the
 * game. `isGameOver` is shared by both endings.
 */
#include "minigames/sniper/SniperMinigameGameManager.h"

#include "platform/cameras/CameraBrain.h"
#include "platform/content/Type.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::Sniper {

void SniperMinigameGameManager::Describe(Type<SniperMinigameGameManager>& type) {
    using S = SniperMinigameGameManager;
    type.Field("sniperController", &S::sniperController).Field("customBlendAsset", &S::customBlendAsset);
    type.Field("cameraRigAnimator", &S::cameraRigAnimator);
    type.Field("remainingCriminals", &S::remainingCriminals);
    type.Field("imagesInLeftToRight", &S::imagesInLeftToRight).Field("isGameOver", &S::isGameOver);
    type.Field("isBulletDead", &S::isBulletDead).Field("enemiesToHit", &S::enemiesToHit);
    type.Field("enemyHitCounter", &S::enemyHitCounter).Field("targetState", &S::targetState);
    type.Field("checkMarkSprite", &S::checkMarkSprite).Field("layerMask", &S::layerMask);
    type.Field("mainCam", &S::mainCam).Field("onGameWon", &S::onGameWon).Field("onGameLost", &S::onGameLost);
    type.Operation("PlayNextStateInCycle", &S::PlayNextStateInCycle);
    type.Operation("SetTargetState", &S::SetTargetState);
    type.Operation("SetCheckMarkOnImage", &S::SetCheckMarkOnImage);
    type.Operation("OnGameOver", &S::OnGameOver).Operation("OnHostageShot", &S::OnHostageShot);
}

void SniperMinigameGameManager::WhenCreated() {
    CameraBrain::Main()->customBlends = customBlendAsset;
    sniperController->onLastShotFired.Add(this, &SniperMinigameGameManager::OnGameOver);
    // Each listener carries its own criminal, since `onHit` does not say who was hit.
    for (const auto criminal : remainingCriminals) criminal->onHit.Add(OnHit(criminal));
    mainCam = Camera::Main();
}

void SniperMinigameGameManager::WhenDestroyed() {
    // The rifle may be gone before the manager is.
    if (sniperController)
        sniperController->onLastShotFired.Remove(this, &SniperMinigameGameManager::OnGameOver);
}

void SniperMinigameGameManager::EachFrame() {
    // With an empty pool nothing more can be fired, and the check started by `OnGameOver` settles
    // the game.
    if (!isBulletDead || isGameOver || sniperController->Pool().empty()) return;
    // The followed bullet missed after all. From here the cycle's next state would be the win.
    if (targetState == CameraState::FinalShot) return SetTargetState(CameraState::Scope);
    if (!WasTriggerReleased()) return;

    // Judged before the bullet leaves, so that the camera can change over for its flight.
    const bool winning = AimsAtLastCriminal();
    if (winning) {
        sniperController->onWinningShotDispatched.Raise();
        // Goes from `Scope` to `FinalShot`.
        PlayNextStateInCycle();
    }
    // Cleared before the shot, so that the end of the new bullet is what sets it again.
    isBulletDead = false;
    sniperController->FireBullet(winning);
}

bool SniperMinigameGameManager::WasTriggerReleased() const {
    // In the scope the first touch decides as long as there is one. Otherwise the mouse button
    // does.
    if (targetState == CameraState::Scope && !Input::Touches().empty())
        return Input::Touches().front().phase == TouchPhase::Ended;
    return Input::WentUp(KeyCode::Mouse0);
}

bool SniperMinigameGameManager::AimsAtLastCriminal() const {
    // With two or more criminals left, no single shot can win.
    if (remainingCriminals.size() != 1) return false;
    const Ref<SceneObject> eye = mainCam->Owner();
    const auto hit = Physics::Raycast({eye->Position(), eye->Forward()}, Physics::Unlimited, layerMask);
    return hit && hit->collider->Owner()->Get<SnipeCriminalController>() == remainingCriminals.front();
}

// Past `Congratulations` the number is 4, which is no state, so `SetTargetState` falls back to
// `Initial`.
void SniperMinigameGameManager::PlayNextStateInCycle() {
    SetTargetState(static_cast<CameraState>(static_cast<int>(targetState) + 1));
}

void SniperMinigameGameManager::SetTargetState(CameraState state) {
    targetState = state;
    switch (state) {
        case CameraState::Initial:
            cameraRigAnimator->Play("Initial");
            sniperController->sniperMesh->SetEnabled(true);
            break;
        case CameraState::Scope:
            cameraRigAnimator->Play("Scope");
            sniperController->sniperMesh->SetEnabled(false);
            break;
        case CameraState::FinalShot: cameraRigAnimator->Play("FinalShot"); break;
        case CameraState::Congratulations:
            cameraRigAnimator->Play("Congratulations");
            onGameWon.Raise();
            break;
        default: cameraRigAnimator->Play("Initial"); targetState = CameraState::Initial;
    }
}

Callback<> SniperMinigameGameManager::OnHit(Ref<SnipeCriminalController> criminal) {
    const auto countHit = [this, criminal] {
        // A criminal who is hit again is no longer in the list, so no second box is ticked.
        if (std::erase(remainingCriminals, criminal) == 0) return;
        // The counter is raised only afterwards: of two criminals, the first one hit ticks box 0
        // and the second box 1, whichever of them it was.
        SetCheckMarkOnImage(imagesInLeftToRight.at(enemyHitCounter));
        ++enemyHitCounter;
        if (!remainingCriminals.empty()) return;
        // Set before the win is announced, so that a pending check or a hit on the hostage can no
        // longer lose the game.
        isGameOver = true;
        SetTargetState(CameraState::Congratulations);
    };
    return {this, countHit};
}

void SniperMinigameGameManager::SetCheckMarkOnImage(Ref<Image> image) {
    image->sprite = checkMarkSprite;
    image->color = {0, 1, 0, 1};
}

// The list is read when the delay is over, not now, so a hit within 2.1 seconds still counts.
void SniperMinigameGameManager::OnGameOver() {
    constexpr float LastBulletSeconds = 2.1f;
    const auto judge = [this] {
        if (!remainingCriminals.empty()) Lose();
    };
    Tweens::DelayedCall(LastBulletSeconds, {this, judge});
}

void SniperMinigameGameManager::Lose() {
    // Sets the flag and tests its old value in one go, so a loss is not raised twice, nor after a
    // win.
    if (!std::exchange(isGameOver, true)) onGameLost.Raise();
}

}  // namespace Game::Scripts::Sniper
