/*
 * Checks single interface components in small scenes written as text, by letting a few frames pass
 * and reading their state, their messages or the problems reported. Where a test runs through
 * several set-ups, it starts a new scene for each, so nothing carries over from the one before.
 */
#include "platform/interface/CanvasGroup.h"
#include "platform/interface/controls/Button.h"
#include "platform/interface/graphics/RadialFill.h"
#include "support/GameTest.h"
#include "support/Near.h"
#include "ui/bubbles/UI_BarController.h"
#include "ui/bubbles/UI_CircleController.h"

namespace {

using Widgets = GameTest;

TEST_F(Widgets, ButtonsBuzzOnceAClickHoweverOftenTheyAreEnabled) {
    Start(R"(
- {template: templates/game/Shell}
- {name: Buzzer, components: [AllButtonsVibrations: {buttons: [$press]}]}
- {name: Haptics, components: [Trigger: {on: {IgniterEventReceive: OnLightHaptic}, do: [ActionDebugMessage: buzz]}]}
- {template: templates/ui/Canvas, children: [{template: templates/ui/Button, name: Press, id: press}]}
)");
    Frames(2);
    // Reading the messages also clears them, so the check at the end sees only what the click
    // caused.
    Said();
    // Ends with the buzzer enabled, after enabling it twice more. If each enabling added a
    // listener without removing the last, one click would buzz several times.
    for (const bool active : {false, true, false, true}) Find("Buzzer")->SetActive(active);
    Get<Button>("Press")->onClick.Raise();
    Frames();
    EXPECT_EQ(Said(), "buzz");
}

TEST_F(Widgets, AMarkerStandsUprightAboveItsParentAndKeepsItsHeading) {
    // The marker is turned 25 degrees about the vertical from its parent.
    const std::pair<Vec3, float> cases[] = {{{0, 90, 0}, 115}, {{0, 40, 70}, NAN}, {{180, 0, 0}, NAN}};
    for (const auto& [turn, heading] : cases) {
        Start(fmt::format(R"(
- name: Body
  position: [1, 2, 3]
  rotation: [{}, {}, {}]
  children: [{{name: Marker, rotation: [0, 25, 0], components: [StayOnTopOfParent: {{offset: [0, 2, 0]}}]}}]
)",
                          turn.x, turn.y, turn.z));
        Frames();
        const Ref<SceneObject> marker = Find("Marker");
        // The offset counts along the world's axes: (1, 2, 3) plus 2 upwards is (1, 4, 3), even
        // with the body upside down.
        EXPECT_THAT(marker->Position(), IsNear({1, 4, 3}));
        EXPECT_THAT(marker->Up(), IsNear(Axis::Up));
        if (!std::isnan(heading)) {
            const float radians = glm::radians(heading);
            EXPECT_THAT(marker->Rotation() * Axis::Forward,
                        IsNear({std::sin(radians), 0, std::cos(radians)}));
        }
    }
}

TEST_F(Widgets, APanelTogglesTheCanvasGroupBesideIt) {
    Start(R"(
- name: Panel
  id: panel
  components:
    - ToggleCanvasGroup
    - Trigger: {do: [ActionMethods: [{target: $panel, call: ToggleCanvasGroup.SetCanvasGroupEnabled, with: false}]]}
)");
    Frames();
    const Ref<CanvasGroup> group = Get<CanvasGroup>("Panel");
    // The scene lists no CanvasGroup, so this one came with ToggleCanvasGroup.
    ASSERT_TRUE(group);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable || group->blocksRaycasts);
    EXPECT_THAT(Problems(), IsEmpty());
}

TEST_F(Widgets, AGaugeTakesItsColourFromTheGradientAtItsFill) {
    // A list of colours stands at even steps; keys may come in any order.
    const std::string gradients[] = {
        R"(["#000000", "#808080", "#FFFFFF"])",
        R"({colorKeys: [{color: "#FFFFFF", time: 1}, {color: "#000000", time: 0.5}]})"};
    // Each fill has one expected grey per gradient. In the second, 0.25 lies before the first key
    // and stays black, while 0.75 is halfway between the keys at 0.5 and 1.
    const std::pair<float, std::array<float, 2>> cases[] = {
        {0, {0, 0}}, {0.25f, {0.25f, 0}}, {0.75f, {0.75f, 0.5f}}, {1, {1, 1}}};
    for (size_t form = 0; form < 2; ++form) {
        // Tweening is off because the colour is read straight after the call, with no frame
        // between.
        Start(fmt::format(R"(
- name: Gauge
  components: [RadialFill, UI_CircleController: {{ColourGradient: {}, b_ShouldTweenColor: false}}])",
                          gradients[form]));
        Frames();
        const auto gauge = Get<UI_CircleController>("Gauge");
        for (const auto& [fill, grey] : cases) {
            gauge->UpdateCircleColorGradient(fill);
            EXPECT_NEAR(Get<RadialFill>("Gauge")->progressColor.r, grey[form], 0.01f)
                << form << " at " << fill;
        }
    }
}

TEST_F(Widgets, AProgressBubbleOutsideACanvasIsReportedAsItIsMade) {
    Start("[{name: Bubble, components: [RadialFill, UI_CircleController, UI_BarController]}]");
    // Both controllers are on the bubble, yet exactly one problem may be reported, and without
    // waiting for a frame.
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("a progress bubble is drawn only inside a canvas")));
}

}  // namespace
