/*
 * Sweeps a slider from 0 to 1 across three zones and checks what the player sees and what a tap
 * does. The fixture builds the whole scene from text, and its helpers read the value and the label
 * back by object name. The sweep test lets the game run to one chosen value after another, so its
 * checks must stand in rising order.
 */
#include "minigames/timing/BarTweenHelper.h"
#include "minigames/timing/SliderImagesManager.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/controls/Slider.h"
#include "platform/interface/graphics/Image.h"
#include "platform/interface/graphics/Text.h"
#include "support/GameTest.h"

namespace {

/// A bar 600 wide that takes 10 s from end to end, with a gap from 0.5 to 0.55 and a last zone without an
/// icon.
class TimingBar : public GameTest {
protected:
    void SetUp() override {
        Start(R"(
- {template: templates/Managers}
- template: templates/ui/Canvas
  children:
    - name: Row
      id: row
      rect: [600, 52]
      components: [HorizontalLayout, SliderImagesManager: {sourceSectionTemplate: templates/levels/rescue/Segment}]
    - {template: templates/ui/Label, id: chance, name: Chance}
    - {template: templates/ui/Label, id: picked, name: Picked}
    - name: Bar
      rect: [600, 52]
      components:
        - Slider: {interactable: false}
        - Actions: {id: said, actionsList: [ActionDebugMessage: clicked]}
        - BarTweenHelper:
            sliderManager: $row
            currentValueText: $chance
            localizationTagId: rescue.chance
            tweenTime: 10
            onClick: [{target: $said, call: Actions.Execute}]
            zones:
              - repeat: {each: [{min: 0, max: 0.5, text: A, icon: sprites/Icons/close}, {min: 0.55, max: 0.8, text: B, icon: sprites/Icons/check}, {min: 0.8, max: 1, text: C, icon: null}]}
                min: =item.min
                max: =item.max
                textToDisplay: =item.text
                iconSprite: =item.icon
                onInteract: [{target: $picked, call: Text.text, with: =item.text}]
)");
        Frames();
    }

    static Ref<BarTweenHelper> Bar() { return Get<BarTweenHelper>("Bar"); }
    static float Value() { return Get<Slider>("Bar")->GetValue(); }
    static std::string Shown() { return Get<Text>("Chance")->text; }

    // Stops once the value is reached or passed, so the real value may lie a little above it. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void AwaitValue(float value) {
        ASSERT_TRUE(game->WaitUntil([&] { return Value() >= value; }));
    }
};

}  // namespace

TEST_F(TimingBar, MakesASegmentForEachZoneByItsShare) {
    const auto segments = Find("Row")->Children();
    ASSERT_EQ(segments.size(), 3);
    // Each zone's share of the 600: 0.5 gives 300, 0.25 gives 150 and 0.2 gives 120. The gap of
    // 0.05 gets no segment, so the widths add up to 570.
    const float widths[] = {300, 150, 120};
    for (size_t i = 0; i < segments.size(); ++i) {
        EXPECT_NEAR(segments[i]->Get<RectTransform>()->Size().x, widths[i], 0.01) << i;
        EXPECT_EQ(segments[i]->GetInChildren<Text>()->text, Bar()->zones[i].textToDisplay);
    }
    EXPECT_EQ(segments[0]->Find("Icon")->Get<Image>()->color.a, 1);
    EXPECT_EQ(segments[2]->Find("Icon")->Get<Image>()->color.a, 0) << "a zone without an icon";
}

TEST_F(TimingBar, AGapKeepsTheLastZoneAndTheTapGoesToTheZoneOnly) {
    AwaitValue(0.1f);
    EXPECT_EQ(Shown(), "Aim: A");
    // 0.52 lies past the end of A at 0.5 and before the start of B at 0.55, so the label keeps A
    // although A no longer counts as inside.
    AwaitValue(0.52f);
    EXPECT_EQ(Shown(), "Aim: A") << "in the gap";
    EXPECT_FALSE(Bar()->zones[0].inside);
    AwaitValue(0.6f);
    EXPECT_EQ(Shown(), "Aim: B");
    // 0.8 is both the end of B and the start of C, and C takes it. The upper bound lies outside a
    // zone, which is why 1 is not within C either.
    AwaitValue(0.8f);
    EXPECT_EQ(Shown(), "Aim: C");
    EXPECT_FALSE(Bar()->zones[2].IsWithin(1)) << "the top of the sweep is in no zone";
    Said();

    Bar()->InvokeInteractEvent();
    EXPECT_EQ(Get<Text>("Picked")->text, "C");
    EXPECT_EQ(Said(), "clicked");
    // At 10 s a sweep, the half second below would add 0.05 if the tap had not stopped the bar.
    const float stopped = Value();
    Wait(0.5);
    EXPECT_EQ(Value(), stopped);
    EXPECT_EQ(Shown(), "Aim: C");
}
