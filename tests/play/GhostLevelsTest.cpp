#include "minigames/haunted/HauntedGameController.h"
#include "minigames/vacuum/ParticleAspiratorController.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "support/PlayTest.h"

namespace {

class GhostLevels : public PlayTest {
protected:
    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToViewportPoint(point); }

    /// Steers the light to a thing's eyes, as a player does: by watching where it falls.
    void Shine(Ref<SceneObject> eyes, double seconds) {
        for (int frame = 0; frame < seconds * 60 && eyes->IsActive(); ++frame) {
            finger += (OnScreen(eyes->Position()) - OnScreen(Find("Spot")->Position())) * 0.02f;
            game->Move(finger);
        }
    }

    Vec2 finger{0.5f, 0.25f};
};

TEST_F(GhostLevels, TheLanternMustRestOnEachHauntedThing) {
    StartIn("HauntedHouse");
    Wait(5);
    const Ref<HauntedGameController> house = FindFirst<HauntedGameController>();
    house->SetEnabled(false);
    house->SetEnabled(true);
    game->Down(finger);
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
    const auto& ghosts = Get<ParticleEffect>("Ghosts")->particles;
    Wait(5);
    EXPECT_EQ(Ask("get Nozzle ParticleAspiratorController._ghostsCaptured"), "0");

    game->Down({0.5f, 0.2f});
    Time::SetScale(0);
    Frames(5);
    Time::SetScale(1);
    const float start = Time::Now();
    while (Level() == 1 && Time::Now() < start + 30) {
        if (!ghosts.empty()) game->Move(OnScreen(ghosts.front().position) - Vec2(0, 0.15f));
        Wait(0.4);
    }
    EXPECT_GT(Time::Now() - start, 8);
    game->Up();
    EXPECT_TRUE(Won());
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Ask("get Nozzle AudioSource.isPlaying"), "false");
}

}  // namespace
