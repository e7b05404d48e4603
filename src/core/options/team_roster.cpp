#include "options/options_form.h"

#include "options/roster_reader.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "settings/program_state.h"

namespace velmora {

namespace {

// A damaged file can fail on every one of thousands of lines; past this many
// message boxes one last one says the rest are not shown.
constexpr size_t MaxReportsShown = 20;

} // namespace

void TOptionsForm::VisitingTeamBoxChange(ComboBox& sender) {
    const bool home = &sender == &HomeTeamBox;
    ComboBox& pitchers = home ? HomePitcherBox : VisitingPitcherBox;
    ListBox& batters = home ? HomeBattersList : VisitingBattersList;
    const std::string team = sender.text();
    if (team.empty()) return;
    LastTeamFilePath = findEntryIgnoringCase(app().state().DatDirectory, team + ".dat");
    batters.clear();
    pitchers.clear();
    const Roster roster = readRoster(TextLines::read(LastTeamFilePath), LastTeamFilePath);
    for (const std::string& entry : roster.pitchers)
        pitchers.addItem(entry);
    for (const std::string& entry : roster.batters)
        batters.addItem(entry);
    if (!ShowDetailedErrorsCheck.checked()) return;
    for (size_t i = 0; i < roster.reports.size() && i < MaxReportsShown; ++i)
        app().showMessage(roster.reports[i].text);
    if (roster.reports.size() > MaxReportsShown)
        app().showMessage("Further errors in " + LastTeamFilePath + " are not shown.");
}

} // namespace velmora
