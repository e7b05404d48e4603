/*
 * Fills one side's pitcher and batter lists from its team's data file when a team box changes. The
 * reading is left to the roster reader, which also supplies the list headings and the entry
 * length.
 */
#include "options/options_form.h"

#include "teams/roster_reader.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "settings/program_state.h"

namespace velmora {

void TOptionsForm::VisitingTeamBoxChange(ComboBox& sender) {
    // One handler serves both boxes; a sender other than HomeTeamBox counts as visiting.
    const bool home = &sender == &HomeTeamBox;
    ComboBox& pitchers = home ? HomePitcherBox : VisitingPitcherBox;
    ListBox& batters = home ? HomeBattersList : VisitingBattersList;
    const std::string team = sender.text();
    // Leaves before anything is cleared, so an emptied box keeps the old lists and
    // LastTeamFilePath.
    if (team.empty()) return;
    LastTeamFilePath = findEntryIgnoringCase(app().state().DatDirectory, team + ".dat");
    batters.clear();
    pitchers.clear();
    // Lines are taken from the text as they are read, so a file of millions of
    // short lines costs no more than its own bytes.
    Roster roster = readRoster(readFileText(LastTeamFilePath), LastTeamFilePath);
    pitchers.setItems(std::move(roster.pitchers));
    batters.setItems(std::move(roster.batters));
    if (!ShowDetailedErrorsCheck.checked()) return;
    for (const RosterReport& report : roster.reports)
        app().showMessage(report.text);
    // reportCount may exceed the reports kept: with 500 counted and 100 kept, 100 messages appear
    // and then this one.
    if (roster.reportCount > roster.reports.size())
        app().showMessage("Further errors in " + LastTeamFilePath + " are not shown.");
}

std::string TOptionsForm::pitcherHeads() { return pitcherBoxHeads(); }

std::string TOptionsForm::battersHeads(const ListBox& list) const {
    return battersListHeads(&list == &HomeBattersList);
}

size_t TOptionsForm::pitcherEntryLength() { return pitcherBoxEntryLength(); }

} // namespace velmora
