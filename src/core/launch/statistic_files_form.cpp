/*
 * Shows a list of statistics files and the text of the chosen one, and keeps both current while
 * the window is open. refresh is the centre: showing the form, activating it and a change in a
 * watched folder all lead there. It rebuilds entries_, updates the table only if its rows differ,
 * reads the chosen file again and renews the folder watches. Table rows carry an index into
 * entries_ as their key, so the two must always be replaced together. run_ decides whether the
 * list comes from one run or from the options.
 */
#include "launch/statistic_files_form.h"

#include "launch/companion_launcher.h"
#include "launch/run_log.h"
#include "settings/companion_program.h"
#include "settings/program_state.h"
#include "settings/settings_keys.h"
#include "tools/text_editor.h"

#include <algorithm>

namespace velmora {

TStatisticFilesForm::TStatisticFilesForm(FormApplication& app)
    : TForm(app, "StatisticFilesForm", "Statistic Files") {
    setClientSize(760, 600);
    FileList.OnSelect = [this] { FileListSelect(); };
    FindBox.OnChange = [this] { FindBoxChange(); };
    FindNextButton.OnClick = [this] { FindNextButtonClick(); };
    OpenInViewerButton.OnClick = [this] { OpenInViewerButtonClick(); };
    OpenInEditorButton.OnClick = [this] { OpenInEditorButtonClick(); };
    CloseButton.OnClick = [this] { CloseButtonClick(); };
    // Both stay hidden until showChosenFile meets a file that is not text.
    OpenInViewerButton.setVisible(false);
    OpenInEditorButton.setVisible(false);
}

MessageSink TStatisticFilesForm::messages() {
    return [this](const std::string& text) { app().showMessage(text); };
}

void TStatisticFilesForm::showNamedFiles() {
    // run_ is settled before Show because the refresh in FormShow reads it.
    run_.reset();
    Show();
}

void TStatisticFilesForm::showRunFiles(const RunRecord& run) {
    run_ = run;
    Show();
}

void TStatisticFilesForm::FormShow() { refresh(); }

// Back from ZMP's window or an editor: what was written meanwhile shows.
void TStatisticFilesForm::FormActivate() { refresh(); }

void TStatisticFilesForm::FormClose() { watches_.clear(); }

void TStatisticFilesForm::refresh() {
    std::vector<NamedStatisticFile> files;
    std::vector<WrittenFile> marks;
    if (run_) {
        files = statisticFilesOf(run_->statisticFiles);
        marks = run_->statisticFiles;
        ListLabel.setCaption("Written by the run of " + run_->time);
    } else {
        // namedFiles may be unset, and calling an empty std::function throws; the list is then
        // simply empty.
        if (namedFiles) files = namedFiles();
        const std::optional<RunRecord> last = lastRunOf(readRunLog(runLogPath(app().state().HomeDirectory)));
        if (last) marks = last->statisticFiles;
        ListLabel.setCaption(
            files.empty() ? std::string("The options name no statistics files.")
                          : "Named by the options, in " + files.front().folder + "." +
                                (last ? " Marked: what the run of " + last->time + " made (new) or changed."
                                      : std::string()));
    }
    const TableRow* chosen = FileList.selectedRow();
    // The path is copied before entries_ is replaced below, because the row's key leads into the
    // old entries and could afterwards mean another file.
    const std::string chosenPath = chosen ? entryOf(*chosen).path : std::string();
    entries_ = listStatisticFiles(files, marks);

    std::vector<TableRow> rows;
    // The key is the place in entries_, which stays right however the table is sorted.
    for (size_t i = 0; i < entries_.size(); ++i)
        rows.push_back({statisticFileCells(entries_[i]), i});
    // Rows as shown, in the order of the list: an unchanged list is left as it
    // is, its scroll and sort with it.
    std::vector<TableRow> shown = FileList.rows();
    std::sort(shown.begin(), shown.end(), [](const TableRow& a, const TableRow& b) { return a.key < b.key; });
    // The sizes are compared first because std::equal is given no end for shown and would read
    // past it if it were shorter.
    const bool same =
        shown.size() == rows.size() &&
        std::equal(rows.begin(), rows.end(), shown.begin(),
                   [](const TableRow& a, const TableRow& b) { return a.cells == b.cells && a.key == b.key; });
    if (!same) {
        const int column = FileList.sortColumn();
        const bool ascending = FileList.sortAscending();
        std::vector<TableColumn> columns;
        for (const StatisticFileColumn& c : StatisticFileColumns)
            columns.push_back({std::string(c.caption), c.numeric});
        FileList.setContents(std::move(columns), std::move(rows));
        // Sorting comes before the selection, which is a position among the sorted rows. A
        // negative column means that no sort was in force.
        if (column >= 0) FileList.sortBy(column, ascending);
        // The first row is the fallback when the chosen file has left the list, and -1 selects
        // nothing in an empty one.
        int select = FileList.rows().empty() ? -1 : 0;
        for (size_t i = 0; i < FileList.rows().size(); ++i)
            if (entryOf(FileList.rows()[i]).path == chosenPath) select = static_cast<int>(i);
        FileList.setSelected(select);
    }
    // Done even when the rows are unchanged, as the text may not be: two writings within one
    // second can leave size and time looking the same.
    showChosenFile();

    // Watched anew each time: the options may name files in another folder now.
    std::vector<std::string> folders;
    for (const StatisticFileEntry& entry : entries_)
        if (std::find(folders.begin(), folders.end(), entry.named.folder) == folders.end())
            folders.push_back(entry.named.folder);
    watches_.clear();
    for (const std::string& folder : folders)
        if (auto watch = app().platform().watchFolder(folder, [this](const FolderChanges&) {
                // refresh clears watches_, so calling it right here would destroy the watch while
                // its own callback is running.
                dispatchUserEvent([this] {
                    // The form may have been closed between the change and this event; a refresh
                    // then would set up the watches again.
                    if (visible()) refresh();
                });
            }))
            watches_.push_back(std::move(watch));
}

void TStatisticFilesForm::showChosenFile() {
    const TableRow* row = FileList.selectedRow();
    if (!row) {
        FileInfoLabel.setCaption("");
        FileText.setText("");
        OpenInViewerButton.setVisible(false);
        OpenInEditorButton.setVisible(false);
        return;
    }
    const StatisticFileEntry& entry = entryOf(*row);
    StatisticFileText text = readStatisticFile(entry.path);
    // The notice is made before the text is moved out on the next line.
    FileInfoLabel.setCaption(statisticFileNotice(entry.path, text));
    FileText.setText(std::move(text.text));
    const bool notText = text.kind == StatisticFileText::Kind::NotText;
    OpenInViewerButton.setVisible(notText);
    // Without a folder set for the viewer its button shows but is disabled; the editor's has no
    // such condition.
    OpenInViewerButton.setEnabled(!app().state().CompanionFolders[StatFileViewer].empty());
    OpenInEditorButton.setVisible(notText);
}

void TStatisticFilesForm::FileListSelect() {
    showChosenFile();
    // A newly chosen file is searched from its beginning, as the old position belonged to another
    // text.
    if (!FindBox.text().empty()) find(0);
}

void TStatisticFilesForm::find(size_t from) {
    const size_t at = findInText(FileText.text(), FindBox.text(), from);
    if (at == std::string::npos) {
        // The start is kept and only the length dropped, so that a corrected search goes on from
        // the same place.
        FileText.setSelection(FileText.selectionStart(), 0);
        FindStatusLabel.setCaption(FindBox.text().empty() ? "" : "Not found");
        return;
    }
    // The length sought is also the length found, because ignoring ASCII letter case changes no
    // byte count.
    FileText.setSelection(at, FindBox.text().size());
    FindStatusLabel.setCaption("");
}

// Typing widens the match in place; Find Next goes on past it.
void TStatisticFilesForm::FindBoxChange() { find(FileText.selectionStart()); }

void TStatisticFilesForm::FindNextButtonClick() {
    // With a match selected at 10 the search starts at 11, so overlapping matches are found too.
    // If it is the only one, findInText goes round and selects it again.
    find(FileText.selectionStart() + (FileText.selectionLength() > 0 ? 1 : 0));
}

void TStatisticFilesForm::OpenInViewerButtonClick() {
    const TableRow* row = FileList.selectedRow();
    if (!row) return;
    const ProgramState& state = app().state();
    launchCompanion(StatFileViewer, state.CompanionFolders[StatFileViewer],
                    state.ReadSettingString(settings::Options, settings::Wine, ""), app().platform(),
                    messages(), entryOf(*row).path);
}

void TStatisticFilesForm::OpenInEditorButtonClick() {
    const TableRow* row = FileList.selectedRow();
    if (!row) return;
    // The row's key is resolved only now, so the path is that of the entry as last listed.
    const std::string& path = entryOf(*row).path;
    openInTextEditor(app().state(), app().platform(), path, "Could not open " + path, messages());
}

void TStatisticFilesForm::CloseButtonClick() {
    watches_.clear();
    Close();
}

} // namespace velmora
