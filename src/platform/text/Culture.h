#pragma once

#include <string>
#include <string_view>

/// The conventions of a language and region for writing numbers and changing case.
struct Culture {
    static const Culture& Invariant();
    /// By a name such as "es-ES".
    static Culture Named(std::string_view name);
    /// The device's, until it is set.
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    /// Empty for the invariant culture.
    std::string name;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};
