/*
 * Runs text, image and canvas actions against a small Hud and compares what the scene answers
 * afterwards. The constructor writes the content files and `stage`, from which each case builds a
 * scene of its own, so N is 3 again even after a case that added to it. The fade test has to look
 * at values midway, so it uses Begin and Wait instead of running its list to the end.
 */
#include "actions/LeafTest.h"
#include "platform/interface/CanvasGroup.h"
#include "platform/interface/events/EventSystem.h"
#include "platform/interface/graphics/Effects.h"

namespace {

class InterfaceActions : public LeafTest {
protected:
    InterfaceActions() {
        Write(GlobalsPath, DefiningGlobals("{name: N, type: Number, value: 3}"));
        Write("sprites/Dot", "Sprite: {svg: '<circle r=\"9\"/>'}");
        stage = R"(
- {template: templates/Managers}
- name: Hud
  id: hud
  components: [Canvas, CanvasGroup]
  children:
    - {name: Label, id: label, components: [Text: {text: "Day {0}"}]}
    - {name: Bar, id: bar, components: [Image, Shadow]})";
    }
};

TEST_F(InterfaceActions, WriteTextsAndImages) {
    const std::string text = "get Label Text.text";
    // Run twice with an addition between: the first run turns "Day {0}" into "Day 3" and uses up
    // the placeholder, so the second, with N at 4, finds nothing to fill in.
    const std::string format = "ActionFormatIntoText: {text: $label, variable: {global: N}}";
    Try({{"ActionChangeStyledText: {text: $label, content: '{0:00}', variable: {global: N}}", text,
          R"("03")"},
         {"ActionChangeText: {text: $label, content: '{0:00}', variable: {global: N}}", text, R"("3")"},
         {"ActionChangeStyledText: {text: $label, content: '<{0}>'}", text, R"("<>")"},
         {format + ", ActionVariableAdd: {variable: {global: N}}, " + format, text, R"("Day 3")"},
         {"ActionSetLocalizedTextWithTag: {_targetText: $label, _targetKey: common.level, variable: {global: "
          "N}}",
          text, R"("Level 3")"},
         {"ActionImageSprite: {image: $bar, sprite: sprites/Dot}", "get Bar Image.sprite",
          R"("sprites/Dot")"},
         {"ActionChangeFontSize: {text: $label, size: 30.9}", "get Label Text.fontSize", "30"},
         {"ActionSetImageFillAmount: {image: $bar, amount: 0.25}", "get Bar Image.fillAmount", "0.25"},
         {"ActionGraphicColor: {graphic: $bar, color: [1, 0, 0]}", "get Bar Image.color", "[1,0,0,1]"}});

    Perform("ActionFocusOnElement: {uiTarget: $bar}");
    EXPECT_EQ(EventSystem::Current()->selected, Find("Bar"));
}

TEST_F(InterfaceActions, FadesRunWhileTheGameIsPaused) {
    Begin(R"(ActionTimescale: 0, ActionCanvasGroup: {canvasGroup: $hud},
             ActionShadowColor: {graphic: $bar, darknessPercent: 0.5, duration: 1})");
    EXPECT_FALSE(Get<CanvasGroup>("Hud")->blocksRaycasts);
    Wait(0.25);
    EXPECT_NEAR(Get<CanvasGroup>("Hud")->alpha, 0.5f, 0.01f);
    // 0.25 + 1.4 = 1.65 s, enough for the shadow's one second after a group fade that was half
    // done at 0.25 s.
    Wait(1.4);
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(Get<CanvasGroup>("Hud")->alpha, 0);
    EXPECT_EQ(Get<Shadow>("Bar")->EffectColor(), (Color{0.5f, 0.5f, 0.5f}));
}

}  // namespace
