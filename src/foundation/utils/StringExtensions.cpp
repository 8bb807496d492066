/*
 * Turns amounts into short texts and filters or searches strings. Each number formatter hands
 * `Shorten` a table of ranges, which picks the pattern and the offset for the size of the amount.
 * The two filters share `KeepWordsAnd` and differ only in the punctuation they let through, while
 * `FindIndexContains` applies `Contains` to one text after another.
 */
#include "foundation/utils/StringExtensions.h"

#include "platform/text/Format.h"

namespace Utils::StringExtensions {
namespace {

/// How amounts are written from `from` on. An offset of half the last digit shown turns rounding into
/// cutting off.
struct Range {
    int64_t from;
    int64_t offset;
    std::string_view pattern;
};

constexpr int64_t K = 1'000;
constexpr int64_t M = 1'000 * K;
constexpr int64_t B = 1'000 * M;

// With 1,999 the first row gives 1,994, which two decimals show as 1.99K; without the offset it
// would round up to 2K.
constexpr Range ThreeDigits[] = {
    {K, 5, "{0:#,.##}K"},      {10 * K, 50, "{0:#,.#}K"},      {100 * K, 500, "{0:#,.}K"},
    {M, 5 * K, "{0:#,,.##}M"}, {10 * M, 50 * K, "{0:#,,.#}M"}, {100 * M, 500 * K, "{0:#,,.}M"},
    {B, 5 * M, "{0:#,,,.#}B"},
};
// There is no row at one million, so thousands run on up to ten million: 5,000,000 becomes 5000K.
constexpr Range FourDigits[] = {
    {10 * K, 50, "{0:#,.}K"},        {100 * K, 500, "{0:#,.}K"},     {10 * M, 50 * K, "{0:#,,.}M"},
    {100 * M, 500 * K, "{0:#,,.}M"}, {10 * B, 50 * M, "{0:#,,,.}B"},
};
constexpr Range NoDecimals[] = {
    {K, 5, "{0:#,.}K"},       {10 * K, 50, "{0:#,.}K"},      {100 * K, 500, "{0:#,.}K"},
    {M, 5 * K, "{0:#,,.}M"},  {10 * M, 50 * K, "{0:#,,.}M"}, {100 * M, 500 * K, "{0:#,,.}M"},
    {B, 5 * M, "{0:#,,,.}B"},
};
constexpr Range Fractional[] = {
    {10 * K, 50, "{0:#,.#}K"},      {100 * K, 500, "{0:#,.}K"},      {M, 5 * K, "{0:#,,.##}M"},
    {10 * M, 50 * K, "{0:#,,.#}M"}, {100 * M, 500 * K, "{0:#,,.}M"}, {B, 5 * M, "{0:#,,,.##}B"},
};

// Takes the last range that starts at or below `n`, so a table must be sorted by rising `from`.
// Smaller amounts, and with them all negative ones, are written with `belowAll`.
template <class Number>
std::string Shorten(Number n, std::span<const Range> ranges, std::string_view belowAll = "{0}") {
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        if (n >= static_cast<Number>(range->from)) {
            return Format(range->pattern, n - static_cast<Number>(range->offset));
        }
    }
    return Format(belowAll, n);
}

// Works byte by byte on ASCII ranges, whatever the locale, so accented letters in UTF-8 vanish.
// With "_" as `others`, "a-b_c.d" becomes "ab_cd".
std::string KeepWordsAnd(std::string_view text, std::string_view others) {
    std::string kept(text);
    std::erase_if(kept, [&](char c) {
        const bool isWord = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return !isWord && others.find(c) == std::string_view::npos;
    });
    return kept;
}

}  // namespace

std::string FormatNumber(int64_t n) {
    return Shorten(n, ThreeDigits);
}

std::string FormatNumber(float n) {
    return Shorten(n, Fractional, "{0:F2}");
}

std::string FormatNumberOver10K(int64_t n) {
    return Shorten(n, FourDigits);
}

std::string FormatNumberNoDecimals(int64_t n) {
    return Shorten(n, NoDecimals);
}

std::string FormatNumberOverTenMillion(int64_t n) {
    return n >= 10 * M ? FormatNumber(n) : Format("{0:##,###,###}", n);
}

std::string RemoveSpecialCharacters(std::string_view str) {
    return KeepWordsAnd(str, "._");
}

std::string RemoveSpecialCharactersAndPunctuaction(std::string_view str) {
    return KeepWordsAnd(str, "_");
}

// An empty `toCheck` is found in every text. Ignoring case compares upper-case forms of the
// invariant culture, so the answer doesn't change with the user's language.
bool Contains(std::string_view source, std::string_view toCheck, Comparison comparison) {
    if (comparison == Comparison::Exact) return source.find(toCheck) != std::string_view::npos;
    const Culture& culture = Culture::Invariant();
    return culture.ToUpper(source).find(culture.ToUpper(toCheck)) != std::string::npos;
}

int FindIndexContains(std::span<const std::string> list, std::string_view item, Comparison comparison) {
    for (int i = 0; i < std::ssize(list); ++i) {
        if (Contains(list[i], item, comparison)) return i;
    }
    return -1;
}

}  // namespace Utils::StringExtensions
