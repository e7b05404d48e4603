#include "teams/team_list_sort.h"

#include "platform/folded_text_order.h"
#include "teams/number_text.h"
#include "teams/team_list_columns.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>

namespace velmora {

size_t teamListSortColumn(int sortBy) {
    return sortBy >= 0 && static_cast<size_t>(sortBy) < TeamListColumnCount ? static_cast<size_t>(sortBy) : 0;
}

namespace {

int sign(int c) { return c > 0 ? 1 : c < 0 ? -1 : 0; }

} // namespace

int compareTeamListText(std::string_view a, std::string_view b) { return compareFoldedText(a, b); }

namespace {

// A plain decimal of at most 15 digits, as every figure of the list is written,
// read as strtod reads it: its digits make a whole double, and one division by
// an exact power of ten rounds once. Anything else is left to the full reading.
std::optional<double> plainDecimal(std::string_view text) {
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) ++i;
    unsigned long long digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (++count > 15) return std::nullopt;
            digits = digits * 10 + static_cast<unsigned>(c - '0');
            if (point) ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || (point && decimals == 0)) return std::nullopt;
    const double value = static_cast<double>(digits) / powersOfTen[decimals];
    return negative ? -value : value;
}

} // namespace

double teamListNumber(std::string_view text) {
    if (std::optional<double> value = plainDecimal(text)) return *value;
    if (std::optional<double> value = readDecimal(text)) return *value;
    // The thousandths forms begin with their point, which readDecimal refuses.
    const size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (text.size() > sign && text[sign] == '.') {
        std::string padded(text.substr(0, sign));
        padded += '0';
        padded += text.substr(sign);
        if (std::optional<double> value = readDecimal(padded)) return *value;
    }
    return 0;
}

int compareTeamRows(const TeamRow& item1, const TeamRow& item2, int sortBy, int sortOrder) {
    const size_t column = teamListSortColumn(sortBy);
    const std::string_view a = item1.text(column);
    const std::string_view b = item2.text(column);
    if (!TeamListColumns[column].numeric) {
        const int c = compareTeamListText(a, b);
        return sortOrder == 0 ? c : -sign(c);
    }
    const double x = teamListNumber(a);
    const double y = teamListNumber(b);
    if (x == y) return 0;
    const bool firstAbove = sortOrder == 0 ? x > y : x < y;
    return firstAbove ? -1 : 1;
}

TeamListSort appliedTeamListSort(int sortBy, int sortOrder) {
    const size_t column = teamListSortColumn(sortBy);
    // Order 0 is a text column's A to Z and a number column's largest first.
    return {column, TeamListColumns[column].numeric == (sortOrder != 0)};
}

namespace {

// A number as a key that orders as the numbers do, largest first when not
// ascending; 0 and -0 compare equal, so they get one key.
uint64_t numberKey(double number, bool ascending) {
    const auto bits = std::bit_cast<uint64_t>(number + 0.0);
    const uint64_t key = bits >> 63 ? ~bits : bits | uint64_t{1} << 63;
    return ascending ? key : ~key;
}

// Places ordered by their texts of one column, ties by place.
std::vector<size_t> orderByText(const std::vector<TeamRow>& rows, size_t column, bool ascending) {
    std::vector<std::string_view> texts(rows.size());
    for (size_t row = 0; row < rows.size(); ++row)
        texts[row] = rows[row].text(column);
    return foldedTextOrder(texts, ascending);
}

} // namespace

std::vector<size_t> teamRowOrder(const std::vector<TeamRow>& rows, int sortBy, int sortOrder) {
    const TeamListSort sort = appliedTeamListSort(sortBy, sortOrder);
    if (!TeamListColumns[sort.column].numeric) return orderByText(rows, sort.column, sort.ascending);
    std::vector<double> numbers;
    numbers.reserve(rows.size());
    for (const TeamRow& row : rows)
        numbers.push_back(teamListNumber(row.text(sort.column)));
    return teamRowOrderByNumbers(numbers, sort.ascending);
}

std::vector<size_t> teamRowOrderByNumbers(const std::vector<double>& numbers, bool ascending) {
    std::vector<uint64_t> keys;
    keys.reserve(numbers.size());
    for (double number : numbers)
        keys.push_back(numberKey(number, ascending));
    return orderByKeys(keys);
}

} // namespace velmora
