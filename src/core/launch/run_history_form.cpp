/*
 * Shows the run log as a table, newest run first, and lets the selected run be started again or
 * its statistic files be shown. showRunLog fills entries_ and the table together, and each row's
 * key is an index into entries_, so the two must always be replaced as a pair. RunListSelect then
 * brings the command line box and the buttons into line with the selection. The click handlers
 * look the selected entry up anew instead of remembering it.
 */
#include "launch/run_history_form.h"

#include "launch/logged_run.h"
#include "launch/run_end.h"
#include "launch/run_setup.h"
#include "settings/program_state.h"

namespace velmora {

TRunHistoryForm::TRunHistoryForm(FormApplication& app) : TForm(app, "RunHistoryForm", "Run History") {
    setClientSize(760, 420);
    RunList.OnSelect = [this] { RunListSelect(); };
    RunAgainButton.OnClick = [this] { RunAgainButtonClick(); };
    CloseButton.OnClick = [this] { CloseButtonClick(); };
    StatisticFilesButton.OnClick = [this] { StatisticFilesButtonClick(); };
    RunAgainButton.setEnabled(false);
    StatisticFilesButton.setEnabled(false);
}

void TRunHistoryForm::FormShow() { showRunLog(); }

void TRunHistoryForm::showRunLog() {
    const std::string path = runLogPath(app().state().HomeDirectory);
    RunLog log = readRunLog(path);
    if (!log.problem.empty()) app().showMessage(runLogProblemText(path, log));
    entries_ = std::move(log.entries);
    std::vector<TableRow> rows;
    // Counts down without letting the unsigned index pass below 0: three entries give 2, 1, 0, and
    // an empty log skips the body.
    for (size_t i = entries_.size(); i-- > 0;) {
        const RunLogEntry& entry = entries_[i];
        if (entry.record) {
            const RunRecord& run = *entry.record;
            rows.push_back({{run.time, runCommandLine(run), runResultText(run), runSecondsText(run)},
                            i,
                            runFailed(run)});
        } else {
            // Where the line is in the log matters only for a line that cannot be read.
            const std::string line = runLineNumberText(entry);
            rows.push_back({{"unreadable", entry.text,
                             line == "?" ? "cannot be read" : "line " + line + " cannot be read", ""},
                            i});
        }
    }
    RunList.setContents({{"Time", false}, {"Command line", false}, {"Result", false}, {"Seconds", true}},
                        std::move(rows));
    if (!RunList.rows().empty()) RunList.setSelected(0);
    // Called even when the log is empty, so that the text and enabled buttons of an earlier
    // selection do not linger.
    RunListSelect();
}

void TRunHistoryForm::RunListSelect() {
    const TableRow* row = RunList.selectedRow();
    const RunLogEntry* entry = row ? &entryOf(*row) : nullptr;
    CommandLineBox.setText(!entry          ? std::string()
                           : entry->record ? runCommandLine(*entry->record)
                                           : entry->text);
    // A line that cannot be read is shown, never run.
    RunAgainButton.setEnabled(entry && entry->record);
    StatisticFilesButton.setEnabled(entry && entry->record && !entry->record->statisticFiles.empty());
}

void TRunHistoryForm::RunAgainButtonClick() {
    const TableRow* row = RunList.selectedRow();
    if (!row || !entryOf(*row).record) return;
    // A copy, because showRunLog replaces entries_ and would leave a reference into it dangling.
    const RunRecord record = *entryOf(*row).record;
    const RunSinks sinks{[this](const std::string& text) { app().showMessage(text); },
                         [this](const std::string& text) { app().showRunStatus(text); },
                         [this](const std::string& text) { app().showRunEnd(text); }};
    // The callback may be unset, and calling an empty std::function throws, so an empty list
    // stands in for it. The outcome is not needed here, as runRecordAgain tells of a refusal
    // through the sinks.
    runRecordAgain(app().state(), app().platform(), sinks, record,
                   namedStatisticFiles ? namedStatisticFiles() : std::vector<NamedStatisticFile>());
    // Rereads the log whatever the outcome, which also moves the selection back to the newest row.
    showRunLog();
}

void TRunHistoryForm::StatisticFilesButtonClick() {
    const TableRow* row = RunList.selectedRow();
    if (row && entryOf(*row).record && showStatisticFiles) showStatisticFiles(*entryOf(*row).record);
}

void TRunHistoryForm::CloseButtonClick() { Close(); }

} // namespace velmora
