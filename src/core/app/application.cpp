/*
 * Runs handlers as counted turns and passes on what one window asks of another. guarded shows an
 * escaping std::exception and lets the outermost handler end the turn; endTurn then runs the
 * actions whenIdle put aside and updates the command line preview. A modal loop counts from zero,
 * so its handlers end turns of their own. The other methods mostly forward to form pointers, which
 * must be set before the call unless the method tests for null.
 */
#include "app/application.h"

#include "app/home_form.h"
#include "launch/command_preview.h"
#include "launch/run_history_form.h"
#include "launch/statistic_files.h"
#include "launch/statistic_files_form.h"
#include "options/options_form.h"
#include "options/run_options.h"
#include "options/team_choice.h"
#include "platform/platform.h"
#include "teams/team_card_form.h"
#include "tools/about_form.h"
#include "tools/ballparks_form.h"
#include "tools/directories_form.h"
#include "tools/help_form.h"

#include <utility>

namespace velmora {

std::string errorBoxText(const std::string& message) {
    // The cast keeps bytes above 127, as in UTF-8 text, from comparing as negative where char is
    // signed. "Cannot open file" gains a period; a text ending in "!" (33, below the 46 of ".")
    // stays as it is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

void TApplication::showException(const std::exception& error) {
    platform_.showError(Title, errorBoxText(error.what()));
}

void TApplication::guarded(const Event& action) {
    ++handlersRunning_;
    try {
        action();
    } catch (const std::exception& error) {
        showException(error);
    } catch (...) {
        // Left raised, the count would keep later whenIdle actions waiting for a turn's end that
        // never comes.
        --handlersRunning_;
        throw;
    }
    if (--handlersRunning_ == 0) endTurn();
}

void TApplication::runModal(TForm& form) {
    // The window opens showing what its opening set.
    endTurn();
    // Opened from one handler, outer is 1; a click inside counts 0, 1, 0 and ends its own turn,
    // and the opener then finds its 1 again.
    const int outer = std::exchange(handlersRunning_, 0);
    windows_.runModal(form);
    handlersRunning_ = outer;
}

void TApplication::whenIdle(Event action) {
    if (handlersRunning_ > 0) {
        whenIdle_.push_back(std::move(action));
        return;
    }
    guarded(action);
}

// The queue is swapped out before it is walked, so an action that queues another appends to a
// fresh vector and does not disturb the loop.
void TApplication::endTurn() {
    // Each runs as a turn of its own, whose end comes here again.
    for (const Event& action : std::exchange(whenIdle_, {}))
        guarded(action);
    if (!CommandLinePreview) return;
    try {
        // Errors are caught here and not by guarded, whose own end would call endTurn again
        // without limit.
        CommandLinePreview->update();
    } catch (const std::exception& error) {
        showException(error);
    }
}

void TApplication::showMessage(const std::string& text) { platform_.showMessage(Title, text); }

void TApplication::showRunStatus(const std::string& text) { HomeForm->showRunStatus(text); }

void TApplication::showRunEnd(const std::string& text) { HomeForm->showRunEnd(text); }

void TApplication::refreshTeamList() { HomeForm->RefreshButtonClick(); }

void TApplication::changeTeamFolder() { HomeForm->TeamFileDirectory1Click(); }

void TApplication::loadOptions() { velmora::loadOptions(state_, *OptionsForm); }

void TApplication::saveOptions() { velmora::saveOptions(state_, *OptionsForm); }

void TApplication::clearOptions() { velmora::clearOptions(state_, *OptionsForm); }

void TApplication::openOptionsDialog() { OptionsForm->showFromFirstPage(); }

void TApplication::loadVersionSlots() {
    if (OptionsForm) OptionsForm->LoadVersionSlots();
}

void TApplication::showAutomationLetters() { OptionsForm->ShowAutomationLetters(); }

void TApplication::chooseProgramFolder() { HomeForm->ChooseProgramFolder(); }

void TApplication::clearProgramFolder() { HomeForm->ClearProgramFolder(); }

void TApplication::companionFoldersChanged() {
    if (OptionsForm) OptionsForm->ViewStatisticFilesButton.setEnabled(!state().CompanionFolders[StatFileViewer].empty());
}

void TApplication::showDirectories() { DirectoriesForm->ShowModal(); }

void TApplication::showAbout() { AboutForm->ShowModal(); }

void TApplication::showHelp() { HelpForm->Show(); }

void TApplication::showBallparkPicture(const std::string& path) { BallparksForm->showPicture(path); }

void TApplication::showTeamCard(const std::string& path) { TeamCardForms->show(*this, path); }

void TApplication::useTeamFromList(const std::string& fileName, bool home) {
    velmora::useTeamFromList(*OptionsForm, fileName, home ? TeamSide::Home : TeamSide::Visiting);
}

void TApplication::showRunHistory() { RunHistoryForm->Show(); }

void TApplication::startCompanionProgram(size_t index) {
    // The item itself is passed because the handler recognises it by address. The index is not
    // checked and must be below the number of launch items.
    HomeForm->StatFileViewer1Click(HomeForm->launchItems()[index]);
}

// The files the saved options name, as the dialog would show them, before it was ever opened.
void TApplication::showStatisticFiles() {
    if (!OptionsForm->opened) OptionsForm->openWithoutShowing();
    StatisticFilesForm->showNamedFiles();
}

void TApplication::showStatisticFilesOfRun(const RunRecord& run) { StatisticFilesForm->showRunFiles(run); }

std::vector<NamedStatisticFile> TApplication::statisticFilesNamed() {
    return velmora::statisticFilesNamed(state_, *OptionsForm);
}

} // namespace velmora
