#include "teams/team_card_form.h"

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "teams/decode_failure.h"

namespace velmora {

namespace {

void fill(TableView& view, const CardTable& table) {
    std::vector<TableColumn> columns;
    for (const CardColumn& column : table.columns)
        columns.push_back({std::string(column.caption), column.numeric});
    std::vector<TableRow> rows;
    for (const CardRow& row : table.rows)
        rows.push_back({row.cells, *row.line});
    view.setContents(std::move(columns), std::move(rows), TableRow{table.totals.cells, 0});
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
    const TeamCard card = readTeamCard(std::string(baseName(path_)), *text);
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
    StopLabel.setVisible(card.stop.has_value());
    fill(LineupTable, card.tables[0]);
    fill(PitchersTable, card.tables[1]);
    fill(BenchTable, card.tables[2]);
    ProblemsList.clear();
    for (const TeamFileProblem& problem : card.problems)
        ProblemsList.addItem("line " + std::to_string(shownLineNumber(problem.line)) + ": " + problem.text);
    ProblemsList.setVisible(!card.problems.empty());
}

void TTeamCardForm::CloseButtonClick() { Close(); }

TTeamCardForm& TeamCards::show(FormApplication& app, const std::string& path) {
    auto found = forms_.find(path);
    if (found == forms_.end()) {
        FormPtr<TTeamCardForm> form = createForm<TTeamCardForm>(app, path);
        // A file that cannot be read makes no window.
        form->readTeamFile();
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
