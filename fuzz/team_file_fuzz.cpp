// The team data file reader and the figures on any bytes: no crash, no
// undefined behaviour, a row of 32 texts, and the lazy lines agreeing with
// the split of TextLines.
#include "platform/text_file.h"
#include "teams/team_file.h"
#include "teams/team_file_row.h"
#include "teams/team_list_columns.h"
#include "teams/team_list_sort.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Aborts in every build, where assert would vanish under NDEBUG; the fuzzer takes the abort as a
// finding and keeps the input.
void check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace velmora;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::vector<std::string_view> split = splitLines(text);
    TeamFileLines lines(text);
    // Lines are asked for in rising order, each with has before it is read, as a reader going down
    // the file would.
    for (size_t i = 0; i < split.size(); ++i)
        check(lines.has(i) && lines[i] == split[i]);
    // Both sources must also end together: with three split lines, has(3) is false and size() is
    // 3.
    check(!lines.has(split.size()) && lines.size() == split.size());

    if (!isTeamDataFile(split.empty() ? std::string_view() : split[0])) return 0;

    // Both line sources sum alike, with the same progress.
    TeamSummary fromSplit;
    // Every progress call is kept, so that the two runs are compared call by call and not just by
    // their last one.
    std::vector<size_t> splitProgress;
    const auto splitFailure = SumTeamFile(split, fromSplit, [&](size_t t, size_t n) {
        check(n == split.size());
        splitProgress.push_back(t);
    });
    // A new source, since the loop above has already walked the first one to its end.
    TeamFileLines lazy(text);
    TeamSummary fromLazy;
    std::vector<size_t> lazyProgress;
    const auto lazyFailure = SumTeamFile(lazy, fromLazy, [&](size_t t, size_t n) {
        check(n == split.size());
        lazyProgress.push_back(t);
    });
    check(splitFailure == lazyFailure && splitProgress == lazyProgress);
    check(fromSplit.ID == fromLazy.ID && fromSplit.Year == fromLazy.Year);
    // A failure may be placed one past the last line, where a missing line would stand: of 3
    // lines, 4 passes while 0 and 5 abort.
    if (splitFailure) check(splitFailure->line >= 1 && splitFailure->line <= split.size() + 1);

    TeamFileLines forRow(text);
    size_t messages = 0;
    const TeamRow row = readTeamRow("fuzz.dat", forRow, {}, [&](const std::string&) { ++messages; });
    // One text fewer than the list has columns, as the first column is held outside subItems.
    check(row.subItems.size() == TeamListColumnCount - 1);
    check(messages <= 1);
    // A row must tie with itself in every column and both directions, or a sort using this
    // comparison would have no consistent order.
    for (int column = 0; column < static_cast<int>(TeamListColumnCount); ++column) {
        check(compareTeamRows(row, row, column, 0) == 0);
        check(compareTeamRows(row, row, column, 1) == 0);
    }
    for (std::string_view sub : row.subItems)
        (void)teamListNumber(sub);
    return 0;
}
