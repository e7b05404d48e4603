#pragma once

#include "controls/form.h"
#include "controls/button.h"
#include "controls/edit_box.h"
#include "controls/table_view.h"
#include "launch/run_log.h"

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
    Button CloseButton{this, "CloseButton", "Close"};

    void showRunLog();
    void RunListSelect();
    void RunAgainButtonClick();
    void CloseButtonClick();

    // The log's entry a row of RunList stands for.
    const RunLogEntry& entryOf(const TableRow& row) const { return entries_[row.key]; }

protected:
    void FormShow() override;

private:
    std::vector<RunLogEntry> entries_;
};

} // namespace velmora
