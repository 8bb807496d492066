/*
 * Plays two levels in which the finger stays down and is moved: a lantern that has to rest on
 * haunted things, and a vacuum that follows ghosts. Both check that the level is not won too
 * easily before they win it.
 */
#include "minigames/haunted/HauntedGameController.h"
#include "minigames/vacuum/ParticleAspiratorController.h"
#include "platform/core/Time.h"
#include "support/PlayTest.h"

namespace {

using GhostLevels = PlayTest;

TEST_F(GhostLevels, TheLanternMustRestOnEachHauntedThing) {
    StartIn("HauntedHouse");
    Wait(5);
    const Ref<HauntedGameController> house = FindFirst<HauntedGameController>();
    // Switching the controller off and on in the middle of play must leave the level winnable.
    house->SetEnabled(false);
    house->SetEnabled(true);
    game->Down(finger);
    // Each thing gets two glances of 1.4 seconds, which must not add up.
    for (const char* thing : {"Mirror", "Chest", "Mirror", "Chest"})
        Shine(Find(thing)->Find("Thing/Eyes"), 1.4);
    EXPECT_EQ(Ask("get Progress Slider.value"), "0") << "a glance is not enough, nor are two";

    for (const Ref<HauntedObjectBase> thing : house->_hauntedObjects) {
        EXPECT_EQ(Level(), 1);
        Shine(thing->Owner()->Find("Thing/Eyes"), 5);
    }
    game->Up();
    EXPECT_TRUE(Won());
    EXPECT_EQ(Level(), 2);
}

TEST_F(GhostLevels, TheVacuumCatchesOnlyWhatIsAboveItWhileHeld) {
    StartIn("GhostVacuum");
    Wait(5);
    EXPECT_EQ(Ask("get Nozzle ParticleAspiratorController._ghostsCaptured"), "0");

    game->Down({0.5f, 0.2f});
    // Holding while time stands still must do no harm to the catching that follows.
    Time::SetScale(0);
    Frames(5);
    Time::SetScale(1);
    const float start = Time::Now();
    FollowTheGhosts();
    EXPECT_GT(Time::Now() - start, 8);
    game->Up();
    EXPECT_TRUE(Won());
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Ask("get Nozzle AudioSource.isPlaying"), "false");
}

}  // namespace
