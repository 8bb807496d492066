/*
 * Drives the controls through pointer, key and spoken commands such as "tap Button", and checks
 * the events they raise and the state they show. Show puts the objects on a 540 by 960 canvas, so
 * At takes plain pixels. Hear notes the raises of an event and Heard returns and clears the notes,
 * which lets a test check one gesture after another.
 */
#include "InterfaceFixture.h"
#include "platform/input/Input.h"
#include "platform/interface/CanvasGroup.h"
#include "platform/interface/controls/Dropdown.h"
#include "platform/interface/controls/FloatingStick.h"
#include "platform/interface/controls/Slider.h"
#include "platform/interface/controls/Toggle.h"
#include "platform/interface/events/PointerEvents.h"
#include "platform/interface/events/SwipeDetector.h"
#include "platform/interface/graphics/Effects.h"

class Controls : public InterfaceFixture {
protected:
    /// Notes each raise of the event in `heard`.
    template <class... Args>
    void Hear(Event<Args...>& event, std::string word) {
        // The callback has no owner and captures the fixture, so the event must not be raised
        // after the fixture is gone. The arguments of the event are ignored.
        event.Add(Callback<Args...>::Unowned([this, word] { heard += word + ' '; }));
    }
    std::string Heard() { return std::exchange(heard, ""); }

private:
    std::string heard;
};

TEST_F(Controls, AButtonSinksAndClicksOnlyWhenReleasedOnIt) {
    Show("  - {template: templates/ui/Button, with: {text: GO}, components: [CanvasGroup]}");
    Hear(Get<Button>("Button")->onClick, "click");
    game->Down(At(270, 480));
    EXPECT_GT(Get<Shadow>("Button")->sink, 0.5f);
    game->Up();
    Wait(0.2);
    EXPECT_EQ(Get<Shadow>("Button")->sink, 0);
    EXPECT_EQ(Heard(), "click ");
    game->Key(KeyCode::Return, true);
    EXPECT_EQ(Heard(), "click ");

    // Three ways not to click: releasing away from the button, losing focus while it is held, and
    // tapping it when its group is not interactable.
    Stroke(At(270, 480), At(270, 100));
    game->Down(At(270, 480));
    Ask("focus off");
    Ask("focus on");
    game->Up();
    Frames();
    Get<CanvasGroup>("Button")->interactable = false;
    Ask("tap Button");
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Ask("buttons"), "[]");
}

TEST_F(Controls, WhatIsInFrontTakesThePointer) {
    Show(R"(
  - {template: templates/ui/Button}
  - {name: Cover, components: [Image: {color: "#0000"}, CanvasGroup]})");
    // The cover is fully transparent and still takes the pointer; blocksRaycasts decides this, not
    // visibility.
    Hear(Get<Button>("Button")->onClick, "click");
    Ask("tap Button");
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Ask("buttons"), "[]");
    Get<CanvasGroup>("Cover")->blocksRaycasts = false;
    EXPECT_EQ(Ask("buttons"), R"([{"path":"Canvas/Button","screen":[0.5,0.5]}])");

    // A second finger works while the first rests elsewhere.
    game->Down(At(10, 10));
    Input::ReportFinger(1, {270, 480}, true);
    Input::ReportFinger(1, {270, 480}, false);
    Frames(2);
    EXPECT_EQ(Heard(), "click ");
}

TEST_F(Controls, AWorldCanvasIsHitThroughTheCamera) {
    Start(R"(
- {name: Camera, position: [0, 0, -10], components: [Camera]}
- name: Sign
  position: [1, 2, 0]
  rotation: [0, 30, 0]
  scale: 0.005
  rect: [300, 100]
  components: [Canvas: {renderMode: WorldSpace}]
  children: [{template: templates/ui/Button}])");
    Hear(Get<Button>("Button")->onClick, "click");
    // The middle of the screen looks along the camera's axis at x = 0, y = 0, while the sign
    // stands at (1, 2, 0), so this tap misses.
    game->Tap({0.5f, 0.5f});
    EXPECT_EQ(Heard(), "");
    Ask("tap Button");
    EXPECT_EQ(Heard(), "click ");
}

TEST_F(Controls, DraggingAListScrollsItWithinItsEndsAndClicksNothing) {
    Show(R"(
  - template: templates/ui/ScrollList
    rect: [300, 208]
    with: {spacing: 0, rows: [{template: templates/ui/Button, name: Row, rect: {height: 100}, repeat: {count: 5}}]})");
    Hear(Get<Button>("Row 1")->onClick, "first");
    Hear(Get<Button>("Row 5")->onClick, "last");
    // Five rows of 100 make 500 units in a view of 208, so Row 5 starts outside it and cannot be
    // tapped.
    Ask("tap 'Row 5'");
    // Begins on Row 1, but becomes a drag and so clicks nothing. The finger moves 60 pixels, and
    // the list glides on through the remaining part of 500 - 208 = 292 until its bottom meets that
    // of the view.
    Stroke(At(270, 500), At(270, 560));
    EXPECT_EQ(Heard(), "");
    Wait(3);
    EXPECT_EQ(Box("Content")[1], Box("View")[1]);
    Ask("tap 'Row 5'");
    EXPECT_EQ(Heard(), "last ");
    Input::ReportScroll(50);
    Frames();
    EXPECT_EQ(Box("Content")[3], Box("View")[3]);
}

TEST_F(Controls, DragAndDropReachBothObjects) {
    Show(R"(
  - {name: Tile, rect: [80, 80], components: [Image, PointerEvents]}
  - name: Slot
    id: slot
    rect: {anchor: top, size: 80}
    components: [Image, PointerEvents: {onDrop: [{target: $slot, call: Image.radius, with: 9}]}])");
    PointerEvents& tile = *Get<PointerEvents>("Tile");
    Hear(tile.onBeginDrag, "begin");
    Hear(tile.onDrag, "drag");
    Hear(tile.onEndDrag, "end");
    Hear(tile.onClick, "click");
    Hear(Get<PointerEvents>("Slot")->onEnter, "enter");
    // Three pixels still count as a click. The next stroke ends at y = 930, inside the slot at 880
    // to 960, and the drop sets the slot's radius through its listener.
    Stroke(At(270, 480), At(273, 480));
    EXPECT_EQ(Heard(), "click ");
    Stroke(At(270, 480), At(270, 930));
    EXPECT_EQ(Heard(), "enter begin drag end ");
    EXPECT_EQ(Get<Image>("Slot")->radius, 9);
}

TEST_F(Controls, OneToggleOfAGroupStaysOn) {
    Show(R"(
  - {name: Group, id: group, components: [ToggleGroup]}
  - {template: templates/ui/Toggle, name: A, with: {group: $group, isOn: true}, rect: left}
  - {template: templates/ui/Toggle, name: B, with: {group: $group}, rect: right})");
    Hear(Get<Toggle>("A")->onValueChanged, "A");
    Hear(Get<Toggle>("B")->onValueChanged, "B");
    Ask("tap B");
    Ask("tap B");
    // The first tap turns A off before B goes on. The second changes nothing, since the group
    // keeps one toggle on.
    EXPECT_EQ(Heard(), "A B ");
    EXPECT_FALSE(Get<Toggle>("A")->IsOn());
    EXPECT_EQ(Get<Image>("A/Mark")->tint.a, 0);
    EXPECT_EQ(Get<Image>("B/Mark")->tint.a, 1);
}

TEST_F(Controls, ASliderFollowsTheFingerAndShowsItsValue) {
    Show("  - {template: templates/ui/Bar, rect: [409, 40], with: {max: 8}}");
    const Ref<Slider> slider = Get<Slider>("Bar");
    // The bar ignores fingers until all three of these are set.
    slider->interactable = slider->wholeNumbers = slider->targetGraphic->raycastTarget = true;
    Stroke(At(100, 480), At(365, 300));
    // x = 365 is about 5.9 of 8 along the bar, which rounds to 6. The finger has left the bar's
    // height by then and is still followed.
    EXPECT_EQ(slider->GetValue(), 6);
    EXPECT_EQ(Box("Fill")[2], 370);
    slider->SetValue(99);
    EXPECT_EQ(slider->GetValue(), 8);
}

TEST_F(Controls, ADropdownOpensOverLaterObjectsAndCloses) {
    Show(R"(
  - {template: templates/ui/Dropdown, with: {options: [Fire, Police]}}
  - {template: templates/ui/Panel, rect: {anchor: bottom-edge, height: 440}})");
    Hear(Get<Dropdown>("Dropdown")->onValueChanged, "changed");
    Ask("tap Dropdown");
    // While open, the list shows both options beside the caption. The panel comes later and would
    // otherwise cover them.
    EXPECT_EQ(Ask("texts"), R"(["Fire","Fire","Police"])");
    Ask("tap Police");
    EXPECT_EQ(Ask("texts"), R"(["Police"])");
    Ask("tap Dropdown");
    // A tap outside closes the list without a choice, so "changed" is heard just once.
    game->Tap(At(5, 900));
    EXPECT_EQ(Ask("texts"), R"(["Police"])");
    EXPECT_EQ(Heard(), "changed ");
}

TEST_F(Controls, AFloatingStickStartsUnderTheFinger) {
    Show(R"(
  - name: Pad
    components: [Image, FloatingStick: {background: $stick, handle: $stick/Knob}]
    children: [{template: templates/ui/Stick, id: stick, rect: [200, 200]}])");
    const Ref<FloatingStick> stick = Get<FloatingStick>("Pad");
    game->Down(At(100, 700));
    game->Move(At(150, 700));
    // The stick is 200 wide, so 50 pixels from where the finger went down are half of its radius
    // of 100. The 600 pixels below are held at -1.
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-3f);
    game->Move(At(100, 100));
    EXPECT_NEAR(stick->Vertical(), -1, 1e-3f);
    game->Up();
    EXPECT_EQ(stick->Direction(), Vec2(0));
    EXPECT_FALSE(Find("Stick")->IsActive());
}

TEST_F(Controls, OnlyAQuickLongStrokeTheRightWayIsASwipe) {
    Show("  - {template: templates/ui/Button, components: [SwipeDetector: {direction: Left}]}");
    Hear(Get<SwipeDetector>("Button")->onSwipe, "swipe");
    // None of these count: to the right, 20 pixels short, more upward than left, level with the
    // button, and begun a second before it moves. The last stroke drifts up by 50 and is still a
    // swipe to the left.
    Stroke(At(100, 200), At(400, 200));
    Stroke(At(400, 200), At(380, 200));
    Stroke(At(400, 200), At(300, 400));
    Stroke(At(400, 480), At(100, 480));
    game->Down(At(400, 200));
    Wait(1);
    Stroke(At(400, 200), At(100, 200));
    EXPECT_EQ(Heard(), "");
    Stroke(At(400, 200), At(100, 250));
    EXPECT_EQ(Heard(), "swipe ");
}
