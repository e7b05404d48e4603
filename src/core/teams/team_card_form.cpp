/*
 * Fills a team card window from its file and keeps one window per path. The file's bytes are read
 * once, then walked for the rows and checked for problems, and the controls change only after both
 * have finished. TeamCards reads the file before it shows a form, so a failed read goes to the
 * caller.
 */
#include "teams/team_card_form.h"

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "teams/decode_failure.h"
#include "teams/team_file_check.h"

#include <array>

namespace velmora {

namespace {

// A table's rows as they are read, moved into the view's rows: the card's
// rows are never held beside them.
struct TableFill {
    std::vector<TableRow> rows;
    TableRow totals;
};

// Moves the rows and totals out of filled, so a TableFill serves one call.
void fill(TableView& view, const CardTable& table, TableFill& filled) {
    std::vector<TableColumn> columns;
    for (const CardColumn& column : table.columns)
        columns.push_back({std::string(column.caption), column.numeric});
    view.setContents(std::move(columns), std::move(filled.rows), std::move(filled.totals));
}

} // namespace

TTeamCardForm::TTeamCardForm(FormApplication& app, std::string path)
    : TForm(app, "TeamCardForm", "Team"), path_(std::move(path)) {
    setClientSize(900, 640);
    CloseButton.OnClick = [this] { CloseButtonClick(); };
}

void TTeamCardForm::readTeamFile() {
    const std::optional<std::string> text = readFileBytes(path_);
    if (!text) throw Error("Cannot open file " + path_);
    std::array<TableFill, 3> tables;
    const TeamCard card = readTeamCardRows(std::string(baseName(path_)), *text, [&tables](CardTableKind kind, CardRow&& row) {
        // The enum's values are the indexes: Lineup is 0, Pitchers 1 and Bench 2, as the fill
        // calls below take them.
        TableFill& table = tables[static_cast<size_t>(kind)];
        // Tests that a line is present, not that it is nonzero, since 0 is a valid line number.
        // The totals have none and get 0.
        if (row.line)
            table.rows.push_back({std::move(row.cells), *row.line});
        else
            table.totals = {std::move(row.cells), 0};
    });
    const std::vector<TeamFileProblem> problems = checkTeamFile(*text);
    setCaption(teamCardCaption(card));
    FileNameLabel.setCaption(card.FileName);
    YearLabel.setCaption(card.Year);
    LgLabel.setCaption(card.Lg);
    DivLabel.setCaption(card.Div);
    IDLabel.setCaption(card.ID);
    StopLabel.setCaption(card.stop
                             ? "Reading stopped at line " + std::to_string(shownLineNumber(card.stop->line)) +
                                   ": " + card.stop->message
                             : std::string());
    // Set at every reading, since a card read again may have gained or lost its stop.
    StopLabel.setVisible(card.stop.has_value());
    fill(LineupTable, card.tables[0], tables[0]);
    fill(PitchersTable, card.tables[1], tables[1]);
    fill(BenchTable, card.tables[2], tables[2]);
    ProblemsList.clear();
    for (const TeamFileProblem& problem : problems)
        ProblemsList.addItem("line " + std::to_string(shownLineNumber(problem.line)) + ": " + problem.text);
    ProblemsList.setVisible(!problems.empty());
}

void TTeamCardForm::CloseButtonClick() { Close(); }

TTeamCardForm& TeamCards::show(FormApplication& app, const std::string& path) {
    // Paths are compared as text, so two spellings of one file get a card each.
    auto found = forms_.find(path);
    if (found == forms_.end()) {
        FormPtr<TTeamCardForm> form = createForm<TTeamCardForm>(app, path);
        // A file that cannot be read makes no window.
        form->readTeamFile();
        // Stored after the read, so a failure leaves no entry and the next request makes a form
        // again.
        found = forms_.emplace(path, std::move(form)).first;
    } else {
        found->second->readTeamFile();
    }
    found->second->Show();
    return *found->second;
}

TTeamCardForm* TeamCards::find(const std::string& path) const {
    const auto found = forms_.find(path);
    return found == forms_.end() ? nullptr : found->second.get();
}

} // namespace velmora
