#pragma once

#include "controls/form.h"
#include "controls/button.h"
#include "controls/edit_box.h"
#include "controls/table_view.h"
#include "launch/run_log.h"
#include "launch/statistic_files.h"

#include <functional>
#include <vector>

namespace velmora {

// "Run History": the runs of the Home Directory's run log, newest first, with
// "Run Again" for the chosen one and its command line to copy. Not modal; the
// log is read anew each time the window is shown and after each run from it.
class TRunHistoryForm : public TForm {
public:
    explicit TRunHistoryForm(FormApplication& app);

    TableView RunList{this, "RunList"};
    // The chosen run's command line, or the text of a line that cannot be read.
    EditBox CommandLineBox{this, "CommandLineBox"};
    Button RunAgainButton{this, "RunAgainButton", "Run Again"};
    // The statistics files the chosen run wrote; enabled when it wrote any.
    Button StatisticFilesButton{this, "StatisticFilesButton", "Statistic Files"};
    Button CloseButton{this, "CloseButton", "Close"};

    // From the application: the files the options name now, which a run
    // started here records, and the window that shows a run's files.
    std::function<std::vector<NamedStatisticFile>()> namedStatisticFiles;
    std::function<void(const RunRecord&)> showStatisticFiles;

    void showRunLog();
    void RunListSelect();
    void RunAgainButtonClick();
    void StatisticFilesButtonClick();
    void CloseButtonClick();

    // The log's entry a row of RunList stands for.
    const RunLogEntry& entryOf(const TableRow& row) const { return entries_[row.key]; }

protected:
    void FormShow() override;

private:
    std::vector<RunLogEntry> entries_;
};

} // namespace velmora
