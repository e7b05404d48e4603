#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A number in plain decimal notation with at most 15 significant digits: no
// exponent, "-" for a negative value, no trailing zeros and no point for a
// whole number.
std::string numberText(double value);
// The same text put in to, whose memory is reused: for texts made by the million.
void assignNumberText(std::string& to, double value);

// Thousandths as the team figures write them: 1000 is "1.000", 10 to 99 ".0n",
// 9 or less ".00n", anything else "." and the number.
std::string FormatThousandths(long long n);

// A ratio already scaled by 1000: above 1000 its digits come from numberText(q),
// at or below 1000 from FormatThousandths of q truncated.
std::string FormatRatio(double q);

// Reads a decimal floating-point number: optional sign, digits, optional "." with
// digits, optional exponent, and nothing else; nullopt otherwise (also for an
// empty text).
std::optional<double> readDecimal(std::string_view text);

} // namespace velmora
