/*
 * Plays the sniper level with its four bullets and checks the view through the state of the
 * cameras' animator. The fixture starts the scene and waits until the scope is up, so each test
 * can shoot at once. A win needs both robbers hit, while the hostage or an empty magazine loses.
 */
#include "minigames/sniper/SniperMinigameGameManager.h"
#include "support/PlayTest.h"

namespace {

class SniperLevel : public PlayTest {
protected:
    void SetUp() override {
        StartIn("Sniper");
        // Nothing is fired before the scope is up.
        game->Tap(Vec2(0.5f));
        Wait(2);
    }

    static std::string View() { return Get<Animator>("Cameras")->CurrentState().name; }
    static size_t Bullets() { return FindFirst<Game::Scripts::Sniper::SniperController>()->Pool().size(); }
};

TEST_F(SniperLevel, TheLastBulletCanStillWinAndIsFollowed) {
    // Three of the four bullets go into the same robber, which leaves exactly one for the other.
    for (const char* target : {"Lookout/Hips", "Lookout/Hips", "Lookout/Hips"}) {
        Shoot(target);
        EXPECT_EQ(View(), "Scope");
        Wait(0.6);
    }
    EXPECT_EQ(Level(), 1) << "the same robber counts once";
    Shoot("Prowler/Hips");
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(View(), "FinalShot");
    Wait(1.5);
    EXPECT_EQ(View(), "Congratulations");
    EXPECT_TRUE(Won());
    EXPECT_EQ(Level(), 2);
}

TEST_F(SniperLevel, HittingTheHostageLoses) {
    Shoot("Hostage/Hips");
    EXPECT_FALSE(Won());
    EXPECT_EQ(Level(), 1);
}

TEST_F(SniperLevel, FiresOneBulletAtATimeAndLosesWhenTheyAreSpent) {
    for (size_t left = 4; left > 0; --left) {
        EXPECT_EQ(Bullets(), left);
        game->Tap(Vec2(0.5f));
        // The second tap falls while the first bullet is in flight and must not cost another: one
        // bullet goes per pass.
        game->Tap(Vec2(0.5f));
        Wait(0.6);
    }
    EXPECT_FALSE(Won());
}

TEST_F(SniperLevel, TheScopeCannotBeTurnedAwayFromTheRoof) {
    for (const Vec2& by : {Vec2(0.1f, 0.1f), Vec2(-0.1f, -0.1f)}) {
        game->Down(Vec2(0.5f));
        // The finger ends 2.9 screens from where it went down, far more than the scope may follow.
        for (float step = 1; step < 30; ++step) game->Move(Vec2(0.5f) + by * step);
        const Vec2 hostage = Driver::OnScreen(Find("Hostage/Hips")).value();
        EXPECT_LT(glm::length(hostage - Vec2(0.5f)), 0.7f);
        game->Up();
    }
}

TEST_F(SniperLevel, GoingHomeFiresNothing) {
    game->Tap("Endings/Home");
    EXPECT_EQ(Bullets(), 4);
}

TEST_F(SniperLevel, AFollowedBulletThatMissesGoesBackToTheScope) {
    Shoot("Prowler/Hips");
    Wait(0.6);
    Shoot("Lookout/Hips");
    ASSERT_EQ(View(), "FinalShot");
    // The robber is moved after the shot has been judged final, so the bullet that the camera
    // follows misses.
    Find("Lookout")->SetLocalPosition({-3, 0, 0});
    Wait(3.5);
    EXPECT_EQ(View(), "Scope");
    Shoot("Lookout/Hips");
    EXPECT_EQ(Level(), 1) << "the hit wins, not the shot";
    EXPECT_TRUE(Won());
}

}  // namespace
