/*
 * Turns the places where a team file's line does not read into sentences for the user. Each
 * function builds its text from its arguments and the layout's column constants alone, so there is
 * no shared state and no order of calls. The longer texts are put together from the small helpers
 * at the top, which word a field, its columns and the text found in it the same way everywhere.
 * Columns count from 1 and both ends of a range belong to it.
 */
#include "teams/decode_failure.h"

#include <array>
#include <span>

namespace velmora {

namespace {

struct NamedColumns {
    std::string_view name;
    Columns columns;
};

// The fields the Options dialog reads of each kind of line, in the order of the line.
constexpr std::array PitcherLineFields{
    NamedColumns{"the name", PitcherName},  NamedColumns{"IP", pitcherField("IP")},
    NamedColumns{"H", pitcherField("H")},   NamedColumns{"BB", pitcherField("BB")},
    NamedColumns{"SO", pitcherField("SO")}, NamedColumns{"ERA", {EraWhole.first, EraHundredths.last}},
    NamedColumns{"W", ShownWins},           NamedColumns{"L", ShownLosses},
    NamedColumns{"GS", GamesStarted},
};
// The name has to stay first: rosterDecodingText takes the front entry's first column as the start
// of the player's fields.
constexpr std::array BatterLineFields{
    NamedColumns{"the name", BatterName},    NamedColumns{"AB", batterField("AB")},
    NamedColumns{"H", batterField("H")},     NamedColumns{"2B", batterField("2B")},
    NamedColumns{"3B", batterField("3B")},   NamedColumns{"HR", batterField("HR")},
    NamedColumns{"RBI", batterField("RBI")},
};

std::string columnsText(Columns columns) {
    return "columns " + std::to_string(columns.first) + "-" + std::to_string(columns.last);
}

// "H (columns 32-34)".
std::string fieldText(std::string_view name, Columns columns) {
    return std::string(name) + " (" + columnsText(columns) + ")";
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

} // namespace

std::string decodeFailureMessage(const std::string& name, const DecodeFailure& failure,
                                 const std::string& id) {
    return "Error decoding team:\nFile name:  " + name + "\nin line " + std::to_string(failure.line) +
           ", error code " + std::to_string(failure.fieldCode) + " --" + id + "--" +
           "\n\nThis error could be caused by an improper title\n line in the .dat file.";
}

// The line given must be the one failure.line stands for. The tests run from the shortest line up:
// an empty line would also pass the ScanMarkerLength test, so it is told apart first.
std::string decodeFailureCheckText(const DecodeFailure& failure, std::string_view line, bool pitcherLine) {
    const std::string outcome = ": the team list stops reading here and shows 0 for every figure of the team";
    if (line.empty())
        return "the pitchers' marker line is followed by an empty line or the end of the file" + outcome;
    if (line.size() < ScanMarkerLength)
        return "the pitchers' marker line is followed by a line of " + std::to_string(line.size()) +
               " characters, not a pitcher's line" + outcome;
    // The first field with the failure's code decides the text; a code that no field has falls
    // through to the general sentence at the end.
    for (const PlayerField& field : PlayerFields) {
        if (field.code() != failure.fieldCode) continue;
        const std::string what = fieldText(pitcherLine ? field.pitcherName : field.batterName, field.columns);
        // The last column belongs to the field, so the line needs at least that many characters:
        // with H in columns 32-34, a line of 33 ends too early and one of 34 does not. Past this
        // test the whole field lies within the line.
        if (line.size() < field.columns.last)
            return "the line ends at column " + std::to_string(line.size()) + ", before the end of " + what +
                   outcome;
        return what + " holds " + quoted(columnField(line, field.columns)) + ", which is not a number" +
               outcome;
    }
    return "this line does not read as a player's line" + outcome;
}

// Any what other than "total hits" is taken as at bats, so a new kind of total needs its own case
// here.
std::string rosterConversionText(std::string_view what, std::string_view name, std::string_view found) {
    const std::string_view field = what == "total hits" ? "H" : "AB";
    // Only the padding after the name is cut, blanks before or inside it stay. A name of blanks
    // alone finds no end and gives an empty player.
    const size_t end = name.find_last_not_of(' ');
    const std::string_view player =
        end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
    return fieldText(field, batterField(field)) + " of " + std::string(player) + " holds " + quoted(found) +
           ", which is not a number: the Options dialog counts it as 0";
}

std::string rosterDecodingText(std::string_view section, long long position, std::string_view found) {
    const bool pitcher = section == "Pitcher";
    // position counts from 0 and columns from 1, so 31 becomes column 32. The sign is tested
    // before the cast, as a negative position would otherwise turn into a huge column; it gives 0
    // instead.
    const size_t column = position < 0 ? 0 : static_cast<size_t>(position) + 1;
    std::string where = "column " + std::to_string(column);
    // The two arrays differ in length and so in type; the spans give both branches one type.
    const auto fields = pitcher ? std::span<const NamedColumns>(PitcherLineFields)
                                : std::span<const NamedColumns>(BatterLineFields);
    // A column between two fields matches none of them and keeps the plain "column N" wording.
    for (const NamedColumns& field : fields)
        if (column >= field.columns.first && column <= field.columns.last) {
            where = fieldText(field.name, field.columns);
            break;
        }
    const std::string line = pitcher ? "a pitcher's line" : "a batter's line";
    // Before a player's first field, the reading looks ahead at the next line's first columns.
    if (found.empty() && column < fields.front().columns.first)
        return "the next line ends before column " + std::to_string(column) +
               ", which the Options dialog reads to tell a marker line";
    if (found.empty()) return "nothing in " + where + ", which the Options dialog reads on " + line;
    return where + " holds " + quoted(found) + ", which the Options dialog cannot read on " + line;
}

std::string notRightAlignedText(std::string_view name, Columns columns, std::string_view found,
                                std::string_view read) {
    return fieldText(name, columns) + " holds " + quoted(found) +
           ", which is not right-aligned: the team list reads it as " + std::string(read);
}

// The column is given apart from the range because it lies outside it: H in columns 32-34 running
// into column 31.
std::string runsIntoText(std::string_view name, Columns columns, size_t column) {
    return fieldText(name, columns) + " runs into column " + std::to_string(column) +
           ", which should be blank";
}

std::string shortPitcherLineText(size_t length) {
    // Built in one piece: a damaged file has this on every line.
    std::string text = "pitcher line has ";
    // The fixed wording takes 75 of these characters, leaving 37 for the two numbers and the
    // column range. A longer text would still come out right, at the cost of another allocation.
    text.reserve(112);
    text += std::to_string(length);
    text += " characters: the Options dialog reads GS in ";
    text += columnsText(GamesStarted);
    text += ", so it needs ";
    text += std::to_string(RosterPitcherLineMinLength);
    return text;
}

// A line of exactly SummedLineMinLength is long enough, as "or more" says, so this is meant for
// lengths below it.
std::string shortMarkerLineText(size_t length) {
    return "marker line has " + std::to_string(length) +
           " characters: the team list takes a marker only from a line of " +
           std::to_string(SummedLineMinLength) + " or more, and passes over this one";
}

std::string shortTitleLineText(size_t length) {
    return "title line has " + std::to_string(length) +
           " characters: the team list reads Year, Lg, Div and ID only from a title line of " +
           std::to_string(TitleLineMinLength) + " or more";
}

// Unlike the texts above, this one opens with the bare number and does not say what kind of line
// it is about.
std::string shortPlayerLineText(size_t length) {
    return std::to_string(length) + " characters: the team list counts only lines of " +
           std::to_string(SummedLineMinLength) + " or more";
}

} // namespace velmora
