#pragma once

#include "controls/form.h"
#include "controls/button.h"
#include "controls/edit_box.h"
#include "controls/label.h"
#include "controls/table_view.h"
#include "controls/text_view.h"
#include "launch/statistic_files.h"
#include "platform/platform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// "Statistic Files": the statistics files the options name, marked where the
// last run made or changed them, or the files one run wrote; the chosen one's
// text, read-only, with a find. Not modal. The folder and the chosen file are
// read again whenever the window becomes active or a file of the list
// changes, so that it stays true while ZMP writes; nothing is ever written or
// locked.
class TStatisticFilesForm : public TForm {
public:
    explicit TStatisticFilesForm(FormApplication& app);

    // What the list holds: "Named by the options, in <folder>" or "Written by the run of <time>".
    Label ListLabel{this, "ListLabel"};
    TableView FileList{this, "FileList"};
    // The chosen file's path, its kind of text and size, or why no text shows.
    Label FileInfoLabel{this, "FileInfoLabel"};
    TextView FileText{this, "FileText"};
    EditBox FindBox{this, "FindBox"};
    Button FindNextButton{this, "FindNextButton", "Find Next"};
    Label FindStatusLabel{this, "FindStatusLabel"};
    // Offered for a file that is not text.
    Button OpenInViewerButton{this, "OpenInViewerButton", "Open in Stat File Viewer"};
    Button OpenInEditorButton{this, "OpenInEditorButton", "Open in Editor"};
    Button CloseButton{this, "CloseButton", "Close"};

    // The files the options name now, from the application.
    std::function<std::vector<NamedStatisticFile>()> namedFiles;

    // The files the options name, marked by the log's last run that started.
    void showNamedFiles();
    // The files a run wrote, marked by that run.
    void showRunFiles(const RunRecord& run);
    // Lists the files again, keeping the chosen one, and reads it again.
    void refresh();

    void FileListSelect();
    void FindBoxChange();
    void FindNextButtonClick();
    void OpenInViewerButtonClick();
    void OpenInEditorButtonClick();
    void CloseButtonClick();

    // The file of a row of FileList.
    const StatisticFileEntry& entryOf(const TableRow& row) const { return entries_[row.key]; }

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

private:
    void showChosenFile();
    void find(size_t from);
    MessageSink messages();

    // The run shown, or none for the files the options name.
    std::optional<RunRecord> run_;
    std::vector<StatisticFileEntry> entries_;
    // One watch a folder of the files.
    std::vector<std::unique_ptr<FolderWatch>> watches_;
};

} // namespace velmora
