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
    std::string text;
    assignNumberText(text, value);
    return text;
}

void assignNumberText(std::string& to, double value) {
    if (std::isnan(value) || std::isinf(value) || value == 0) {
        to.assign(std::isnan(value) ? "NAN" : value == 0 ? "0" : value < 0 ? "-INF" : "INF");
        return;
    }
    // Whole numbers below 10 to the 15th have at most 15 digits: written exactly,
    // without the slower general path. Every sum of whole fields takes this way.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char whole[24];
        const auto end = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(value)).ptr;
        to.assign(whole, end);
        return;
    }
    // The 15 significant digits and the decimal exponent, then laid out plainly,
    // in buffers of the stack: the team card writes millions of these.
    char buffer[64];
    *std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific, 14)
         .ptr = 0;
    char digits[15];
    digits[0] = buffer[0];
    std::memcpy(digits + 1, buffer + 2, 14);
    size_t count = 15;
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    while (count > 0 && digits[count - 1] == '0')
        --count;

    // At most a sign, "0." and 15 digits after 15 leading zeros, or 15 digits
    // and the zeros of an exponent below 15 (larger ones are whole numbers).
    char text[400];
    size_t n = 0;
    if (value < 0) text[n++] = '-';
    const int intDigits = exponent + 1;
    const auto put = [&](const char* from, size_t size) {
        std::memcpy(text + n, from, size);
        n += size;
    };
    if (intDigits <= 0) {
        put("0.", 2);
        std::memset(text + n, '0', static_cast<size_t>(-intDigits));
        n += static_cast<size_t>(-intDigits);
        put(digits, count);
    } else if (static_cast<size_t>(intDigits) >= count) {
        put(digits, count);
        std::memset(text + n, '0', static_cast<size_t>(intDigits) - count);
        n += static_cast<size_t>(intDigits) - count;
    } else {
        put(digits, static_cast<size_t>(intDigits));
        text[n++] = '.';
        put(digits + intDigits, count - static_cast<size_t>(intDigits));
    }
    to.assign(text, n);
}

std::string FormatThousandths(long long n) {
    if (n == 1000) return "1.000";
    char text[32] = {'.', '0', '0'};
    const size_t zeros = n >= 10 && n <= 99 ? 1 : n <= 9 ? 2 : 0;
    const char* end = std::to_chars(text + 1 + zeros, text + sizeof text, n).ptr;
    return std::string(text, static_cast<size_t>(end - text));
}

std::string FormatRatio(double q) {
    const double truncated = std::trunc(q);
    const long long n = std::isnan(q)          ? 0
                        : truncated >= 9.2e18  ? 9200000000000000000LL
                        : truncated <= -9.2e18 ? -9200000000000000000LL
                                               : static_cast<long long>(truncated);
    // Below 100,000 the digits wanted are those of the whole part, unless the
    // fraction is so near the next whole that 15 digits round up to it.
    if (n > 1000 && n < 100000 && q - truncated < 0.99) {
        char digits[8];
        std::to_chars(digits, digits + sizeof digits, n);
        const size_t whole = n >= 10000 ? 2 : 1;
        std::string text(digits, whole);
        text += '.';
        text.append(digits + whole, 3);
        return text;
    }
    if (n > 1000) {
        const std::string s = numberText(q);
        const size_t whole = std::min<size_t>(n >= 10000 ? 2 : 1, s.size());
        std::string text;
        text.reserve(whole + 4);
        text.append(s, 0, whole);
        text += '.';
        text.append(s, whole, 3);
        return text;
    }
    return FormatThousandths(n);
}

std::optional<double> readDecimal(std::string_view text) {
    size_t i = 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - start;
    };
    const bool negative = !text.empty() && text[0] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t whole = digits();
    if (whole == 0) return std::nullopt;
    // A whole number of up to 15 digits, as nearly every field is, is a double
    // exactly: strtod, a tenth of the check's time, would give the same.
    if (i == text.size() && whole <= 15) {
        double value = 0;
        for (size_t k = i - whole; k < i; ++k)
            value = value * 10 + (text[k] - '0');
        return negative ? -value : value;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits() == 0) return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // The C locale's point, whatever locale the GUI toolkit has set for the process.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(std::string(text).c_str(), nullptr, cLocale);
}

} // namespace velmora
