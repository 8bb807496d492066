/*
 * Runs the line-up from the first touch of each frame. A quick sideways swipe goes through
 * `MoveBy` to `Show`, which stores `currentIndex` and then has `SetGameplayCameraState` turn the
 * camera and start the wait for taps. A short tap is checked by a ray and goes to `CheckIsGuilty`,
 * which hands the suspect to `Catch` or `CountMistake`. Both can set `isGameOver`, which stops the
 * reading of touches, just as `playing` holds it back until `StartGame`.
 */
#include "minigames/lineup/SuspectMinigameManager.h"

#include "platform/content/Type.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TweenAnimation.h"

namespace Game::Scripts::Suspect {

void SuspectMinigameManager::Describe(Type<SuspectMinigameManager>& type) {
    using S = SuspectMinigameManager;
    type.Field("startPos", &S::startPos).Field("startTime", &S::startTime);
    type.Field("isGameLosable", &S::isGameLosable).Field("invertSwipeDirection", &S::invertSwipeDirection);
    type.Field("images", &S::images).Field("spriteCheckMark", &S::spriteCheckMark);
    type.Field("secondSuspect", &S::secondSuspect).Field("sprImage", &S::sprImage);
    type.Field("whiteboard", &S::whiteboard).Field("animator", &S::animator).Field("suspects", &S::suspects);
    type.Field("characterLayerMask", &S::characterLayerMask);
    type.Field("onGameWon", &S::onGameWon).Field("onGameLost", &S::onGameLost).Field("mainCam", &S::mainCam);
    type.Field("currentIndex", &S::currentIndex).Field("targetIndex", &S::targetIndex);
    type.Field("mistakeCounter", &S::mistakeCounter).Field("correctCounter", &S::correctCounter);
    type.Field("isGameOver", &S::isGameOver).Field("swipetimer", &S::swipetimer);
    type.Field("whiteboardOffset", &S::whiteboardOffset);
    type.Operation("StartGame", &S::StartGame).Operation("CheckIsGuilty", &S::CheckIsGuilty);
    type.Operation("SetGameplayCameraState", &S::SetGameplayCameraState);
    type.Operation("MoveRight", &S::MoveRight).Operation("MoveLeft", &S::MoveLeft);
}

void SuspectMinigameManager::StartGame() {
    whiteboard->SetParent(mainCam->Owner());
    // Set after the parent, so that the offset is measured from the camera.
    whiteboard->SetLocalPosition(whiteboardOffset);
    // Never the last, who is the first one wanted.
    Show(Random().Range(0, static_cast<int>(suspects.size()) - 1));
    playing = true;
}

// The index has to be stored first, since `SetGameplayCameraState` finds the suspect through
// `Shown`.
void SuspectMinigameManager::Show(int index) {
    currentIndex = index;
    SetGameplayCameraState(static_cast<GameplayVirtualCameras>(index));
}

// `state` picks only the camera. The suspect who is marked and whose `onWatching` runs comes from
// `currentIndex`.
void SuspectMinigameManager::SetGameplayCameraState(GameplayVirtualCameras state) {
    constexpr std::array StateNames{"9Vcam", "3Vcam", "5Vcam", "2Vcam", "4Vcam", "1Vcam"};
    // A negative state becomes a huge `size_t` and fails this test too. The camera then stays, but
    // the rest still runs.
    if (const auto index = static_cast<size_t>(state); index < StateNames.size())
        animator->Play(StateNames[index]);
    const Ref<Suspect> shown = Shown();
    // Someone accused before is not marked as looked at again.
    if (!shown->HasBeenClicked()) shown->isLookedAt = true;
    swipetimer = SwipeInputDelay;
    if (shown->onWatching) shown->onWatching->Execute();
}

void SuspectMinigameManager::MoveBy(int step) {
    const Ref<Suspect> left = Shown();
    left->isLookedAt = false;
    left->SetLookRandomDirection();
    left->StartGlancing();
    const int count = static_cast<int>(suspects.size());
    // Adding `count` keeps the remainder from going negative. With six suspects, a step of -1 from
    // index 0 gives (0 - 1 + 6) % 6 = 5, and a step of 1 from index 5 gives 12 % 6 = 0.
    Show((currentIndex + step + count) % count);
}

void SuspectMinigameManager::EachFrame() {
    *swipedRight = *swipedLeft = false;
    // Comes after the flags are cleared, so a swipe that ends the frame before is not still
    // reported here.
    if (!playing || isGameOver) return;
    if (!Input::Touches().empty()) {
        const Touch touch = Input::Touches().front();
        ReadSwipe(touch);
        // With `invertSwipeDirection` set, a left swipe steps by 1 and a right swipe by -1.
        // Without it, the two are swapped.
        if (*swipedLeft || *swipedRight) MoveBy(*swipedLeft == invertSwipeDirection ? 1 : -1);
        // Forgets the last touch's start, so that a touch beginning off the suspects or during the
        // wait cannot borrow it.
        if (touch.phase == TouchPhase::Began) _timeTouchBegan.reset();
        // A swipe has just set the timer to 0.45 through `Show`, so the same lift of the finger is
        // not taken for a tap as well.
        if (swipetimer <= 0) ReadTap(touch);
    }
    if (swipetimer > 0) swipetimer -= Time::Delta();
}

void SuspectMinigameManager::ReadSwipe(const Touch& touch) {
    // Both axes are divided by the width, so a distance means the same in each direction. On a
    // screen 1000 pixels wide, a swipe needs 170 pixels.
    const Vec2 point = touch.position / Screen::Size().x;
    if (touch.phase == TouchPhase::Began) {
        startPos = point;
        startTime = Time::Now();
    }
    if (touch.phase != TouchPhase::Ended || Time::Now() - startTime > MAX_SWIPE_TIME) return;
    const Vec2 swipe = point - startPos;
    // A swipe of (0.2, 0.1) is about 0.22 long and mostly sideways, so it counts as right. One of
    // (0.1, 0.2) is dropped, as is an exact diagonal.
    if (glm::length(swipe) < MIN_SWIPE_DISTANCE || std::abs(swipe.x) <= std::abs(swipe.y)) return;
    (swipe.x > 0 ? *swipedRight : *swipedLeft) = true;
}

// A tap needs both ends: a start that hits something in `characterLayerMask`, and a release on the
// suspect shown less than a second later.
void SuspectMinigameManager::ReadTap(const Touch& touch) {
    constexpr float Reach = 100;
    constexpr float LongestTap = 1;
    if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Ended) return;
    const auto hit = Physics::Raycast(mainCam->ScreenPointToRay(touch.position), Reach, characterLayerMask);
    if (!hit) return;
    if (touch.phase == TouchPhase::Began) {
        _timeTouchBegan = Time::Now();
    } else if (_timeTouchBegan && Time::Now() - *_timeTouchBegan < LongestTap &&
               hit->collider->Owner()->Get<Suspect>() == Shown()) {
        CheckIsGuilty();
    }
}

void SuspectMinigameManager::CheckIsGuilty() {
    const Ref<Suspect> accused = Shown();
    // Guilt alone is not enough: accusing the suspect at index 2 while index 5 is wanted is a
    // mistake.
    if (accused->isGuilty && currentIndex == targetIndex) {
        Catch(*accused);
    } else {
        CountMistake(*accused);
    }
    accused->SetHasBeenClicked();
}

void SuspectMinigameManager::Catch(Suspect& suspect) {
    if (suspect.onCorrect) suspect.onCorrect->Execute();
    targetIndex = 2;
    sprImage->sprite = secondSuspect;
    suspect.isCaught = true;
    // The counter still holds the catches before this one, so the first catch ticks image 0.
    const Ref<Image> tick = images.at(correctCounter);
    tick->sprite = spriteCheckMark;
    tick->color = {0, 1, 0, 1};
    if (const auto pop = tick->Owner()->Get<TweenAnimation>()) pop->Restart();
    if (++correctCounter != CorrectCount) return;
    onGameWon.Raise();
    animator->Play("endVcam");
    isGameOver = true;
}

void SuspectMinigameManager::CountMistake(Suspect& suspect) {
    if (suspect.onWrong) suspect.onWrong->Execute();
    // The mistake is counted even when the game cannot be lost. The test is for equality, so just
    // the second mistake can lose.
    if (++mistakeCounter != MistakeCount || !isGameLosable) return;
    onGameLost.Raise();
    isGameOver = true;
}

}  // namespace Game::Scripts::Suspect
