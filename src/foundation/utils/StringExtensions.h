#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// Short texts for amounts of money, in the current culture, and filters for texts.
namespace Utils::StringExtensions {

/// Three digits, cut off rather than rounded: 999, 1.99K, 12.3K, 1.5M, 2B.
std::string FormatNumber(int64_t n);
std::string FormatNumber(std::integral auto n) {
    return FormatNumber(static_cast<int64_t>(n));
}
/// Two decimals below 10,000, and shortened from there on.
std::string FormatNumber(float n);
/// Up to four whole digits: 9999, 10K, 5000K, 10M.
std::string FormatNumberOver10K(int64_t n);
/// 999, 2K, 1M.
std::string FormatNumberNoDecimals(int64_t n);
/// Grouped digits below ten million, and nothing at all for 0.
std::string FormatNumberOverTenMillion(int64_t n);

/// Keeps ASCII letters, digits, "." and "_".
std::string RemoveSpecialCharacters(std::string_view str);
/// Keeps ASCII letters, digits and "_".
std::string RemoveSpecialCharactersAndPunctuaction(std::string_view str);

enum class Comparison { Exact, IgnoreCase };

bool Contains(std::string_view source, std::string_view toCheck, Comparison comparison);
/// Of the first text that contains `item`, or -1.
int FindIndexContains(std::span<const std::string> list, std::string_view item, Comparison comparison);

}  // namespace Utils::StringExtensions
