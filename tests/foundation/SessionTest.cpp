/*
 * Checks when a session starts, which time away it reports, and how days and time played are
 * counted. StartAt sets the clock, starts the managers and registers a listener that logs the
 * seconds away; a second StartAt in a test acts as quitting and running again, with the stored
 * preferences kept. Expected times follow from the clock values given.
 */
#include "foundation/events/EventManager.h"
#include "foundation/session/Timers.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Dates.h"
#include "support/GameTest.h"

namespace {

struct Session : GameTest {
    void StartAt(const char* utc, const std::string& with = "{}") {
        // The clock is set before the start because the time away is measured against it from the
        // first frames on.
        prepare = [utc] { WallClock::FollowFrames(*ParseDate(utc)); };
        Start("[{template: templates/Managers, with: " + with + "}]");
        Listen();
    }

    /// Logs the whole seconds away at each start of a session.
    static void Listen() {
        const auto say = [] { Log::Info("{}", std::floor(Timers::ElapsedSuspendTime())); };
        EventManager::Instance()->RegisterForEvent("OnSessionStartEvent",
                                                   EventManager::Listener::Unowned(say));
    }
};

TEST_F(Session, StartsOncePerRunAndPerReturnAndKnowsTheTimeAway) {
    StartAt("03/01/2024 12:00:00");
    Frames(2);
    EXPECT_EQ(Said(), "0");

    Scenes::Load("Test");
    Frames();
    // The load dropped the earlier listener, or 400 would be logged twice below. Without a new one
    // the silence would prove nothing.
    Listen();
    Frames(2);
    EXPECT_EQ(Said(), "");

    Ask("focus off");
    Ask("clock 400");
    Ask("focus on");
    EXPECT_EQ(Said(), "400");

    StartAt("03/01/2024 12:10:30");
    Frames(2);
    // Away at 12:00:00 and 400 seconds on makes 12:06:40, the time stored on quitting. From there
    // to 12:10:30 are 230 seconds.
    EXPECT_EQ(Preferences::GetString("SuspendTime"), "03/01/2024 12:06:40");
    EXPECT_EQ(Said(), "230");
    EXPECT_FALSE(Preferences::HasKey("TimePlayed"));
}

TEST_F(Session, BeforeItStartsOnlyQuittingIsStoredAndADamagedTimeIsAbsent) {
    StartAt("03/01/2024 12:00:00", "{startsSession: false}");
    Frames(2);
    Ask("focus off");
    Ask("focus on");
    EXPECT_FALSE(Preferences::HasKey("SuspendTime"));
    EXPECT_EQ(Said(), "");

    StartAt("03/01/2024 11:59:00");
    // Quitting stored 12:00:00 though no session had started. A clock set back to 11:59:00 gives
    // -60, not 0.
    EXPECT_EQ(Timers::ElapsedSuspendTime(), -60);
    Preferences::SetString("SuspendTime", "yesterday");
    EXPECT_EQ(Timers::ElapsedSuspendTime(), 0);
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("SuspendTime")));
}

TEST_F(Session, TheDayClockCountsDaysAndTimePlayed) {
    StartAt("03/01/2024 12:00:00", "{startsSession: false}");
    int newDays = 0;
    EventManager::Instance()->RegisterForEvent("OnTodayChanged", {Find("Managers"), [&] { ++newDays; }});
    Timers::NotifySessionStart();
    Timers::CheckDayStart();
    WallClock::Advance(90);
    Timers::StopSession();
    EXPECT_EQ(Timers::ActualTodayTimePlayed(), 90);

    Timers::SetServerTime(WallClock::LocalNow() + 2 * 86'400);
    Timers::CheckDayStart();
    EXPECT_EQ(Timers::DaysSinceLastStart(), 2);
    // The day has not changed since the last check, so this one must not raise the event again.
    Timers::CheckDayStart();
    EXPECT_EQ(newDays, 1);
    // The new day resets today's count, while the total keeps the 90 seconds.
    EXPECT_EQ(Timers::ActualTodayTimePlayed(), 0);
    EXPECT_EQ(Timers::ActualTimePlayed(), 90);
}

}  // namespace
