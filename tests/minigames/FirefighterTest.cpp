#include "minigames/firefighter/BurningArea.h"
#include "minigames/firefighter/FirefighterGame.h"
#include "platform/core/Time.h"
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

    Ref<FirefighterGame> rules;
};

TEST_F(Blaze, SpreadsToTheLastFireButNeverRelightsOneThatIsOut) {
    EXPECT_FALSE(Get<Fire>("Fire 3")->IsBurning());
    Get<Fire>("Fire 1")->Extinguish();
    Wait(4);
    EXPECT_TRUE(Get<Fire>("Fire 3")->IsBurning());
    EXPECT_FALSE(Get<Fire>("Fire 1")->IsBurning());
    EXPECT_FLOAT_EQ(rules->Progress(), 1 / 3.0f);
}

TEST_F(Blaze, AHeldKeyFadesEveryFireUntilAllAreOut) {
    game->Key(KeyCode::Space, true);
    Wait(0.1);
    EXPECT_TRUE(rules->InProgress());
    Wait(0.6);
    EXPECT_FALSE(rules->InProgress());
    EXPECT_EQ(rules->Damage(), 0);
    EXPECT_THAT(Fire::FireList(), IsEmpty());
}

TEST_F(Blaze, IsLostAtTheWholePartOfTheMaximumButNotWhileTimeStandsStill) {
    rules->SetDamage(99.9f);
    Time::SetScale(0);
    Frames(10);
    EXPECT_TRUE(rules->InProgress());
    Time::SetScale(1);
    Frames();
    EXPECT_FALSE(rules->InProgress());
}

}  // namespace
