/*
 * Checks text formatting, date parsing and arithmetic evaluation against tables of input and
 * expected result. Formatting and parsing share one test, which ends with patterns that must throw
 * and dates that must come back empty. The expression test pairs values with the exact messages
 * for malformed input.
 */
#include "platform/text/ExpressionEvaluator.h"
#include "platform/text/Format.h"
#include "support/GameTest.h"

TEST(Formats, FillTheirPlaces) {
    const DateTime date = *ParseDate("03/09/2024 17:05:08");
    // A comma that ends the integer part divides by 1,000, so 1'995 becomes 1.995, which two
    // optional decimals round to 2. A comma between digit places groups instead. TimeSpan counts
    // seconds: 90'061 is one day, one hour, one minute and one second.
    const std::tuple<const char*, FormatArgument, const char*> cases[] = {
        {"{0:D2}", 3, "03"},
        {"{0:D2}", -123, "-123"},
        {"{0:00}", 2.5f, "03"},
        {"{0:#,.##}K", 1'995, "2K"},
        {"{0:#,.##}K", 1'250, "1.25K"},
        {"{0:#,,.#M}", 12'340'000, "12.3M"},
        {"{0:#,0}", 1'234'567, "1,234,567"},
        {"{0:F1}", -0.04f, "0.0"},
        {"{0:N0}", 999.5, "1,000"},
        {"{0:0.0%}", 0.1255, "12.6%"},
        {"{0:+0;-0;nil}", 0, "nil"},
        {"{0:00:00}", 130, "01:30"},
        {"{0:X2}", 10, "0A"},
        {"{0}", 1e10f, "10000000000"},
        {"{0}", 1e-7f, "0.0000001"},
        {"{{{0,4}|{0,-4}}}", 7, "{   7|7   }"},
        {"{0}", true, "True"},
        {"{0}", date, "03/09/2024 17:05:08"},
        {"{0:ddd d MMMM yy, h:mm tt}", date, "Sat 9 March 24, 5:05 PM"},
        {"{0:mm\\:ss}", TimeSpan{75.9}, "01:15"},
        {"{0}", TimeSpan{90'061}, "1.01:01:01"}};
    for (const auto& [format, argument, text] : cases)
        EXPECT_EQ(Format(Culture::Invariant(), format, argument), text) << format;
    EXPECT_EQ(Format(Culture::Named("es-ES"), "{0:N2}", 12345.678), "12.345,68");
    for (const char* faulty : {"{1}", "{0", "}", "{x}", "{0:D}"})
        EXPECT_THROW(Format(faulty, 1.5f), Error) << faulty;
    for (const char* faulty : {"", "02/30/2024 00:00:00", "03/09/2024"})
        EXPECT_FALSE(ParseDate(faulty)) << faulty;
}

TEST(Expressions, FollowPrecedenceAndNameTheirMistakes) {
    std::string longSum = "1";
    // The products and quotients bind first, so the text is 200'000 terms of 1*2/2 plus a final 1,
    // giving 200'001. A long flat chain must evaluate, whereas the deep run of parentheses below
    // must be refused.
    for (int i = 0; i < 400'000; ++i) longSum += i % 2 == 0 ? "*2" : "/2+1";
    const std::pair<std::string, float> values[] = {{"2 + 3 * 4", 14}, {"(2 + 3) * 4", 20}, {"-(1.5)", -1.5f},
                                                    {"8 / 2 / 2", 2},  {"1 - -+2", 3},      {"1/0", INFINITY},
                                                    {longSum, 200'001}};
    for (const auto& [text, value] : values) EXPECT_EQ(ExpressionEvaluator::Evaluate(text), value) << text;

    const std::pair<std::string, const char*> mistakes[] = {
        {"2 +", "Unexpected token: EOF"},
        {"2 3", "Unexpected characters at end of expression"},
        {"2 % 3", "Unexpected character: %"},
        {"x", "Unexpected character: x"},
        {"(2", "Missing close parenthesis"},
        {"*2", "Unexpected token: Multiply"},
        {std::string(100'000, '('), "Expression is nested too deeply"}};
    for (const auto& [text, message] : mistakes)
        EXPECT_EQ(ErrorOf([&] { ExpressionEvaluator::Evaluate(text); }), message);
}
