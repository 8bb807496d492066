/*
 * Measures absence, days and time played from dates and totals kept in the preferences, plus a
 * clock held in memory for this run. Time played is a stored total and the seconds since the last
 * start; banking writes the sum and moves that start to now. StopSession banks only after
 * NotifySessionStart, and CheckDayStart banks when a new day has come.
 */
#include "foundation/session/Timers.h"

#include "foundation/Constants.h"
#include "foundation/events/EventManager.h"
#include "foundation/utils/DebugLog.h"
#include "platform/storage/Preferences.h"

namespace Timers {
namespace {

using namespace Constants::StatisticsDataKeys;
namespace Keys = Constants::UserKeys;
namespace DebugLog = Utils::DebugLog;

constexpr double Day = Constants::Time::OneDay;

struct Clock {
    /// The listeners have heard of this visit, whichever scene they were in.
    bool announced = false;
    // Set by NotifySessionStart alone; it decides whether StopSession banks any time.
    bool _sessionEventSent = false;
    int _daysSinceLastStart = 0;
    // The seconds since this moment are not yet in the stored totals.
    DateTime _lastStartTime = WallClock::LocalNow();
    DateTime _dayStart = WallClock::LocalNow();
    std::optional<DateTime> _lastServerTime;
};
PerRun<Clock> clock;

/// One that cannot be read counts as absent.
std::optional<DateTime> StoredDate(const char* key) {
    std::optional<DateTime> date;
    Preferences::ReadText(key, [&](const std::string& text) {
        date = ParseDate(text);
        if (!date) throw Error("\"{}\" is not a date", text);
    });
    return date;
}

DateTime Midnight(DateTime time) {
    return {std::floor(time.seconds / Day) * Day};
}

int DaysBetween(DateTime from, DateTime to) {
    // Counts midnights passed, not spans of 24 hours: from 23:50 to 00:10 is one day. Rounding
    // removes any floating-point remainder.
    return RoundToInt((Midnight(to) - Midnight(from)) / Day);
}

DateTime Today() {
    return clock->_lastServerTime.value_or(WallClock::LocalNow());
}

DateTime DayStart() {
    return StoredDate(Keys::DayStart).value_or(clock->_dayStart);
}

int WithSession(const char* key) {
    return TruncateToInt(static_cast<double>(Preferences::GetInt(key)) + DeltaTime());
}

void BankTimePlayed(int today) {
    Preferences::SetInt(TodayTimePlayed, today);
    // The total must be read before the start moves: 100 stored and 20 running give 120, and the
    // running part then begins again at 0.
    Preferences::SetInt(TimePlayed, ActualTimePlayed());
    clock->_lastStartTime = WallClock::LocalNow();
}

}  // namespace

void SaveSuspendTime() {
    const std::string now = FormatDate(WallClock::UtcNow());
    DebugLog::Info("[Timers] Saving SuspendTime: {0}", now);
    Preferences::SetString(Keys::SuspendTime, now);
    Preferences::Flush();
}

double ElapsedSuspendTime() {
    const auto suspended = StoredDate(Keys::SuspendTime);
    return suspended ? WallClock::UtcNow() - *suspended : 0;
}

void ResetElapsedSuspendTime() {
    Preferences::DeleteKey(Keys::SuspendTime);
}

void StartSession() {
    const Ref<EventManager> events = EventManager::Instance();
    // Without an event manager the visit stays unannounced, so a later call can still announce it.
    // The flag is set before the event, so a listener that calls this again raises nothing.
    if (!events || std::exchange(clock->announced, true)) return;
    events->RaiseEvent(EventManager::Events::OnSessionStartEvent);
}

void StopSession() {
    clock->announced = false;
    if (!std::exchange(clock->_sessionEventSent, false)) return;
    DebugLog::Info("[Timers] Stopping Session - Session Length {0}s", DeltaTime());
    BankTimePlayed(ActualTodayTimePlayed());
    clock->_lastServerTime.reset();
}

void NotifySessionStart() {
    clock->_sessionEventSent = true;
    StartSession();
}

void CheckDayStart() {
    const auto stored = StoredDate(Keys::DayStart);
    if (!stored) {
        // The first call only stores a day to count from.
        Preferences::SetString(Keys::DayStart, FormatDate(clock->_lastServerTime.value_or(clock->_dayStart)));
        return;
    }
    const int days = clock->_daysSinceLastStart = DaysBetween(*stored, Today());
    clock->_dayStart = *stored;
    DebugLog::Info("[Timers] Days Since Last Start: {0}  Day Start: {1}", days, *stored);
    // On the same day, or with the clock set back, the stored day stays.
    if (days <= 0) return;
    // Whole days are added, so the time of day is kept: from the 3rd at 18:00 to the 5th at 09:00
    // is 2 days, and the new start is the 5th at 18:00.
    clock->_dayStart = *stored + days * Day;
    // Today's time restarts at 0, while the running seconds still go into the total.
    BankTimePlayed(0);
    // The old day is still stored while the listeners run, so DaysSinceLastStartNow counts from
    // that one.
    EventManager::Instance()->RaiseEvent(EventManager::Events::OnTodayChanged);
    Preferences::SetString(Keys::DayStart, FormatDate(clock->_dayStart));
}

int GetNextDayRemainingTime() {
    // With a day stored at 18:00, this gives 7200 at 22:00, and a negative number once that
    // midnight has passed.
    return TruncateToInt(Midnight(DayStart()) + Day - WallClock::LocalNow());
}

DateTime FirstSessionDate() {
    if (const auto stored = StoredDate(Keys::FirstSessionDate)) return *stored;
    const DateTime now = WallClock::UtcNow();
    Preferences::SetString(Keys::FirstSessionDate, FormatDate(now));
    return now;
}

int DaysSinceStart() {
    return DaysBetween(FirstSessionDate(), WallClock::UtcNow());
}

int DaysSinceLastStart() {
    return clock->_daysSinceLastStart;
}

int DaysSinceLastStartNow() {
    return DaysBetween(DayStart(), Today());
}

int ActualTimePlayed() {
    return WithSession(TimePlayed);
}

int ActualTodayTimePlayed() {
    return WithSession(TodayTimePlayed);
}

void SetServerTime(DateTime time) {
    clock->_lastServerTime = time;
}

int DeltaTime() {
    const DateTime start = clock->_lastStartTime;
    return TruncateToInt(WallClock::LocalNow() - start);
}

}  // namespace Timers
