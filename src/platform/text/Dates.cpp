/*
 * Writes and reads dates and time spans, held as seconds that for a date count from the start of
 * 1970. FormatDate and FormatSpan first round to whole ticks of 100 nanoseconds, then split these
 * into days and a clock. Both give FillPattern a function that answers for each run of a letter,
 * and share FillClock for the clock letters. ParseDate uses no pattern and reads six numbers in a
 * fixed order.
 */
#include "platform/text/Dates.h"

#include <chrono>

#include <unicode/dtfmtsym.h>

#include "platform/core/Error.h"
#include "platform/text/Strings.h"

namespace {

using namespace std::chrono;
using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;

// Rounding comes before the split into fields, so 59.99999999 seconds carries into the next minute
// instead of showing 59. The limit keeps the count near 3e18 ticks, which fits in 64 bits, and the
// negated comparison refuses NaN too.
Ticks ToTicks(double count) {
    constexpr double Limit = 3e11;
    if (!(std::abs(count) < Limit)) throw Error("{} seconds is beyond the calendar", count);
    return round<Ticks>(duration<double>(count));
}

// The width is a minimum: with 2, 7 gives "07" and 123 stays "123".
std::string Padded(int64_t number, size_t width) {
    return fmt::format("{:0{}}", number, width);
}

/// Replaces each run of one letter by what `fill` gives for it, if anything. Quoted or escaped text stays.
template <class Fill>
std::string FillPattern(std::string_view pattern, Fill fill) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A backslash at the very end has nothing to escape and is written as it stands.
        if (c == '\\' && i + 1 < pattern.size()) {
            text += pattern[++i];
        } else if (c == '\'' || c == '"') {
            // A quote that is never closed runs to the end of the pattern.
            for (++i; i < pattern.size() && pattern[i] != c; ++i) text += pattern[i];
        } else if (c != '%') {
            // For "yyyy" `fill` is called once, with 'y' and 4. Separators such as ":" come here
            // too and stay because `fill` has nothing for them. A "%" is dropped, so "%d" means
            // the same as "d".
            const size_t run = std::min(pattern.find_first_not_of(c, i), pattern.size()) - i;
            text += fill(c, run).value_or(std::string(run, c));
            i += run - 1;
        }
    }
    return text;
}

std::optional<std::string> FillClock(const hh_mm_ss<Ticks>& clock, char letter, size_t run) {
    switch (letter) {
        case 'h':
        case 'H': return Padded(clock.hours().count(), run);
        case 'm': return Padded(clock.minutes().count(), run);
        case 's': return Padded(clock.seconds().count(), run);
        // The ticks are padded to seven digits before the cut, or leading zeros would be lost:
        // 0.05 seconds is 500000 ticks, "0500000", and "ff" gives "05". Further digits are cut
        // off, not rounded.
        case 'f': return Padded(clock.subseconds().count(), 7).substr(0, run);
        default: return std::nullopt;
    }
}

// `index` goes straight into ICU's arrays, where months count from 0 for January but weekdays from
// 1 for Sunday.
std::string CalendarName(const Culture& culture, bool ofMonth, unsigned index, bool isShort) {
    using Symbols = icu::DateFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    // The invariant culture has no name to look up, so it takes the English ones.
    const Symbols symbols(icu::Locale(culture.name.empty() ? "en" : culture.name.c_str()), status);
    if (U_FAILURE(status)) throw Error("there are no calendar names for \"{}\"", culture.name);
    const auto width = isShort ? Symbols::ABBREVIATED : Symbols::WIDE;
    int32_t count = 0;
    const auto* names = ofMonth ? symbols.getMonths(count, Symbols::FORMAT, width)
                                : symbols.getWeekdays(count, Symbols::FORMAT, width);
    std::string name;
    // The library hands out a plain array of its strings.
    return names[index].toUTF8String(name);  // NOLINT(bugprone-pointer-arithmetic-on-polymorphic-object)
}

}  // namespace

std::string FormatDate(DateTime date, std::string_view pattern, const Culture& culture) {
    const sys_time<Ticks> moment(ToTicks(date.seconds));
    const sys_days day = floor<days>(moment);
    const year_month_day calendar(day);
    const hh_mm_ss clock(moment - day);
    const auto fill = [&](char letter, size_t run) -> std::optional<std::string> {
        const unsigned month(calendar.month());
        switch (letter) {
            // Up to two letters give the year within its century: 2024 is "24" for "yy" and "2024"
            // for "yyyy".
            case 'y': return Padded(int(calendar.year()) % (run <= 2 ? 100 : 100'000), run);
            case 'M': return run > 2 ? CalendarName(culture, true, month - 1, run == 3) : Padded(month, run);
            case 'd':
                return run > 2 ? CalendarName(culture, false, weekday(day).c_encoding() + 1, run == 3)
                               : Padded(unsigned(calendar.day()), run);
            // This must come before FillClock, which takes 'h' for the 24-hour clock. Here
            // midnight and noon are both 12.
            case 'h': return Padded(make12(clock.hours()).count(), run);
            case 't': return std::string(is_am(clock.hours()) ? "AM" : "PM").substr(0, run);
            default: return FillClock(clock, letter, run);
        }
    };
    return FillPattern(pattern.empty() || pattern == "G" ? "MM/dd/yyyy HH:mm:ss" : pattern, fill);
}

std::optional<DateTime> ParseDate(std::string_view text) {
    // With the separators made spaces, "03/15/2024 10:20:30" splits into six pieces: month, day,
    // year, hour, minute, second. A doubled space adds an empty piece and fails the count.
    const std::string numbers = Replace(Replace(Trim(text), "/", " "), ":", " ");
    const auto pieces = Split(numbers, ' ');
    constexpr std::array Largest = {12, 31, 9999, 23, 59, 59};
    if (pieces.size() != Largest.size()) return std::nullopt;
    std::array<int, Largest.size()> part{};
    for (size_t i = 0; i < part.size(); ++i) {
        const auto number = ParseInteger(pieces[i]);
        // The upper bounds also make the cast to int lossless. A month or day of 0 gets past this
        // test and is refused by `ok` below, as is February 30.
        if (!number || *number < 0 || *number > Largest[i]) return std::nullopt;
        part[i] = static_cast<int>(*number);
    }
    const year_month_day calendar = year(part[2]) / part[0] / part[1];
    if (!calendar.ok()) return std::nullopt;
    const auto moment = sys_days(calendar) + hours(part[3]) + minutes(part[4]) + seconds(part[5]);
    return DateTime{static_cast<double>(moment.time_since_epoch().count())};
}

std::string FormatSpan(TimeSpan span, std::string_view pattern) {
    // The split works on the absolute length, since a floor of a negative one would give a day too
    // many. So -90000 seconds is one day and one hour, "-1.01:00:00", with the sign put back only
    // in the general form.
    const Ticks length = abs(ToTicks(span.seconds));
    const days wholeDays = floor<days>(length);
    const hh_mm_ss clock(length - wholeDays);
    const auto fill = [&](char letter, size_t run) {
        return letter == 'd' ? Padded(wholeDays.count(), run) : FillClock(clock, letter, run);
    };
    if (!pattern.empty()) return FillPattern(pattern, fill);
    return (span.seconds < 0 ? "-" : "") +
           FillPattern(wholeDays.count() > 0 ? "d.hh:mm:ss" : "hh:mm:ss", fill);
}
