/*
 * Pins down how figures are turned into text and back: plain decimals, thousandths and ratios
 * going out, strict decimal reading coming in. The cases sit in tables that are walked in a loop,
 * and a mismatch reports the value or text that caused it without ending the loop. The tests share
 * no state of their own, but the last one switches the process-wide numeric locale and has to put
 * it back.
 */
#include "teams/number_text.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(NumberText, PlainDecimalWithAtMost15SignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // Past 15 significant digits the text is rounded and then filled with zeros:
    // 123456789012345678 keeps 123456789012346 and gets 000 to hold its magnitude. Very large and
    // very small values are still written without an exponent, and negative zero loses its sign.
    const Case cases[] = {{5432, "5432"},
                          {0, "0"},
                          {-0.0, "0"},
                          {-3, "-3"},
                          {0.25, "0.25"},
                          {1234.56, "1234.56"},
                          {12345.6, "12345.6"},
                          {1000.9, "1000.9"},
                          {1e20, "100000000000000000000"},
                          {0.0001, "0.0001"},
                          {1.5e-7, "0.00000015"},
                          {4000.0 / 3.0, "1333.33333333333"},
                          {1999.99999999999999, "2000"},
                          {123456789012345678.0, "123456789012346000"}};
    for (const Case& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, ThousandthsAndRatios) {
    struct Thousandths {
        long long n;
        const char* text;
    };
    // Only 1000 itself gets a whole part; 1500 gives ".1500". The zeros put in front depend on n
    // being below 10 or 100, so a negative n gets two of them ahead of its minus sign.
    const Thousandths thousandths[] = {{1000, "1.000"}, {0, ".000"},   {7, ".007"},    {45, ".045"},
                                       {99, ".099"},    {100, ".100"}, {250, ".250"},  {999, ".999"},
                                       {1500, ".1500"}, {-3, ".00-3"}, {-45, ".00-45"}};
    for (const Thousandths& c : thousandths)
        EXPECT_EQ(FormatThousandths(c.n), c.text) << c.n;
    struct Ratio {
        double q;
        const char* text;
    };
    // Digits past the thousandths are cut, not rounded: 1299.995 gives "1.299". The cut comes
    // after the rounding to 15 digits, so 99999.99999999999 first becomes 100000, and of its six
    // digits the first five remain, as "10.000". 123456 is shortened the same way.
    const Ratio ratios[] = {{1234.56, "1.234"},
                            {1500, "1.500"},
                            {10000, "10.000"},
                            {12345.6, "12.345"},
                            {1000.9, "1.000"},
                            {999.9, ".999"},
                            {1001, "1.001"},
                            {15000, "15.000"},
                            {1200, "1.200"},
                            {0, ".000"},
                            {4000, "4.000"},
                            {123456, "12.345"},
                            {1999.99999999999999, "2.000"},
                            // Near the next whole, 15 digits round up into the whole part.
                            {1999.9999999999998, "2.000"},
                            {1299.995, "1.299"},
                            {99999.5, "99.999"},
                            {99999.99999999999, "10.000"}};
    for (const Ratio& c : ratios)
        EXPECT_EQ(FormatRatio(c.q), c.text) << c.q;
}

TEST(NumberText, DecimalReading) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Stricter than strtod, which would accept ".5", "1.", " 7", "0x10", "inf" and "nan".
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it reads as 2^53.
    const Case cases[] = {{"7", 7},
                          {"007", 7},
                          {"-3", -3},
                          {"+3", 3},
                          {"1.5", 1.5},
                          {"1e3", 1000},
                          {"1E-2", 0.01},
                          {"2.5e+1", 25},
                          // Whole numbers are read without strtod up to 15 digits, and by it past them.
                          {"999999999999999", 999999999999999},
                          {"-999999999999999", -999999999999999},
                          {"9007199254740993", 9007199254740992},
                          {"0000000000000000042", 42},
                          {"", std::nullopt},
                          {"-", std::nullopt},
                          {"1.", std::nullopt},
                          {".5", std::nullopt},
                          {"-.5", std::nullopt},
                          {"1.2.3", std::nullopt},
                          {"1e", std::nullopt},
                          {"a", std::nullopt},
                          {" 7", std::nullopt},
                          {"7 ", std::nullopt},
                          {"0x10", std::nullopt},
                          {"inf", std::nullopt},
                          {"nan", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(readDecimal(c.text), c.value) << '"' << c.text << '"';
    // As strtod reads it: a negative zero keeps its sign.
    EXPECT_TRUE(std::signbit(*readDecimal("-0")));
    // The sign bit is checked because -0.0 == 0.0, so comparing values could not tell the two
    // apart.
    EXPECT_FALSE(std::signbit(*readDecimal("+0")));
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

TEST(NumberText, WholeNumbersAreWrittenExactlyUpTo15Digits) {
    struct Case {
        double value;
        const char* text;
    };
    // 1e15 has 16 digits but survives the rounding since its last is zero; 1234567890123456 ends
    // in 60 instead of 56.
    const Case cases[] = {{1, "1"},
                          {-1, "-1"},
                          {999999999999999, "999999999999999"},
                          {-999999999999999, "-999999999999999"},
                          {1e15, "1000000000000000"},
                          {1234567890123456, "1234567890123460"}};
    for (const Case& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, DecimalReadingIgnoresTheProcessLocale) {
    // Copied into a string because a later setlocale call may overwrite the buffer returned here.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // A setlocale call that fails changes nothing, so skipping here leaves no locale to restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    // With a decimal comma in force, strtod would stop at the point and give 1. The result is kept
    // so that the locale is restored before the check.
    const std::optional<double> value = readDecimal("1.5");
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(value, 1.5);
}

} // namespace
} // namespace velmora
