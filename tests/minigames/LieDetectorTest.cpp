/*
 * Checks the lie detector's needle, its scrolling paper and the marks for lies, each on the same
 * small machine. The fixture builds the scene in its constructor, so the tests begin with
 * everything in place and only raise events, call methods and wait.
 */
#include "minigames/liedetector/LD_LiePoolManager.h"
#include "minigames/liedetector/LieDetectorController.h"
#include "support/GameTest.h"

using namespace Game::Scripts::LieDetect;

namespace {

class Polygraph : public GameTest {
protected:
    Polygraph() {
        Start(R"(
  - name: Machine
    id: machine
    components:
      - Slider
      - CPR_SliderController: {m_target: $machine}
      - LieDetectorController:
          sliderController: $machine
          _idleState: {yAngleMin: 1, yAngleMax: 5, timeScale: 2}
          _lieCaughtState: {yAngleMin: 40, yAngleMax: 60, timeScale: 9}
      - LD_LiePoolManager: {_liesUITextPool: $marks/*}
    children:
      - {name: Needle, components: [NeedleController: {_seedValue: 0.3}]}
      - {name: Paper, components: [MeshRenderer: [{quad: 1}], ScrollingPaperController]}
      - {name: Marks, id: marks, children: [{name: Lie, active: false, components: [Text], repeat: {count: 3}}]})");
    }

    static float Angle() { return Find("Needle")->LocalEulerAngles().y; }
};

}  // namespace

TEST_F(Polygraph, TheNeedleSwingsWildlyUntilTheFirstReturnFallsDue) {
    const Event<>& correct = Get<CPR_SliderController>("Machine")->onTapCorrect;
    Wait(0.5);
    // The tolerances restate the ranges from the scene: 3 within 2 is the idle 1 to 5, and 50
    // within 10 is the caught 40 to 60.
    EXPECT_NEAR(Angle(), 3, 2);
    correct.Raise();
    Wait(0.5);
    EXPECT_NEAR(Angle(), 50, 10);
    // The second hit does not put off the return planned by the first. That return falls due
    // between 0.5 and 1.1 seconds after the first hit, so the needle is idle again here.
    correct.Raise();
    Wait(0.6);
    EXPECT_NEAR(Angle(), 3, 2);

    const float last = Angle();
    Get<LieDetectorController>("Machine")->StopLieDetector();
    Wait(1);
    EXPECT_EQ(Angle(), last);
}

TEST_F(Polygraph, ThePaperWrapsAndStopsWhenToggled) {
    const auto offset = [] { return Get<Renderer>("Paper")->GetPropertyBlock().GetVector("_MainTex_ST").w; };
    // The paper is toggled after each reading. It stands still through the second wait and then
    // runs on from where it stopped, not from the start.
    for (const float expected : {0.25f, 0.25f, 0.5f}) {
        Wait(1.25);
        EXPECT_NEAR(offset(), expected, 0.02);
        Get<ScrollingPaperController>("Paper")->ToggleScrolling();
    }
}

TEST_F(Polygraph, MarksShowInTurnAndAnEmptyPoolShowsNothing) {
    const auto pools = Get<LD_LiePoolManager>("Machine");
    // No pool is set for misses, so this call has to pass without effect.
    pools->SpawnMiss();
    // The pool holds three marks, so the fourth lie takes the first one again. Each mark is hidden
    // after its check, so finding it active proves that this call showed it.
    for (const int expected : {0, 1, 2, 0}) {
        pools->SpawnLie();
        const Ref<SceneObject> mark = Find("Marks")->Child(expected);
        EXPECT_TRUE(mark->IsActive()) << expected;
        mark->SetActive(false);
    }
}
