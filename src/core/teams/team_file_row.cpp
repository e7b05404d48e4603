/*
 * Turns a team file's lines into one list row by summing them and then computing statistics; a
 * decoding failure returns a failed row before any are computed.
 */
#include "teams/team_file_row.h"

#include "teams/decode_failure.h"
#include "teams/team_summary.h"

#include <optional>

namespace velmora {

TeamRow readTeamRow(const std::string& name, TeamFileLines& lines, const LineProgress& progress,
                    const std::function<void(const std::string&)>& messageShown) {
    TeamSummary summary;
    summary.FileName = name;
    if (const std::optional<DecodeFailure> failure = SumTeamFile(lines, summary, progress)) {
        if (messageShown) messageShown(decodeFailureMessage(name, *failure, summary.ID));
        return failedTeamRow(summary);
    }
    // A math error still yields the normal row, and one with an empty message goes unreported.
    if (const std::optional<MathError> error = ComputeTeamStatistics(summary))
        if (!error->message.empty() && messageShown) messageShown(error->message);
    return teamSummaryRow(summary);
}

} // namespace velmora
