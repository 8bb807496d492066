#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/WallClock.h"
#include "platform/text/Culture.h"

struct TimeSpan {
    double seconds = 0;
};

/// By a pattern of y, M, d, H, h, m, s, f and t, such as "dd/MM/yyyy HH:mm". With none it is the general
/// form, "MM/dd/yyyy HH:mm:ss". The culture gives the names of months and days.
std::string FormatDate(DateTime date, std::string_view pattern = "",
                       const Culture& culture = Culture::Invariant());
/// Reads the general form.
std::optional<DateTime> ParseDate(std::string_view text);

/// By a pattern of d, h, m, s and f, such as "mm\:ss". With none it is "[-][d.]hh:mm:ss".
std::string FormatSpan(TimeSpan span, std::string_view pattern = "");
