/*
 * Drives the minigames built around a gauge with touches, waits and text commands, and checks the
 * slider, the animation and the outcome. The fixture puts everything on one object, so a component
 * can refer to its slider, animator and action lists by a single id. The lists log yes or no, and
 * reading the log empties it, so each check sees only what happened since the last.
 */
#include "minigames/bloodsample/VaccineController.h"
#include "minigames/cpr/CPR_SliderController.h"
#include "platform/core/Time.h"
#include "platform/render/renderers/Renderer.h"
#include "support/GameTest.h"

namespace {

const Vec2 Anywhere{0.5f, 0.5f};

class Gauges : public GameTest {
protected:
    /// An object "Gauge" with a slider, these components, and the lists `$yes` and `$no`, which say so.
    void StartGauge(std::string_view components) {
        // Doubled braces come out as single ones, while braces inside the components are left
        // alone because an argument is not formatted again. The components must start on a new
        // line and be indented like the entries above them.
        Start(fmt::format(R"(
  - name: Gauge
    id: gauge
    components:
      - Slider
      - Actions: {{id: yes, actionsList: [ActionDebugMessage: yes]}}
      - Actions: {{id: no, actionsList: [ActionDebugMessage: no]}}{})",
                          components));
        Frames();
    }

    void StartSyringe(std::string_view window) {
        // The text is formatted here first and then passed on as an argument. The window is one
        // more property of the controller, or empty to keep its defaults.
        StartGauge(fmt::format(R"(
      - Animator: {{controller: {{states: [{{name: Blood_Draw, clip: {{length: 2, frameRate: 20}}}}]}}}}
      - VaccineController:
          _syringe: $gauge
          onGameWin: [{{target: $yes, call: Actions.Execute}}]
          onGameLose: [{{target: $no, call: Actions.Execute}}]
          {})",
                               window));
    }

    // Looked up at each call, since some tests build the scene several times.
    static Ref<Slider> Bar() { return Get<Slider>("Gauge"); }
    static float Played() { return Get<Animator>("Gauge")->CurrentState().normalizedTime; }
};

}  // namespace

TEST_F(Gauges, ATapInTheUpperHalfIsCorrectAndBlocksTheNextForAMoment) {
    StartGauge(R"(
      - CPR_SliderController:
          m_target: $gauge
          onTapCorrect: [{target: $yes, call: Actions.Execute}]
          onTapIncorrect: [{target: $no, call: Actions.Execute}])");
    const auto pressAt = [&](float value) {
        Bar()->SetValue(value);
        game->Down(Anywhere);
        // The bar moves by itself during the frame of the touch, so the value is set again before
        // the release.
        Bar()->SetValue(value);
        game->Up();
        return Said();
    };
    EXPECT_EQ(pressAt(0.49f), "no no") << "each frame of a touch counts";
    // Half is already correct. The hit blocks the release frame as well, so a single yes is heard
    // and not two.
    EXPECT_EQ(pressAt(0.5f), "yes");
    Wait(0.3);
    EXPECT_EQ(pressAt(1), "");
    Wait(0.2);
    Get<CPR_SliderController>("Gauge")->PauseTween();
    EXPECT_EQ(pressAt(1), "");
    // The call toggles, so this one resumes the bar. The hit that follows shows that the press
    // before it was ignored because of the pause and not because of the block.
    Get<CPR_SliderController>("Gauge")->PauseTween();
    EXPECT_EQ(pressAt(1), "yes");
}

TEST_F(Gauges, TheTotalEasesToItsRatioAndSurvivesADivisorOfZero) {
    // With a divisor of 0, one done fills the bar and none done leaves it empty, so neither
    // infinity nor a NaN reaches the slider.
    const std::tuple<int, int, float> cases[] = {{1, 4, 0.25f}, {1, 0, 1}, {0, 0, 0}};
    for (const auto& [done, needed, shown] : cases) {
        StartGauge(fmt::format(R"(
      - LocalVariables: {{references: [{{name: a, type: Number, value: {}}}, {{name: b, type: Number, value: {}}}]}}
      - CPR_SliderTotalHelper:
          {{targetSlider: $gauge, dividend: {{local: a, on: $gauge}}, divisor: {{local: b, on: $gauge}}}})",
                               done, needed));
        Ask("call Gauge CPR_SliderTotalHelper.SetValueToSlider 0.6");
        Wait(0.2);
        // The second call comes while the bar is still on its way and must end on the same ratio.
        Ask("call Gauge CPR_SliderTotalHelper.SetValueToSlider");
        Wait(0.6);
        EXPECT_EQ(Bar()->GetValue(), shown) << done << '/' << needed;
    }
}

TEST_F(Gauges, TheKickFollowsTheGaugeAndPlaysOutOnceItIsFull) {
    StartGauge(R"(
      - Animator: {controller: {states: [{name: Kick, clip: {length: 1}}]}}
      - PoliceKick_SliderController:
          _animator: $gauge
          minAndMaxClickValue: [0.3, 0.3]
          OnBarCompletelyFilled: [{target: $yes, call: Actions.Execute}])");
    game->Tap(Anywhere);
    game->Tap(Anywhere);
    Frames(6);
    EXPECT_NEAR(Bar()->GetValue(), 0.3, 0.001) << "the second tap came too soon";
    EXPECT_NEAR(Played(), 0.1, 0.001);
    Wait(1);
    // The bar sinks when it is left alone, in this second from 0.3 to about 0.154.
    EXPECT_NEAR(Bar()->GetValue(), 0.3 - 0.45 * 0.65 / 2, 0.01);

    // From 0.154 it takes at least three steps of 0.3 to fill the bar. Five taps leave room for
    // the sinking in between, and the taps after the bar is full must not report it again.
    for (int tap = 0; tap < 5; ++tap) {
        game->Tap(Anywhere);
        Wait(0.2);
    }
    EXPECT_EQ(Said(), "yes");
    EXPECT_EQ(Bar()->GetValue(), 1);
    EXPECT_GT(Played(), 0.7);
}

TEST_F(Gauges, OneWithoutItsAnimatorSwitchesItselfOff) {
    StartGauge("\n      - PoliceKick_SliderController\n      - VaccineController");
    game->Tap(Anywhere);
    const auto missing = HasSubstr("! Missing animator Reference !");
    // Each of the two components complains once, and the tap adds no further message.
    EXPECT_THAT(Problems(), ElementsAre(missing, missing));
}

TEST_F(Gauges, TheDrawPausesWithoutAFingerAndIsWonOnReachingTheWindow) {
    StartSyringe("");
    game->Down(Anywhere);
    Wait(0.5);
    game->Up();
    const float paused = Played();
    Wait(3);
    EXPECT_EQ(Played(), paused);
    EXPECT_EQ(Said(), "");

    game->Down(Anywhere);
    Wait(5);
    EXPECT_EQ(Said(), "yes");
    // The clip has 2 * 20 = 40 frames, so the played share times 40 is the frame. The draw stops
    // at about 25, where the window begins.
    EXPECT_NEAR(Played() * 40, 25, 0.3);
}

TEST_F(Gauges, TheDrawIsLostPastItsWindowAndNeverReachesOneTooFarOn) {
    // With the upper bound lowered to 25, the frame that wins by default is already lost. With the
    // lower bound raised to 33, twenty seconds of holding bring no outcome at all.
    const std::pair<const char*, const char*> cases[] = {{"maxWinframe: 25", "no"}, {"minWinframe: 33", ""}};
    for (const auto& [window, outcome] : cases) {
        StartSyringe(window);
        game->Down(Anywhere);
        Wait(20);
        EXPECT_EQ(Said(), outcome) << window;
    }
}

TEST_F(Gauges, AJerkSloshesTheVialALittleAndAStillFrameLeavesItAlone) {
    StartGauge("\n      - MeshRenderer: [{sphere: 1}]\n      - Wobble");
    const auto slosh = [] { return Get<Renderer>("Gauge")->OwnMaterial()->GetFloat("_WobbleX"); };
    Find("Gauge")->SetPosition({2, 0, 0});
    Frames(16);
    const float first = slosh();
    // A jump of two units still gives a swing of at most 0.03, which has faded to about 0.023 by
    // now.
    EXPECT_NEAR(first, -0.03 * std::exp(-0.25) * std::sin(5 * Time::Now()), 0.001);

    Time::SetScale(0);
    Frames(5);
    // The frames have no length while time stands still, and the value must stay exactly the same.
    EXPECT_EQ(slosh(), first);
    Time::SetScale(1);
    Wait(8);
    EXPECT_NEAR(slosh(), 0, 0.0001);
}
