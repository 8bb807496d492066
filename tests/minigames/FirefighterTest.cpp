/*
 * Plays the firefighter's game on a shed with three fires, and separately checks how the hose
 * draws its water. The fixture starts the blaze before each test, which then puts fires out, sets
 * the damage or holds a key and lets frames pass. The hose needs none of this and builds its own
 * scene.
 */
#include "minigames/firefighter/BurningArea.h"
#include "minigames/firefighter/FirefighterGame.h"
#include "minigames/firefighter/Hose.h"
#include "platform/core/Time.h"
#include "platform/render/renderers/LineRenderer.h"
#include "support/GameTest.h"

namespace {

using namespace Game::Scripts::Firefighter;

class Blaze : public GameTest {
protected:
    void SetUp() override {
        Start(R"(
- {name: Rules, components: [HookPlayer, FirefighterGame: {burningArea: $shed, maxDamage: 100.5}]}
- name: Shed
  id: shed
  components: [BurningArea, BurningObject: {startFire: 30, burnSpreadInterval: 0.1, target: {model: [box: 1]}}]
  children:
    - name: Fire
      repeat: {count: 3}
      components: [ParticleEffect: {emissionRate: 30, playOnEnable: false}, BoxCollider, Fire: {damagePerFrame: 100}]
)");
        Frames();
        rules = Get<FirefighterGame>("Rules");
        rules->StartGame();
    }

    // Fetched in SetUp once the scene exists, so tests find the game already under way.
    Ref<FirefighterGame> rules;
};

TEST_F(Blaze, SpreadsToTheLastFireButNeverRelightsOneThatIsOut) {
    EXPECT_FALSE(Get<Fire>("Fire 3")->IsBurning());
    Get<Fire>("Fire 1")->Extinguish();
    Wait(4);
    EXPECT_TRUE(Get<Fire>("Fire 3")->IsBurning());
    EXPECT_FALSE(Get<Fire>("Fire 1")->IsBurning());
    // One of the three fires is out, and progress counts it even though the blaze has spread
    // meanwhile.
    EXPECT_FLOAT_EQ(rules->Progress(), 1 / 3.0f);
}

TEST_F(Blaze, AHeldKeyFadesEveryFireUntilAllAreOut) {
    game->Key(KeyCode::Space, true);
    Wait(0.1);
    // The fires must still be burning after 0.1 seconds, which shows that the water fades them and
    // does not put them out at once.
    EXPECT_TRUE(rules->InProgress());
    Wait(0.6);
    EXPECT_FALSE(rules->InProgress());
    EXPECT_EQ(rules->Damage(), 0);
    EXPECT_THAT(Fire::FireList(), IsEmpty());
}

TEST_F(Blaze, IsLostAtTheWholePartOfTheMaximumButNotWhileTimeStandsStill) {
    // The maximum of 100.5 counts as 100, so 99.9 is just short of defeat. Ten frames at time
    // scale 0 add nothing, and the first frame of running time is enough to lose.
    rules->SetDamage(99.9f);
    Time::SetScale(0);
    Frames(10);
    EXPECT_TRUE(rules->InProgress());
    Time::SetScale(1);
    Frames();
    EXPECT_FALSE(rules->InProgress());
}

using WaterLine = GameTest;

TEST_F(WaterLine, ReopenedWhileFadingOutStaysHiddenUntilTheWaterShows) {
    Start(R"(
- name: Nozzle
  components:
    - Hose:
        firePoint: $mouth
        target: $target
        curvedLine: $line
        firstHalfMidPoint: $first
        midPoint: $middle
        secondHalfMidPoint: $second
        hitEffect: $splash
        flashEffect: $mouth
        holdDuration: 0.5
        dissolveSpeed: 1
  children: [{name: Mouth, id: mouth}]
- name: Water
  id: line
  components: [CurvedLine: {controlPoints: [$mouth, $first, $middle, $second, $target], materials: [{_Dissolve: 0}]}]
  children: [{name: First, id: first}, {name: Middle, id: middle}, {name: Second, id: second}, {name: Target, id: target}]
- {name: Splash, id: splash}
)");
    Frames();
    const Ref<Hose> hose = Get<Hose>("Nozzle");
    const Ref<Material> line = Get<CurvedLine>("Water")->OwnMaterial();
    hose->StopFlowing();
    Wait(0.3);
    // The test means something only if the line is caught partly faded, so both bounds are
    // asserted before the water is turned on again.
    ASSERT_GT(line->GetFloat(Hose::DISSOLVE), 0.1f) << "fading out";
    ASSERT_LT(line->GetFloat(Hose::DISSOLVE), 0.9f) << "fading out";
    hose->StartFlowing();
    float shown = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Frames();
        // A dissolve of 1 hides the line and 0 shows it in full. Keeping the largest visibility
        // over all twenty frames catches even a single frame of the old line.
        shown = std::max(shown, 1 - line->GetFloat(Hose::DISSOLVE));
    }
    EXPECT_EQ(shown, 0) << "the line showed before the water";
}

}  // namespace
