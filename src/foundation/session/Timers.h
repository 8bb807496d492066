#pragma once

#include <cstdint>

#include "platform/core/WallClock.h"

/// How long the player was away, and the clock of days and time played. Spans are seconds.
namespace Timers {

/// Stores the time under "SuspendTime", and has it written at once.
void SaveSuspendTime();
/// Since the stored suspend time: 0 without one, and negative if the device's clock was set back.
double ElapsedSuspendTime();
void ResetElapsedSuspendTime();

/// Raises "OnSessionStartEvent", unless it has done so since the game started or was last left.
void StartSession();
/// The game is being left.
void StopSession();

// The day clock. The game does not start it, so it stores nothing unless one of these is called.

/// Raises "OnSessionStartEvent" once, and from then on `StopSession` adds to the time played.
void NotifySessionStart();
/// Raises "OnTodayChanged" if the stored day is over.
void CheckDayStart();
/// Until the midnight that ends the stored day.
int GetNextDayRemainingTime();
/// In UTC; the first reading stores the present.
DateTime FirstSessionDate();
int DaysSinceStart();
/// The days that `CheckDayStart` last counted, and those that it would count now.
int DaysSinceLastStart();
int DaysSinceLastStartNow();
/// With the running session.
int ActualTimePlayed();
int ActualTodayTimePlayed();
/// Stands in for the local time in counting days, until the session stops.
void SetServerTime(DateTime time);
/// The length of the running session.
int DeltaTime();

}  // namespace Timers
