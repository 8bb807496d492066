/*
 * Plays the line-up minigame by accusing and swiping, and checks both what the screen shows and
 * the manager's own counters. The fixture starts a scene and waits until the intro has passed,
 * after which the tests may act. Two right accusations win a round and a second mistake loses it.
 */
#include "minigames/lineup/SuspectMinigameManager.h"
#include "support/PlayTest.h"

namespace {

using Game::Scripts::Suspect::SuspectMinigameManager;

class LineUp : public PlayTest {
protected:
    static constexpr Vec2 Middle{0.5f, 0.4f};

    void Begin(const std::string& scene = "LineUp") {
        StartIn(scene);
        Wait(2.5);
    }

    static Ref<SuspectMinigameManager> Rules() { return FindFirst<SuspectMinigameManager>(); }
};

TEST_F(LineUp, IsWonByFollowingThePosterDespiteOneMistake) {
    for (const char* scene : {"LineUp", "LineUpLookalikes"}) {
        Begin(scene);
        const int level = Level();
        Accuse(false);
        EXPECT_TRUE(Shows("Not me!"));
        Accuse(true);
        // One right accusation is not enough: the level must stand still until the second.
        EXPECT_EQ(Level(), level);
        Accuse(true);
        EXPECT_TRUE(Won()) << scene;
        EXPECT_EQ(Level(), level + 1);
    }
}

TEST_F(LineUp, IsLostByTwoMistakesOfWhichAccusingTheCaughtIsOne) {
    Begin();
    Accuse(true);
    // The suspect just caught is still in the middle, so this tap is the first mistake and the
    // false accusation below is the second.
    game->Tap(Middle);
    Swipe({-0.4f, 0});
    Accuse(false);
    EXPECT_FALSE(Won());
    EXPECT_EQ(Level(), 1);
}

TEST_F(LineUp, OnlyAQuickLongSidewaysSwipeMovesAndNoneAccuses) {
    struct Case {
        Vec2 by;
        double seconds;
        int step;
    };
    Begin();
    for (const auto& [by, seconds, step] :
         {Case{{-0.2f, 0.05f}, 0.1, 1}, Case{{0.2f, 0}, 0.1, -1}, Case{{-0.1f, 0}, 0.1, 0},
          Case{{-0.1f, 0.12f}, 0.1, 0}, Case{{-0.3f, 0}, 0.6, 0}}) {
        const int before = Rules()->currentIndex;
        Swipe(by, seconds, {0.75f, 0.5f});
        // Adding 6 before the remainder keeps it from going negative: from 0, a step of -1 gives
        // 5.
        EXPECT_EQ(Rules()->currentIndex, (before + step + 6) % 6) << by.x << ", " << by.y;
    }
    EXPECT_EQ(Rules()->mistakeCounter + Rules()->correctCounter, 0);
}

TEST_F(LineUp, IgnoresTouchesInTheIntro) {
    StartIn("LineUp");
    Wait(0.3);
    game->Tap("Edna/Figure/Hips");
    Swipe({-0.4f, 0});
    EXPECT_EQ(Rules()->mistakeCounter, 0);
    EXPECT_EQ(Rules()->animator->CurrentState().name, "IntroVcam");
}

TEST_F(LineUp, OnlyTheUnwatchedGlanceAbout) {
    Begin();
    const auto watched = Rules()->suspects[Rules()->currentIndex]->lookAtHelper->aimTarget;
    // This relies on the round not opening at index 5; otherwise both targets would be the same
    // one and the two checks would contradict each other.
    const auto other = Rules()->suspects[5]->lookAtHelper->aimTarget;
    const Vec3 watchedGaze = watched->Position();
    const Vec3 otherGaze = other->Position();
    Wait(4);
    EXPECT_EQ(watched->Position(), watchedGaze);
    EXPECT_NE(other->Position(), otherGaze);
}

}  // namespace
