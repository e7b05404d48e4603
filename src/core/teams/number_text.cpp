/*
 * Turns doubles into the short decimal texts of the team figures and reads such numbers back.
 * FormatRatio builds on the other two formatters: numberText supplies the digits above 1000,
 * FormatThousandths the rest.
 */
#include "teams/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <charconv>
#include <locale.h>

namespace velmora {

std::string numberText(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
    // Whole numbers below 10 to the 15th have at most 15 digits: written exactly,
    // without the slower general path. Every sum of whole fields takes this way.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char whole[24];
        // to_chars writes no terminator, so the string is built from the end it returns.
        const auto end = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(value)).ptr;
        return std::string(whole, end);
    }
    // The 15 significant digits and the decimal exponent, then laid out plainly.
    char buffer[64];
    *std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific, 14)
         .ptr = 0;
    std::string digits;
    digits += buffer[0];
    // Skips the first digit and the point: 1234.5 is "1.23450000000000e+03" here.
    digits.append(buffer + 2, 14);
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    // Digits before the point: 4 for 1234.5, whose exponent is 3.
    const int intDigits = exponent + 1;
    // 0.05 has exponent -2, so intDigits is -1: one zero goes between "0." and "5".
    if (intDigits <= 0) {
        text += "0.";
        text.append(static_cast<size_t>(-intDigits), '0');
        text += digits;
    } else if (static_cast<size_t>(intDigits) >= digits.size()) {
        text += digits;
        // Puts back zeros stripped above: 1.5e16 has digits "15" and needs 15 more.
        text.append(static_cast<size_t>(intDigits) - digits.size(), '0');
    } else {
        text.append(digits, 0, static_cast<size_t>(intDigits));
        text += '.';
        text.append(digits, static_cast<size_t>(intDigits));
    }
    return text;
}

std::string FormatThousandths(long long n) {
    if (n == 1000) return "1.000";
    // Appended rather than prefixed: GCC 12 warns falsely on "." + a temporary.
    std::string text = n >= 10 && n <= 99 ? ".0" : n <= 9 ? ".00" : ".";
    // 5 gives ".005", 75 gives ".075", 333 gives ".333".
    text += std::to_string(n);
    return text;
}

std::string FormatRatio(double q) {
    const double truncated = std::trunc(q);
    // Converting NaN or a double outside the range of long long is undefined, so these are caught
    // before the cast.
    const long long n = std::isnan(q)          ? 0
                        : truncated >= 9.2e18  ? 9200000000000000000LL
                        : truncated <= -9.2e18 ? -9200000000000000000LL
                                               : static_cast<long long>(truncated);
    if (n > 1000) {
        const std::string s = numberText(q);
        // 1234.5 gives "1.234" and 12345.6 gives "12.345": the later digits are cut, not rounded.
        const size_t whole = n >= 10000 ? 2 : 1;
        std::string text = s.substr(0, whole);
        text += '.';
        text += s.substr(std::min(whole, s.size()), 3);
        return text;
    }
    return FormatThousandths(n);
}

std::optional<double> readDecimal(std::string_view text) {
    size_t i = 0;
    // Returns how many digits it passed, so that each caller can insist on at least one: ".5",
    // "5." and "1e" are refused.
    auto digits = [&] {
        const size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return std::nullopt;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits() == 0) return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return std::nullopt;
    }
    // Anything left over, even a trailing blank, refuses the text.
    if (i != text.size()) return std::nullopt;
    // The C locale's point, whatever locale the GUI toolkit has set for the process.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    // The copy supplies the terminating null that a string_view need not have.
    return strtod_l(std::string(text).c_str(), nullptr, cLocale);
}

} // namespace velmora
