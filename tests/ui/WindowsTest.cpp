/*
 * Checks windows, popups, pooled bubbles and timers by reading what is shown, said or stored at
 * chosen moments. Begin starts a scene and clears the messages so far, so a later Said gives only
 * what the test caused. Waits often stand just before and just after the moment at which something
 * is due; if an animation, delay or gap changes its length, both sides have to move with it.
 */
#include "platform/core/Time.h"
#include "platform/interface/graphics/Effects.h"
#include "platform/interface/graphics/Image.h"
#include "platform/storage/Preferences.h"
#include "support/PlayTest.h"
#include "ui/bubbles/WindowCircularBars.h"
#include "ui/popup/WindowPopup.h"
#include "ui/windows/WindowManager.h"

using namespace Plexmoor::UI;

namespace {

class Windows : public PlayTest {
protected:
    // The objects are appended to a list as text, so they must begin with a line break and "- " in
    // the first column.
    void Begin(const std::string& objects = "") {
        Start("\n- {template: templates/game/Shell}\n- {position: [0, 0, -9], components: [Camera]}" +
              objects);
        Frames(5);
        Said();
    }

    static PopupData Titled(const char* title, int priority = 0) {
        PopupData data(title, "");
        data.priority = priority;
        return data;
    }
};

TEST_F(Windows, AreKnownByExactTypeAndReportTheEndOfTheirAnimation) {
    Begin(R"(
- {name: a, id: a, active: false, components: [WindowBaseAnimated: {windowPanel: $a}]}
- {name: b, components: [WindowBaseAnimated: {windowPanel: $a}]}
)");
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("b (WindowBaseAnimated) is a second window")));
    // The base type's name finds nothing, although the window that exists derives from it.
    EXPECT_FALSE(WindowManager::Open("WindowBase"));
    const Ref<WindowBase> window = WindowManager::GetWindow("WindowBaseAnimated");
    const auto say = Callback<>::Unowned([] { Log::Info("done"); });
    window->SetOnComplete(say);
    WindowManager::Open("WindowBaseAnimated");
    // The opening animation must end between 0.3 and 0.4 seconds after the call.
    Wait(0.3);
    EXPECT_EQ(Said(), "");
    Wait(0.1);
    EXPECT_EQ(Said(), "done");
    // Set again because a callback is used up once it has run.
    window->SetOnComplete(say);
    WindowManager::CloseAllWindows();
    Wait(0.25);
    EXPECT_EQ(Said(), "done");
    // The closed window leaves its panel active and at full size, so only IsOpen tells that it is
    // closed.
    EXPECT_TRUE(!window->IsOpen() && Find("a")->IsActive() && Find("a")->LocalScale() == Vec3(1));

    // A callback that asks for the next one has it run the next time.
    window->SetOnComplete(Callback<>::Unowned([&] {
        Log::Info("first");
        window->SetOnComplete(Callback<>::Unowned([] { Log::Info("second"); }));
    }));
    // The first close says "first" and sets the next callback, the second says "second", and the
    // third has nothing to run. The window must therefore clear its callback before calling it, or
    // it would lose the new one.
    window->CloseImmediate();
    window->CloseImmediate();
    window->CloseImmediate();
    EXPECT_EQ(Said(), "first second");
}

TEST_F(Windows, PopupsQueueByPriorityAndDropDuplicates) {
    Begin();
    WindowPopup& popup = *WindowManager::Open<WindowPopup>();
    PopupData twin = Titled("shown");
    twin.button1Settings.action = Callback<>::Unowned([] {});
    // The button's action is no part of the hash, so the twin counts as a duplicate.
    EXPECT_EQ(twin.Hash(), Titled("shown").Hash());
    // Four of the six are shown. The twin matches the popup on display and the other "first" one
    // in the queue, so both are dropped; "late" has priority 2 and goes behind those with 0,
    // though it came before them.
    for (const PopupData& data :
         {Titled("shown"), twin, Titled("late", 2), Titled("first"), Titled("first"), Titled("second")})
        popup.Init(data);
    Wait(0.5);
    for (const char* title : {"shown", "first", "second", "late"}) {
        EXPECT_TRUE(Shows(title)) << title;
        Press("Title/Close");
        // The next popup must come between 2 and 2.7 seconds after the last was closed. No "OK" on
        // screen means that no popup is up.
        Wait(2);
        EXPECT_FALSE(Shows("OK"));
        Wait(0.7);
    }
    EXPECT_FALSE(Shows("OK"));
}

TEST_F(Windows, TheQueueMovesOnWhilePlayIsHeldPaused) {
    Begin();
    WindowPopup& popup = *WindowManager::Open<WindowPopup>();
    popup.Init(Titled("notice"));
    Wait(0.5);
    // The gap between popups must run on a clock that this does not stop, or "offer" would never
    // come.
    Time::SetScale(0);
    popup.Init(Titled("offer"));
    Press("Title/Close");
    Wait(3);
    EXPECT_TRUE(Shows("offer"));
}

TEST_F(Windows, ThePopupBorrowsPanelsAndDelaysButtons) {
    Begin("\n- {name: Home, children: [{name: Extra, rect: [100, 40]}]}");
    PopupData data = Titled("title");
    // The same panel is given twice, and must still end up directly before the buttons.
    data.additionalContent = {Get<RectTransform>("Extra"), Get<RectTransform>("Extra")};
    data.additionalContentPlacement = PopupData::AdditionalContentPlacement::Middle;
    data.button2Settings = PopupButton::Settings::GreyedTexWithDelay();
    data.button2Settings.text = "No thanks";
    WindowManager::Open<WindowPopup>()->Init(data);
    EXPECT_EQ(Find("Extra")->Parent()->Child(Find("Extra")->SiblingIndex() + 1)->name, "Buttons");
    // A text-only button has a clear face, and so a clear shadow, which still sinks when pressed.
    EXPECT_TRUE(Get<Shadow>("Popup Button 2")->IsEnabled());
    EXPECT_EQ(Get<Image>("Popup Button 2")->color.a, 0);
    Wait(1.9);
    // The second button becomes pressable between 1.9 and 2.1 seconds; the third was given no
    // settings.
    EXPECT_FALSE(CanPress("Popup Button 2") || CanPress("Popup Button 3"));
    Wait(0.2);
    EXPECT_TRUE(CanPress("Popup Button 2"));
    Press("Title/Close");
    Wait(0.3);
    // The panel is only lent, and goes back to its former parent when the popup closes.
    EXPECT_EQ(Find("Extra")->Parent(), Find("Home"));
}

TEST_F(Windows, BubblesGoBackToThePoolWhenCompleteOrOrphaned) {
    Begin("\n- {name: Spot, repeat: {count: 3}}");
    float progress = 0.4f;
    // The bars read `progress` through a reference, so changing the variable moves all of them at
    // once.
    const auto lend = [&](const char* spot) {
        WindowManager::Open<WindowCircularBars>()->AddCircularBar(
            {[&] { return progress; }, 0, Find(spot), [] { return ""; }, [] { return true; }});
    };
    for (const char* spot : {"Spot 1", "Spot 2", "Spot 3"}) lend(spot);
    // A bubble whose object is gone must leave by itself, which makes two of three.
    Destroy(Find("Spot 3"));
    Frames(2);
    EXPECT_EQ(FindAll<UI_BarController>().size(), 2);
    EXPECT_EQ(FindFirst<RadialFill>()->progress, 0.4f);
    // Going beyond 1 counts as complete, just as reaching it would.
    progress = 1.2f;
    Frames();
    EXPECT_THAT(FindAll<UI_BarController>(), IsEmpty());
    lend("Spot 1");
    // Still three with the inactive ones counted, so the new bar took a bubble from the pool
    // instead of making a fourth.
    EXPECT_EQ(FindAll<UI_BarController>(Search::IncludeInactive).size(), 3);
}

TEST_F(Windows, ACooldownIsStoredAndResumesWhereItStopped) {
    const char* gate =
        "\n- components: [TimedEnable: {timeInterval: 5, resetTimerEventName: used, target: $gift}]\n  name: "
        "gate\n- {name: gift, id: gift}";
    Begin(gate);
    EXPECT_TRUE(Find("gift")->IsActive());
    Ask("call gate EventDispatchManager.Dispatch used");
    Wait(2.5);
    // Starts the scene again in the middle of the cooldown. After 2.5 of the 5 seconds, 3 whole
    // ones are on record, so the gift is still away after 2.8 more and back after 3.
    Begin(gate);
    EXPECT_EQ(Preferences::GetInt("TimedEnable"), 3);
    Wait(2.8);
    EXPECT_FALSE(Find("gift")->IsActive());
    Wait(0.2);
    EXPECT_TRUE(Find("gift")->IsActive());
}

TEST_F(Windows, ATimerCountsWholeSecondsAndADelayedButtonTakesOneClick) {
    Begin(R"(
- template: templates/ui/Canvas
  children:
    - {template: templates/ui/Label, id: label, rect: {anchor: top, size: [200, 50]}, components: [TimerController: {time: 65, OnTimeUpdatedFormatted: [{target: $label, call: Text.text}]}]}
    - template: templates/ui/Button
      name: Slow
      components: [DelayedButtonAction: {buttonActions: [{target: $label, call: TimerController.StartTimer}]}]
)");
    Press("Slow");
    EXPECT_FALSE(CanPress("Slow"));
    // The button's action comes later than the click: after 1.2 seconds the timer has not yet
    // counted a whole second and shows 65 as 01:05. Six seconds later it is at 59.
    Wait(1.2);
    EXPECT_TRUE(Shows("01:05") && CanPress("Slow"));
    Wait(6);
    EXPECT_TRUE(Shows("00:59"));
}

}  // namespace
