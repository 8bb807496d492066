#pragma once

#include "minigames/lineup/Suspect.h"
#include "platform/animation/Animator.h"
#include "platform/core/PerRun.h"
#include "platform/input/Input.h"
#include "platform/interface/graphics/Image.h"
#include "platform/render/Camera.h"

namespace Game::Scripts::Suspect {

/// The line-up's rules: swipes go from suspect to suspect, and a tap accuses the one shown. The wanted ones
/// stand at index 5 and then at index 2.
class SuspectMinigameManager final : public Component {
public:
    static constexpr int MistakeCount = 2;
    static constexpr int CorrectCount = 2;
    /// Seconds without taps after the camera moves.
    static constexpr float SwipeInputDelay = 0.45f;
    static constexpr float MAX_SWIPE_TIME = 0.5f;
    /// In screen widths.
    static constexpr float MIN_SWIPE_DISTANCE = 0.17f;

    /// The camera for each suspect, by index.
    NESTED_ENUM(GameplayVirtualCameras, Vcam9, Vcam3, Vcam5, Vcam2, Vcam4, Vcam1);

    /// For the frame in which the swipe ends.
    static inline PerRun<bool> swipedRight;
    static inline PerRun<bool> swipedLeft;

    /// In screen widths, both ways.
    Vec2 startPos;
    float startTime = 0;
    bool isGameLosable = false;
    bool invertSwipeDirection = true;
    /// A tick for each catch, with a `TweenAnimation` beside it.
    std::vector<Ref<Image>> images;
    Ref<Sprite> spriteCheckMark;
    Ref<Sprite> secondSuspect;
    /// The poster's picture.
    Ref<Image> sprImage;
    Ref<SceneObject> whiteboard;
    Ref<Animator> animator;
    std::vector<Ref<Suspect>> suspects;
    LayerMask characterLayerMask;
    Event<> onGameWon;
    Event<> onGameLost;
    Ref<Camera> mainCam;
    int currentIndex = 0;
    int targetIndex = 5;
    int mistakeCounter = 0;
    int correctCounter = 0;
    bool isGameOver = false;
    float swipetimer = 0;
    /// From the camera.
    Vec3 whiteboardOffset{0, -0.361f, 1.331f};

    static void Describe(Type<SuspectMinigameManager>& type);

    /// Ends the intro. Touches count from here on.
    void StartGame();
    void SetGameplayCameraState(GameplayVirtualCameras state);
    void MoveRight() { MoveBy(1); }
    void MoveLeft() { MoveBy(-1); }
    /// Accuses the suspect shown.
    void CheckIsGuilty();

    void WhenCreated() override { mainCam = Camera::Main(); }
    void WhenStarted() override { animator->Play("IntroVcam"); }
    void EachFrame() override;

private:
    Ref<Suspect> Shown() const { return suspects.at(currentIndex); }
    void Show(int index);
    void MoveBy(int step);
    void ReadSwipe(const Touch& touch);
    void ReadTap(const Touch& touch);
    void Catch(Suspect& suspect);
    void CountMistake(Suspect& suspect);

    bool playing = false;
    /// Only for a touch that began on a suspect.
    std::optional<float> _timeTouchBegan;
};

}  // namespace Game::Scripts::Suspect
