#include "platform/interface/controls/Button.h"
#include "support/GameTest.h"
#include "support/Near.h"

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
    Said();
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
        EXPECT_THAT(marker->Position(), IsNear({1, 4, 3}));
        EXPECT_THAT(marker->Up(), IsNear(Axis::Up));
        if (!std::isnan(heading)) {
            const float radians = glm::radians(heading);
            EXPECT_THAT(marker->Rotation() * Axis::Forward,
                        IsNear({std::sin(radians), 0, std::cos(radians)}));
        }
    }
}

}  // namespace
