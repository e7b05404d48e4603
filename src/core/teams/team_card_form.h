#pragma once

#include "controls/form.h"
#include "controls/button.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/table_view.h"
#include "teams/team_card.h"

#include <map>
#include <string>

namespace velmora {

// The card of one team data file: its title fields, and its lineup, pitchers
// and bench player by player with their figures and totals. Not modal; the
// file is read anew each time the card is shown.
class TTeamCardForm : public TForm {
public:
    TTeamCardForm(FormApplication& app, std::string path);

    const std::string& path() const { return path_; }

    Label FileNameLabel{this, "FileNameLabel"};
    Label YearLabel{this, "YearLabel"};
    Label LgLabel{this, "LgLabel"};
    Label DivLabel{this, "DivLabel"};
    Label IDLabel{this, "IDLabel"};
    // Where the team figures' reading stopped; hidden when it read to the end.
    Label StopLabel{this, "StopLabel"};
    TableView LineupTable{this, "LineupTable"};
    TableView PitchersTable{this, "PitchersTable"};
    TableView BenchTable{this, "BenchTable"};
    // Everything a check of the file reports, "line N: what"; hidden when clean.
    ListBox ProblemsList{this, "ProblemsList"};
    Button CloseButton{this, "CloseButton", "Close"};

    // Reads the file into the controls; raises "Cannot open file <path>" when it
    // cannot be read, leaving the controls as they were.
    void readTeamFile();
    void CloseButtonClick();

private:
    std::string path_;
};

// The cards shown so far, one per team data file, kept until the program ends.
class TeamCards {
public:
    // Shows the file's card, made at the first request and read anew at every
    // one; an unreadable file raises its error and shows nothing.
    TTeamCardForm& show(FormApplication& app, const std::string& path);
    TTeamCardForm* find(const std::string& path) const;
    size_t size() const { return forms_.size(); }

private:
    std::map<std::string, FormPtr<TTeamCardForm>> forms_;
};

} // namespace velmora
