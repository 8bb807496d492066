/*
 * Plays whole levels and boss rounds by touch, choosing the way from the name of the active scene.
 * Many of the methods work in a loop: they read a gauge, a position on screen or the state of an
 * object, touch, wait and read again, until the level is decided or their count of tries runs out.
 * Some helpers move a finger that their caller has put down, so the calls to Down and Up must stay
 * paired around them.
 */
#include "meta/loop/GameManager.h"
#include "meta/money/SalaryManager.h"
#include "minigames/core/ObjectiveCompletionDetector.h"
#include "minigames/firefighter/Fire.h"
#include "minigames/firefighter/FirefighterGame.h"
#include "minigames/haunted/HauntedGameController.h"
#include "minigames/lineup/SuspectMinigameManager.h"
#include "platform/core/Time.h"
#include "platform/interface/controls/Slider.h"
#include "platform/interface/graphics/Image.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "support/PlayTest.h"

namespace {

using Game::Scripts::Firefighter::Fire;
using Game::Scripts::Firefighter::FirefighterGame;
using Game::Scripts::Suspect::SuspectMinigameManager;

// Takes a bare point, such as a particle's position, and gives a plain point where
// Driver::OnScreen may have none to give.
Vec2 OnScreen(Vec3 point) {
    return Camera::Main()->WorldToViewportPoint(point);
}

float GaugeValue() {
    return Driver::Find("Gauge")->Get<Slider>()->GetValue();
}

/// The poster's pictures are named after those whom they show.
bool FacesTheWanted() {
    // Positions run from 0 to 1 across the screen, so a suspect at x = 0.57 counts as faced and
    // one at 0.62 does not. The first one found in that band decides.
    for (const Ref<SceneObject> suspect : Driver::Find("Suspects")->Children()) {
        const auto point = Driver::OnScreen(suspect);
        if (point && std::abs(point->x - 0.5f) < 0.1f) {
            return Driver::Find("Sheet/Backdrop/Picture")
                ->Get<Image>()
                ->sprite->contentPath.ends_with(suspect->name);
        }
    }
    throw Error("nobody is in the middle of the screen");
}

}  // namespace

bool PlayTest::IsDecided() {
    return *GameManager::GamePlayEnded;
}

void PlayTest::PlayLevel() {
    const std::string scene = Scenes::Active()->Name();
    if (scene == "Firefighter" || scene == "NightFire") {
        SprayTheFlames();
    } else if (scene == "LineUp" || scene == "LineUpLookalikes") {
        const auto rules = FindFirst<SuspectMinigameManager>();
        // Swipes and taps must wait until the intro is over.
        if (!game->WaitUntil([&] { return rules->animator->CurrentState().name != "IntroVcam"; }))
            throw Error("the line-up stays in its intro");
        Wait(0.5);
        for (int accused = 0; accused < 6 && !IsDecided(); ++accused) Accuse(true);
    } else if (scene == "PoliceKick") {
        TapUntil(1);
    } else if (scene == "Sniper") {
        ShootTheRobbers();
    } else if (scene == "Cpr" || scene == "CprBeach" || scene == "LieDetector") {
        HitTheGreen();
    } else if (scene == "GhostVacuum") {
        // The finger goes down before the chase and comes up after it, because FollowTheGhosts
        // only moves it.
        game->Down({0.5f, 0.2f});
        FollowTheGhosts();
        game->Up();
    } else if (scene == "Rescue") {
        StopTheBarAt(0.5f);
    } else if (scene == "Bomb") {
        DefuseTheBomb();
    } else if (scene == "BloodSample") {
        game->Down({0.5f, 0.3f});
        game->WaitUntil(IsDecided, 30);
        game->Up();
    } else if (scene == "HauntedHouse") {
        const auto house = FindFirst<HauntedGameController>();
        if (!game->WaitUntil([&] { return house->Active; })) throw Error("the haunted house never begins");
        // The touch starts at `finger`, the point from which Shine goes on, so the first move does
        // not make the light jump.
        game->Down(finger);
        ShineOnEachHauntedThing();
        game->Up();
    } else {
        throw Error("no way is known to play {}", scene);
    }
}

float PlayTest::SprayTheFlames() {
    const float start = Time::Now();
    const auto isOver = [] { return !FirefighterGame::Instance()->InProgress(); };
    game->Down({0.5f, 0.5f});
    // A minute, counted in its own steps: the game's clock stands still while something covers it.
    for (int step = 0; step < 150 && !isOver(); ++step) {
        // The search is made anew at each step, so the finger leaves a window as soon as it has
        // stopped burning. If none burns, the finger stays where it is.
        const auto fire = std::ranges::find_if(Fire::FireList(), [](auto one) { return one->IsBurning(); });
        if (fire != Fire::FireList().end()) game->Move(Driver::OnScreen((*fire)->Owner()).value());
        Wait(0.4);
    }
    game->Up();
    // Taken from the game's clock, so the time for which that clock stood still does not count.
    return Time::Now() - start;
}

void PlayTest::Accuse(bool wanted) {
    // Checks before each swipe, so nothing is swiped if the right person is already in the middle.
    // After six swipes the tap comes anyway, whoever is there.
    for (int swipes = 0; swipes < 6 && FacesTheWanted() != wanted; ++swipes) Swipe({-0.4f, 0});
    game->Tap({0.5f, 0.4f});
    Wait(0.5);
}

void PlayTest::Swipe(Vec2 by, double seconds, Vec2 from) {
    game->Down(from);
    game->Move(from + by);
    Wait(seconds);
    game->Up();
    // Lets the movement settle, since FacesTheWanted raises an error if nobody is near the middle.
    Wait(0.6);
}

void PlayTest::Touch(double seconds) {
    game->Down({0.5f, 0.3f});
    Wait(seconds);
    game->Up();
}

void PlayTest::TapUntil(float filled) {
    // A tap takes 0.05 + 0.2 seconds, so 80 of them give up after about 20 seconds.
    for (int tap = 0; tap < 80 && GaugeValue() < filled && !IsDecided(); ++tap) {
        Touch(0.05);
        Wait(0.2);
    }
}

void PlayTest::AwaitMarker(float value, bool rising) {
    // Waits first for the near side and then for the far one. For 0.7 and rising, the gauge must
    // be at or below 0.7 before a value above it counts; a marker that is already past would
    // otherwise pass at once.
    for (const bool past : {false, true}) {
        if (!game->WaitUntil([&] { return ((GaugeValue() > value) == rising) == past; }))
            throw Error("the marker does not pass {}", value);
    }
}

void PlayTest::HitTheGreen(int hits) {
    for (int hit = 0; hit < hits && !IsDecided(); ++hit) {
        // AwaitMarker wants the marker back at or below 0.7 first, so one rise never gets two
        // taps.
        AwaitMarker(0.7f, true);
        Touch(0.1);
    }
}

void PlayTest::ShootTheRobbers() {
    // Nothing is fired before the scope is up.
    game->Tap(Vec2(0.5f));
    Wait(2);
    Shoot("Lookout/Hips");
    Wait(0.6);
    Shoot("Prowler/Hips");
}

void PlayTest::Shoot(std::string_view path) {
    Vec2 point{0.5f, 0.4f};
    game->Down(point);
    for (int frame = 0; frame < 40; ++frame) {
        // Moves the finger by three tenths of what is left between the target and the middle. A
        // target at x = 0.7 is 0.2 away, so the finger goes 0.06 further; the steps shrink as the
        // target comes closer.
        point += (Driver::OnScreen(Find(path)).value() - Vec2(0.5f)) * 0.3f;
        game->Move(point);
    }
    game->Up();
    Frames(2);
}

void PlayTest::ShineOnEachHauntedThing() {
    // Five seconds is the limit for each; Shine returns sooner if the eyes go inactive.
    for (const Ref<HauntedObjectBase> thing : FindFirst<HauntedGameController>()->_hauntedObjects)
        Shine(thing->Owner()->Find("Thing/Eyes"), 5);
}

void PlayTest::Shine(Ref<SceneObject> eyes, double seconds) {
    for (int frame = 0; frame < seconds * 60 && eyes->IsActive(); ++frame) {
        // Corrects by the gap between the eyes and the spot of light, a fiftieth at a time: a gap
        // of 0.5 moves the finger by 0.01. The finger is a member, so the next thing is approached
        // from where this one left it.
        finger += (OnScreen(eyes->Position()) - OnScreen(Find("Spot")->Position())) * 0.02f;
        game->Move(finger);
    }
}

void PlayTest::FollowTheGhosts() {
    // A reference, so that each step sees the particles as they are by then.
    const auto& ghosts = Get<ParticleEffect>("Ghosts")->particles;
    // Half a minute, counted in its own steps.
    for (int step = 0; step < 75 && !IsDecided(); ++step) {
        if (!ghosts.empty()) game->Move(OnScreen(ghosts.front().position) - Vec2(0, 0.15f));
        Wait(0.4);
    }
}

void PlayTest::StopTheBarAt(float place) {
    const Ref<Slider> bar = Get<Slider>("Timing");
    // For 0.5 the handle must be seen between 0.49 and 0.51, and the tap follows without a further
    // wait.
    if (!game->WaitUntil([&] { return std::abs(bar->GetValue() - place) < 0.01f; }))
        throw Error("the handle never comes to {}", place);
    game->Tap({0.5f, 0.4f});
}

void PlayTest::DefuseTheBomb() {
    for (int step = 0; step < 10 && !IsDecided(); ++step) {
        // Asked again after each tap, because the part that flashes changes. Having none ends the
        // loop without an error.
        const auto flashing = BombParts(true);
        if (flashing.empty()) break;
        game->Tap(flashing[0]->Path());
        Wait(0.7);
    }
}

std::vector<Ref<SceneObject>> PlayTest::BombParts(bool flashing) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject> child : Find("Bomb")->Children()) {
        const Ref<SceneObject> part = child->Find("Whole");
        // Children that have no "Whole", or whose "Whole" is inactive, are left out of both
        // answers.
        if (!part || !part->IsActive()) continue;
        const float outline = part->Get<MeshRenderer>()->OwnMaterial()->GetFloat("_OutlineWidth");
        if ((outline > 0) == flashing) found.push_back(part);
    }
    return found;
}

void PlayTest::WalkTo(Vec3 goal) {
    const Ref<SceneObject> chief = Find("Chief");
    const Vec2 stick = Driver::OnScreen(Find("TouchStick/Stick")).value();
    game->Down(stick);
    // The path is planned once, from where the chief stands now; only the direction to the next
    // corner is worked out again in each frame.
    const NavigationPath path = Navigation::FindPath(chief->Position(), goal);
    for (const Vec3& corner : path.corners) {
        for (int frame = 0; frame < 400; ++frame) {
            const Vec2 way(corner.x - chief->Position().x, corner.z - chief->Position().z);
            // Being within 0.25 on the ground counts as arrived, which also keeps a zero length
            // away from normalize. Once no objective is open, the remaining corners are passed
            // over in the same way.
            if (glm::length(way) < 0.25f || Objectives().empty()) break;
            // World z becomes the stick's y. Walking straight along x pushes it 60/540, about 0.11
            // of the width; straight along z, 60/960, about 0.06 of the height.
            game->Move(stick + glm::normalize(way) * Vec2(60 / 540.0f, 60 / 960.0f));
        }
    }
    game->Up();
}

void PlayTest::EnterOffice() {
    Press("Open Office");
    WaitForScene([](const std::string& name) { return name == "Office"; });
}

void PlayTest::StartBossRound() {
    Press("Boss/Play");
    Wait(1.2);
}

void PlayTest::FinishBossRound(bool doubled) {
    const int salary = SalaryManager::Instance()->CurrentSalary();
    // Must be read before the objectives are done, as they leave the list by then. The pay is
    // rounded for each one: with a salary of 104 and three objectives it is 3 * 10 = 30, not 31.
    const int pay = static_cast<int>(Objectives().size()) * RoundToInt(0.1f * salary);
    const int before = Money();
    DoTheObjectives();
    Press(doubled ? "Double" : "Claim");
    if (doubled) CloseAdvert();
    // The office's own buttons can be reached again only when the round is over, so the money is
    // compared after this.
    ASSERT_TRUE(game->WaitUntil([&] { return CanPress("Buy"); }));
    EXPECT_EQ(Money(), before + pay * (doubled ? 2 : 1));
    EXPECT_FALSE(CanPress("Boss/Play"));
}

void PlayTest::DoTheObjectives() {
    // Each round does one, so an objective that comes back once done cannot keep it going.
    for (size_t rounds = Objectives().size(); !Objectives().empty(); --rounds) {
        const Ref<SceneObject> objective = Objectives().front();
        // With two objectives the count goes 2, 1, 0, and one that is still open at 0 must have
        // come back.
        if (rounds == 0) throw Error("{} is to be done again", objective->Path());
        // Drops the height, so the goal lies on the ground at y = 0.
        WalkTo(objective->Position() * Vec3(1, 0, 1));
        if (!game->WaitUntil([&] { return !std::ranges::count(Objectives(), objective); }, 3))
            throw Error("{} is not done", objective->Path());
    }
}

std::vector<Ref<SceneObject>> PlayTest::Objectives() {
    std::vector<Ref<SceneObject>> open;
    for (const auto zone : FindAll<ObjectiveCompletionDetector>()) {
        // An objective is open for as long as its detector is enabled; DoTheObjectives takes its
        // leaving this list as the sign that it is done.
        if (zone->IsEnabled()) open.push_back(zone->Owner());
    }
    return open;
}
