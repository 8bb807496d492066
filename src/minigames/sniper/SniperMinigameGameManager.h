#pragma once

#include "foundation/kit/LazySingleton.h"
#include "minigames/sniper/SnipeCriminalController.h"
#include "minigames/sniper/SniperController.h"
#include "platform/cameras/CameraBlend.h"
#include "platform/interface/graphics/Image.h"

namespace Game::Scripts::Sniper {

/// The sniper's rules: letting go fires, hitting every criminal wins, and hitting the hostage or running out
/// of bullets loses.
class SniperMinigameGameManager final : public Wendrel::LazySingleton<SniperMinigameGameManager> {
public:
    /// `cameraRigAnimator` has a state of each name.
    NESTED_ENUM(CameraState, Initial, Scope, FinalShot, Congratulations);

    Ref<SniperController> sniperController;
    Ref<CameraBlends> customBlendAsset;
    Ref<Animator> cameraRigAnimator;
    std::vector<Ref<SnipeCriminalController>> remainingCriminals;
    /// A tick box for each criminal, ticked in the order of the hits.
    std::vector<Ref<Image>> imagesInLeftToRight;
    bool isGameOver = false;
    bool isBulletDead = true;
    /// Not read: `remainingCriminals` decides.
    int enemiesToHit = 2;
    int enemyHitCounter = 0;
    CameraState targetState = CameraState::Initial;
    Ref<Sprite> checkMarkSprite;
    /// What the aim test for the last criminal can hit.
    LayerMask layerMask;
    Ref<Camera> mainCam;
    Event<> onGameWon;
    Event<> onGameLost;

    static void Describe(Type<SniperMinigameGameManager>& type);

    void PlayNextStateInCycle();
    /// `Congratulations` raises `onGameWon`. A value that is no state counts as `Initial`.
    void SetTargetState(CameraState state);
    /// The listener for that criminal's `onHit`.
    Callback<> OnHit(Ref<SnipeCriminalController> criminal);
    void SetCheckMarkOnImage(Ref<Image> image);
    /// The last bullet is on its way: unless it wins in time, the game is lost.
    void OnGameOver();
    void OnHostageShot() { Lose(); }

    void WhenCreated() override;
    void WhenStarted() override { PlayNextStateInCycle(); }
    void EachFrame() override;
    void WhenDestroyed() override;

private:
    bool WasTriggerReleased() const;
    bool AimsAtLastCriminal() const;
    void Lose();
};

}  // namespace Game::Scripts::Sniper
