#pragma once

#include <compare>

/// A moment as a calendar shows it, in seconds from the start of 1970. It does not know its time zone.
struct DateTime {
    double seconds = 0;

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(double later) const { return {seconds + later}; }
    double operator-(DateTime earlier) const { return seconds - earlier.seconds; }
};

/// The time of day in the world outside the game.
namespace WallClock {

DateTime UtcNow();
DateTime LocalNow();

/// From now on the clock shows `utc` plus the length of the frames run since, whatever the device says.
void FollowFrames(DateTime utc);
/// Moves the clock on, or back.
void Advance(double seconds);

}  // namespace WallClock
