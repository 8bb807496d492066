/*
 * Checks how amounts are shortened to text such as 12.3K, and how text is filtered and searched.
 * Each whole amount is formatted twice, in a culture with a decimal point and in one with a
 * decimal comma.
 */
#include "foundation/utils/StringExtensions.h"
#include "platform/text/Culture.h"
#include "support/GameTest.h"

using namespace Utils::StringExtensions;
using Amounts = GameTest;

TEST_F(Amounts, EachFormatHoldsInEnglishAndInACommaCulture) {
    struct Case {
        std::string (*format)(int64_t);
        int64_t amount;
        std::string english;
    };
    // FormatNumber cuts digits off: 1,999 gives 1.99K and 999,999 gives 999K.
    // FormatNumberNoDecimals rounds 1,600 to 2K, but the exact half, 1,500, goes down to 1K.
    const Case cases[] = {
        {FormatNumber, -5'000, "-5000"},
        {FormatNumber, 999, "999"},
        {FormatNumber, 1'000, "1K"},
        {FormatNumber, 1'999, "1.99K"},
        {FormatNumber, 12'345, "12.3K"},
        {FormatNumber, 999'999, "999K"},
        {FormatNumber, 1'500'000, "1.5M"},
        {FormatNumber, 2'000'000'000, "2B"},
        {FormatNumberOver10K, 9'999, "9999"},
        {FormatNumberOver10K, 10'999, "11K"},
        {FormatNumberOver10K, 999'999, "999K"},
        {FormatNumberOver10K, 1'000'000, "1000K"},
        {FormatNumberOver10K, 5'000'000, "5000K"},
        {FormatNumberOver10K, 10'000'000, "10M"},
        {FormatNumberOver10K, 1'000'000'000, "1000M"},
        {FormatNumberOver10K, 10'000'000'000, "10B"},
        {FormatNumberNoDecimals, 1'500, "1K"},
        {FormatNumberNoDecimals, 1'600, "2K"},
        {FormatNumberNoDecimals, 1'999'999, "2M"},
        {FormatNumberOverTenMillion, 0, ""},
        {FormatNumberOverTenMillion, 1'234'567, "1,234,567"},
        {FormatNumberOverTenMillion, 12'345'678, "12.3M"},
    };
    Start();
    // Copied, because the text is rewritten for the second culture and the table is const.
    for (auto [format, amount, text] : cases) {
        Culture::SetCurrent(Culture::Named("en-US"));
        EXPECT_EQ(format(amount), text) << amount;
        Culture::SetCurrent(Culture::Named("es-ES"));
        // Swaps the two separators in one pass: 1,234,567 becomes 1.234.567, and 12.3M becomes
        // 12,3M.
        for (char& c : text) c = c == '.' ? ',' : c == ',' ? '.' : c;
        EXPECT_EQ(format(amount), text) << amount;
    }
}

TEST_F(Amounts, FractionsShowOnlyBelowTenThousand) {
    Start();
    // 12.5 is padded to two decimals, while 15,049.9 is cut to 15.0 thousand and shown as 15K.
    const std::pair<float, std::string> cases[] = {
        {12.5f, "12.50"}, {15'049.9f, "15K"}, {15'100.0f, "15.1K"}, {1.26e9f, "1.26B"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(FormatNumber(amount), text) << amount;
}

TEST(TextFilters, KeepOnlyAsciiWordsAndSearchInAnyCase) {
    // The point survives here but not in the next call; the underscore survives both.
    EXPECT_EQ(RemoveSpecialCharacters("Año 2.b_c!"), "Ao2.b_c");
    EXPECT_EQ(RemoveSpecialCharactersAndPunctuaction("Año 2.b_c!"), "Ao2b_c");
    const std::string list[] = {"fire", "AÑO"};
    // Ignoring case has to match Ñ with ñ, which lies outside ASCII.
    EXPECT_EQ(FindIndexContains(list, "ño", Comparison::IgnoreCase), 1);
    EXPECT_EQ(FindIndexContains(list, "ño", Comparison::Exact), -1);
}
