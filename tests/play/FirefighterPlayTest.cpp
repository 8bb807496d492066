/*
 * Plays the fire levels to both ends: spraying at the flames wins, while waiting or holding the
 * spray on one spot loses. The outcome is checked by the level number and the money, which must
 * rise after a win and stay after a loss.
 */
#include "minigames/firefighter/FirefighterGame.h"
#include "support/PlayTest.h"

namespace {

using namespace Game::Scripts::Firefighter;

class FirefighterPlay : public PlayTest {
protected:
    static bool IsOver() { return !FirefighterGame::Instance()->InProgress(); }
};

TEST_F(FirefighterPlay, AimingWinsAndARestartKeepsTheLevelAndTheMoney) {
    Boot();
    const int before = Money();
    Answer();
    const float seconds = SprayTheFlames();
    EXPECT_GT(seconds, 10);
    EXPECT_LT(seconds, 20);
    ASSERT_TRUE(Won());
    GoOn();
    EXPECT_EQ(Level(), 2);
    const int earned = Money();
    EXPECT_GT(earned, before);

    Boot();
    EXPECT_EQ(Level(), 2);
    // Booting again must neither lose the earnings nor pay them twice.
    EXPECT_EQ(Money(), earned);
}

TEST_F(FirefighterPlay, WaitingLosesAndTheRetryCanBeWon) {
    Boot();
    const int before = Money();
    Answer();
    ASSERT_FALSE(Won(40));
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Money(), before);

    Press("Retry");
    // The game object may not exist for a while after the retry, so the instance is tested before
    // IsOver uses it.
    ASSERT_TRUE(game->WaitUntil([] { return FirefighterGame::Instance() && !IsOver(); }));
    SprayTheFlames();
    EXPECT_TRUE(Won());
    EXPECT_EQ(Level(), 2);
}

TEST_F(FirefighterPlay, HoldingWithoutAimingLoses) {
    Boot();
    Answer();
    // The finger is never lifted or moved, so the spray stays where it started.
    game->Down({0.1f, 0.8f});
    EXPECT_FALSE(Won(60));
}

TEST_F(FirefighterPlay, TheNightFireCanBeWon) {
    StartIn("NightFire");
    Wait(1);
    SprayTheFlames();
    EXPECT_TRUE(Won());
    EXPECT_EQ(Level(), 2);
}

}  // namespace
