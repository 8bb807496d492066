#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Value.h"
#include "platform/text/Culture.h"
#include "platform/text/Dates.h"

// Formats that content gives, and texts that follow a culture. Code's own messages use fmt.

/// A number takes a standard format ("D2", "F1", "N0", "P0", "X") or a pattern ("00", "0.##", "#,.##");
/// halves round away from zero. With no format it is written in full, never with an exponent.
std::string FormatValue(const Value& value, std::string_view format, const Culture& culture);

using FormatArgument = std::variant<Value, DateTime, TimeSpan>;

/// Fills the places of a text such as "Level {0:00}" or "{1,-8}". Raises an error for a faulty one.
std::string FormatList(const Culture& culture, std::string_view text,
                       std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(const Culture& culture, std::string_view text, const Args&... args) {
    return FormatList(culture, text, std::vector<FormatArgument>{FormatArgument(args)...});
}

/// In the current culture.
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    return Format(Culture::Current(), text, args...);
}
