// The team card and the run log on any bytes: no crash, no undefined
// behaviour, a text for every column, tables that end where the team figures'
// reading ends, and log lines that read back as they were written.
#include "launch/run_log.h"
#include "platform/text_file.h"
#include "teams/team_card.h"
#include "teams/team_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace velmora;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const TeamCard card = readTeamCard("fuzz.dat", text);
    TeamSummary summary;
    const std::vector<std::string_view> lines = splitLines(text);
    const std::optional<DecodeFailure> failure = SumTeamFile(lines, summary);
    check(card.stop.has_value() == failure.has_value());
    for (const CardTable& table : card.tables) {
        check(table.totals.cells.size() == table.columns.size());
        for (const CardRow& row : table.rows) {
            check(row.cells.size() == table.columns.size());
            check(row.line && *row.line >= 1 && (!failure || *row.line < failure->line));
        }
    }

    for (std::string_view line : lines) {
        const std::optional<RunRecord> record = parseRunLogLine(line);
        if (!record) continue;
        // Written once, a record reads back as it was written (seconds keep three decimals).
        const std::string written = runLogLine(*record);
        const std::optional<RunRecord> again = parseRunLogLine(written);
        check(again && runLogLine(*again) == written && again->switches == record->switches &&
              again->program == record->program && again->exitStatus == record->exitStatus);
    }
    return 0;
}
