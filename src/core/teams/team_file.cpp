#include "teams/team_file.h"

#include "teams/number_text.h"

namespace velmora {

namespace {

constexpr size_t FieldWidth = 3;
static_assert([] {
    for (const PlayerField& f : PlayerFields)
        if (f.last < f.first || f.last - f.first + 1 > FieldWidth || f.first < 28) return false;
    return true;
}());

// A field of a summed line, its blanks read as "0" (columns from 28 on are
// blank-converted before any field is taken; no field starts before 28).
std::optional<double> readField(std::string_view line, const PlayerField& field) {
    const std::string_view text = ColumnField(line, field.first, field.last);
    char converted[FieldWidth];
    bool allDigits = !text.empty();
    double whole = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] == ' ' ? '0' : text[i];
        converted[i] = c;
        if (c >= '0' && c <= '9')
            whole = whole * 10 + (c - '0');
        else
            allDigits = false;
    }
    // Plain digits are by far the common case and read the same without the general reader.
    if (allDigits) return whole;
    return ReadDecimal(std::string_view(converted, text.size()));
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// The line's first three characters, lower-cased, are one of the markers.
bool beginsWithMarker(std::string_view line, std::initializer_list<std::string_view> markers) {
    for (std::string_view marker : markers)
        if (lower(line[0]) == marker[0] && lower(line[1]) == marker[1] && lower(line[2]) == marker[2])
            return true;
    return false;
}

enum class Section { None, Pitchers, Batters };

} // namespace

std::string_view ColumnField(std::string_view line, size_t first, size_t last) {
    if (first < 1 || last < first || first > line.size()) return {};
    return line.substr(first - 1, last - first + 1);
}

bool IsTeamDataFile(std::string_view firstLine) {
    return firstLine.size() >= 2 && firstLine[0] == '*';
}

std::optional<DecodeFailure> SumTeamFile(std::span<const std::string_view> lines, TeamSummary& summary,
                                         const LineProgress& progress) {
    auto line = [&](size_t t) { return t < lines.size() ? lines[t] : std::string_view(); };

    const std::string_view title = line(0);
    if (title.size() >= TitleLineMinLength) {
        summary.Year = ColumnField(title, 11, 14);
        summary.Lg = ColumnField(title, 2, 2);
        summary.Div = ColumnField(title, 10, 10);
        summary.ID = ColumnField(title, 15, 27);
    }

    int code = NoFieldCode;
    auto add = [&](std::string_view u, size_t t, Section section) -> std::optional<DecodeFailure> {
        const bool pitcher = section == Section::Pitchers;
        for (const PlayerField& field : PlayerFields) {
            if (pitcher ? !field.pitcher : !field.batter) continue;
            code = field.code();
            const std::optional<double> value = readField(u, field);
            if (!value) return DecodeFailure{t, code};
            if (pitcher)
                summary.Pitching.*field.pitcher += *value;
            else
                summary.Batting.*field.batter += *value;
        }
        return std::nullopt;
    };

    Section section = Section::None;
    bool ended = false;
    size_t t = 1;
    // The body runs once even for a file of its title line alone.
    do {
        if (progress) progress(t, lines.size());
        std::string_view u = line(t);
        if (u.size() >= 3 && u.starts_with("###")) ended = true;
        if (u.size() >= SummedLineMinLength && !ended) {
            if (t <= 9) {
                if (u[7] != '1')
                    if (auto failure = add(u, t, Section::Batters)) return failure;
            } else {
                // The line after a marker is a player of the new section whatever it holds.
                if (beginsWithMarker(u, {"*pi", "* p"})) {
                    section = Section::Pitchers;
                    u = line(++t);
                }
                if (u.size() < 3) return DecodeFailure{t, code};
                if (beginsWithMarker(u, {"*ba", "* b", "*be"})) {
                    section = Section::Batters;
                    u = line(++t);
                }
                if (section != Section::None)
                    if (auto failure = add(u, t, section)) return failure;
            }
        }
        ++t;
    } while (t < lines.size());
    return std::nullopt;
}

} // namespace velmora
