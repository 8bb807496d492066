/*
 * Plays levels that are decided by a gauge or a moving marker: tapping fast, holding, and tapping
 * at the right moment. Begin waits until play has started and notes the level number, which
 * ExpectOutcome needs afterwards. The levels with a marker share two tests, run once for each
 * scene with its own numbers of hits and misses.
 */
#include "meta/loop/GameManager.h"
#include "platform/interface/controls/Slider.h"
#include "support/PlayTest.h"

namespace {

class GaugeLevels : public PlayTest {
protected:
    void Begin(const std::string& scene) {
        StartIn(scene);
        ASSERT_TRUE(game->WaitUntil([] { return *GameManager::GamePlayStarted; }));
        level = Level();
    }

    static float Progress() { return Get<Slider>("Hud/Progress")->GetValue(); }
    static float Gauge() { return Get<Slider>("Gauge")->GetValue(); }

    void ExpectOutcome(bool won) {
        EXPECT_EQ(Won(), won);
        // The bool counts as 0 or 1, so a win at level 1 expects 2 and a loss expects 1.
        EXPECT_EQ(Level(), level + won);
    }

    int level = 0;
};

struct TimedLevel {
    const char* scene;
    // How many hits fill the progress bar.
    int hits;
    // How many misses lose the level; the winning test stops one short of it.
    int misses;
};

class TimedLevels : public GaugeLevels, public testing::WithParamInterface<TimedLevel> {};

}  // namespace

TEST_F(GaugeLevels, SteadyTapsKickTheDoorInAndAPauseLosesGround) {
    Begin("PoliceKick");
    TapUntil(0.5f);
    // Without taps the gauge falls back, here from a half to below a fifth.
    Wait(2);
    EXPECT_LT(Gauge(), 0.2f);
    const Vec3 shut = Find("Door")->Position();
    TapUntil(1);
    ExpectOutcome(true);
    EXPECT_GT(Find("Door")->Position().z, shut.z + 0.5f);
}

TEST_F(GaugeLevels, HoldingFillsEveryVial) {
    Begin("BloodSample");
    Touch(1);
    Wait(0.1);
    const float drawn = Progress();
    EXPECT_GT(drawn, 0);
    Wait(15);
    // Unlike the door's gauge, what has been drawn stays while nobody touches the screen.
    EXPECT_EQ(Progress(), drawn);
    Touch(12);
    ExpectOutcome(true);
    EXPECT_NEAR(Progress(), 1, 0.02);
}

TEST_P(TimedLevels, TapsInTheGreenWinEvenAfterLongMisses) {
    Begin(GetParam().scene);
    // Each of these rests through a whole sweep, and is still one miss.
    for (int miss = 1; miss < GetParam().misses; ++miss) {
        AwaitMarker(0.3f, false);
        Touch(2);
    }
    // Misses must not move the bar, and one fewer than allowed must not end the level.
    EXPECT_EQ(Progress(), 0);
    for (int hit = 0; hit < GetParam().hits; ++hit) {
        EXPECT_LT(Progress(), 1);
        HitTheGreen(1);
    }
    ExpectOutcome(true);
    EXPECT_EQ(Progress(), 1);
}

TEST_P(TimedLevels, TapsInTheRedLose) {
    Begin(GetParam().scene);
    for (int miss = 0; miss < GetParam().misses; ++miss) {
        AwaitMarker(0.3f, false);
        Touch(0.1);
    }
    ExpectOutcome(false);
}

INSTANTIATE_TEST_SUITE_P(Play, TimedLevels,
                         testing::Values(TimedLevel{"Cpr", 8, 4}, TimedLevel{"CprBeach", 12, 3},
                                         TimedLevel{"LieDetector", 6, 3}),
                         [](const auto& info) { return std::string(info.param.scene); });
