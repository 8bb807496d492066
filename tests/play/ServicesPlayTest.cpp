/*
 * Plays short levels against the services around the game: adverts, analytics, remote values,
 * reminders, haptics and settings. The fixture writes content in which a button decides the level,
 * so that a test reaches the win or loss it needs at once. The services' effects are read from
 * files in the data folder, from the money and level, and from the time scale and volume that an
 * advert changes and must restore.
 */
#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"
#include "platform/storage/Files.h"
#include "platform/vendors/Haptics.h"
#include "platform/vendors/Vendor.h"
#include "support/PlayTest.h"

namespace {

// Stands in for the device's haptics and counts the requests, whatever their pattern.
class CountedHaptics final : public HapticService {
public:
    void Play(HapticPattern) override { ++played; }

    int played = 0;
};

/// Every level is one button that wins and one that loses.
class ThreadedServices : public PlayTest {
protected:
    ThreadedServices() {
        Write("resources/Mini Games Data",
              "MiniGamesData: {menuScene: Menu, dataMultipleList: [dataList: [{sceneName: Quick}]], "
              "randomLevels: true}");
        Write("scenes/Quick", R"(
objects:
  - template: templates/LevelFrame
    with:
      hud:
        - {template: templates/ui/Button, name: Succeed, with: {onClick: [{call: GameManager.PlayerWon, with: true}]}}
        - {template: templates/ui/Button, name: Fail, rect: {at: [0, 120]}, with: {onClick: [{call: GameManager.PlayerWon, with: false}]}}
)");
    }

    void Play(const char* button) {
        Answer();
        Press(button);
        // The result is dropped because this serves for losses as well as wins.
        Won();
    }

    std::string Stored(const char* file) { return Files::Read(data.path / file); }
};

TEST_F(ThreadedServices, LevelsLeaveTheirEventsAndVideosDoubleAndSkip) {
    Boot();
    Play("Succeed");
    Press("Double");
    CloseAdvert(false);
    // The win paid 100 on top of 1000. A video closed early adds nothing and leaves the offer
    // open; the one watched to its end adds another 100 and takes the offer away.
    EXPECT_EQ(Money(), 1100);
    Press("Double");
    CloseAdvert();
    EXPECT_TRUE(Money() == 1200 && !CanPress("Double"));
    Boot();
    Play("Fail");
    Press("Skip");
    CloseAdvert();
    EXPECT_EQ(Level(), 3);
    // The events are read from the file only after the game has quit.
    Quit();
    for (const char* event :
         {R"("level_1","parameters":{"status":"Start"})", R"("level_1","parameters":{"status":"Complete"})",
          R"("level_2","parameters":{"status":"Fail"})", R"("to":"social","event":"level_won")"}) {
        EXPECT_THAT(Stored("analytics.jsonl"), HasSubstr(event));
    }
}

TEST_F(ThreadedServices, RemoteValuesSwitchFeaturesAndMoveTheFirstInterstitial) {
    // Of these values only the first and second are usable. "maybe" is no truth value and "pink"
    // no colour that is understood, so both variables keep their defaults.
    data.Write(
        "remote-config.json",
        R"({"IdleOfficeEnabled": false, "InterstitialsLevels": 3, "UseWeeklySalary": "maybe", "ChatBackgroundColor": "pink"})");
    Boot();
    EXPECT_EQ(Ask("var IdleOfficeEnabled") + Ask("var UseWeeklySalary") + Ask("var ChatBackgroundColor"),
              "falsetrue[1,1,1,1]");
    Wait(30);
    Play("Succeed");
    Press("Continue");
    // With the first interstitial moved to level 3, going on to level 2 must not pause, while
    // going on to level 3 brings the advert that is closed below.
    Wait(0.2);
    EXPECT_FALSE(Application::IsPaused()) << "on the way to level 2";
    Play("Succeed");
    Press("Continue");
    CloseAdvert();
    // Scale and volume are 1 each in normal play, so a pause or a mute left behind would lower the
    // sum.
    EXPECT_EQ(Time::Scale() + AudioListener::Volume(), 2);

    // A file that cannot be parsed costs the remote values but not the start: the default returns
    // and the problem is logged under the file's name.
    data.Write("remote-config.json", "{broken");
    Boot();
    EXPECT_EQ(Ask("var IdleOfficeEnabled"), "true");
    EXPECT_THAT(Problems(), testing::Contains(HasSubstr("remote-config.json")));
    std::filesystem::remove(data.path / "remote-config.json");
}

TEST_F(ThreadedServices, GoingHomeAtAnyMomentOfAWinPaysOnceAndLeavesNoPauseOrBanner) {
    Boot();
    // A negative number wins first and taps Home that many frames later; a positive one taps Home
    // first and wins after the wait. So -50 means win, 50 frames, Home, and 58 means Home, 58
    // frames, win.
    const auto goHomeAndWin = [&](int framesToWin) {
        SCOPED_TRACE(framesToWin);
        PassMoments();
        const int level = Level();
        const int money = Money();
        const auto win = [&] { Ask("call Frame GameManager.PlayerWon true"); };
        Answer();
        if (framesToWin < 0) win();
        Frames(-std::min(framesToWin, 0));
        Ask("tap Endings/Home");
        Frames(std::max(framesToWin, 0));
        // Once the menu is there, the win comes too late and must change nothing. In the negative
        // cases the level is still up, so it is won a second time here, which must not pay again.
        const bool counts = Scenes::Active()->Name() != "Menu";
        if (counts) win();
        WaitForScene([](const std::string& name) { return name == "Menu"; });
        Wait(2);
        EXPECT_EQ(Level(), level + counts);
        // The pay grows with the level: 100 at level 1, 110 at level 2.
        EXPECT_EQ(Money(), money + (counts ? 90 + 10 * level : 0));
        EXPECT_EQ(Time::Scale() + AudioListener::Volume(), 2);
        EXPECT_FALSE(Shows("ADVERT"));
    };
    // The scene goes about 60 frames after the tap; the win pauses play at once, and its banner comes 108
    // frames later.
    for (const int framesToWin : {-50, -48, -47, -46, -45, 58, 59, 60, 61}) goHomeAndWin(framesToWin);
}

TEST_F(ThreadedServices, LeavingDuringAVideoKeepsTheWinAndLosesNoSound) {
    Boot();
    Play("Succeed");
    Press("Double");
    Wait(1);
    Ask("focus off");
    Wait(5);
    Ask("focus on");
    CloseAdvert(false);
    EXPECT_EQ(Money(), 1100) << "the time away does not count as watching";
    EXPECT_EQ(Time::Scale() + AudioListener::Volume(), 2);
    Press("Double");
    Wait(1);
    // Quitting in the middle of the video must keep the win, already worth 1100, without the
    // doubling, and the sound must be back at the next start.
    Quit();
    EXPECT_EQ(ParseJson(Stored("reminders.json")).items.size(), 2);
    Boot();
    EXPECT_TRUE(Level() == 2 && Money() == 1100 && AudioListener::Volume() == 1);
}

TEST_F(ThreadedServices, OfflineThereAreNoAdvertsAndPlayGoesOn) {
    options.offline = true;
    Boot();
    Wait(30);
    Play("Fail");
    EXPECT_FALSE(CanPress("Skip") || Shows("ADVERT"));
    Press("Retry");
    Wait(3);
    // Retrying leads straight back into the level, so the button is pressed directly; Play would
    // first try to answer from the menu.
    Press("Succeed");
    EXPECT_TRUE(Won() && !CanPress("Double"));
    GoOn();
}

TEST_F(ThreadedServices, LeavingLeavesTwoRemindersInThePlayersLanguage) {
    Boot();
    Press("Open Settings");
    Press("Dropdown");
    Press("Español");
    Wait(0.3);
    EXPECT_TRUE(Shows("Ajustes"));
    Ask("focus off");
    // Losing the focus writes the reminders and regaining it clears them, so that they exist only
    // while the player is away. Quitting writes them again.
    EXPECT_EQ(ParseJson(Stored("reminders.json")).items.size(), 2);
    Ask("focus on");
    EXPECT_EQ(Stored("reminders.json"), "[]\n");
    Quit();
    const Node reminders = ParseJson(Stored("reminders.json"));
    ASSERT_EQ(reminders.items.size(), 2);
    EXPECT_EQ(reminders.items[1].Require("title").text, "Tu turno te espera 🚨");
}

TEST_F(ThreadedServices, TheSettingsSurviveARestartAndEveryRestore) {
    const auto haptics = std::make_shared<CountedHaptics>();
    // The counter is installed through the hook for starting and shared with the test, so it can
    // still be read after the second boot.
    prepare = [&] { Vendor<HapticService>() = haptics; };
    Boot();
    for (const char* control : {"Open Settings", "Sound/Toggle", "Haptics/Toggle", "Panel/Privacy", "Refuse"})
        Press(control);
    // The exchange reads the count and sets it to 0, so the later check sees only what was played
    // after haptics had been switched off.
    EXPECT_GT(std::exchange(haptics->played, 0), 0);
    EXPECT_FALSE(CanPress("Policy"));
    Boot();
    Play("Succeed");
    Press("Double");
    CloseAdvert();
    // The advert restores the sound to what the player chose, which is silence here and not full
    // volume.
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_EQ(haptics->played, 0);
    EXPECT_FALSE(std::filesystem::exists(data.path / "analytics.jsonl"));
}

TEST_F(ThreadedServices, TheDebugPanelComesOnlyWhenAskedFor) {
    Boot();
    EXPECT_FALSE(CanPress("Debug/Open"));
    options.debug = true;
    Boot();
    Press("Debug/Open");
    Press("EnableIdleOffice/Toggle");
    EXPECT_EQ(Ask("var IdleOfficeEnabled"), "false");
    Ask("call Debug DebugOptions.ChatBackgroundColor '#12ab34CD'");
    // Text that is no colour leaves the value before it, which reads back in capitals.
    Ask("call Debug DebugOptions.ChatBackgroundColor nonsense");
    EXPECT_EQ(Ask("get Debug DebugOptions.ChatBackgroundColor"), "\"#12AB34CD\"");
    Press("LoadLevel");
    Wait(2);
    EXPECT_EQ(Ask("scene"), "\"Quick\"");
}

}  // namespace
