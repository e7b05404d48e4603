#pragma once

#include "controls/form.h"
#include "settings/program_state.h"

#include <exception>
#include <string>
#include <vector>

namespace velmora {

class Platform;
class WindowHost;
class THomeForm;
class TDirectoriesForm;
class TAboutForm;
class TOptionsForm;
class TBallparksForm;
class THelpForm;
class TRunHistoryForm;
class TStatisticFilesForm;
struct NamedStatisticFile;
struct RunRecord;
class TeamCards;
class CommandPreview;

// The text the error box shows: the message with "." appended unless its last
// character is "." or one that sorts before it.
std::string errorBoxText(const std::string& message);

// The application object: its title, the services it runs on, the one display
// of errors that no handler catches, the program's state and the windows that
// live as long as the program.
class TApplication : public FormApplication {
public:
    TApplication(Platform& platform, WindowHost& windows) : platform_(platform), windows_(windows) {}

    std::string Title = "Velmora";

    Platform& platform() override { return platform_; }
    WindowHost& windows() override { return windows_; }

    // ApplicationErrorBox: title, error icon, OK.
    void showException(const std::exception& error) override;
    // Runs an action as the message loop runs a handler: an error escaping it is
    // shown and the program goes on. The turn ends with its outermost handler,
    // and the texts that its changes put out of date are then composed once.
    void guarded(const Event& action) override;
    // Runs an action as a turn of its own once no handler is under way: at once
    // when none is, else when the turn under way ends (a nested loop, as a
    // message box or a run of ZMP keeps, runs nothing halfway through a handler).
    void whenIdle(Event action);
    // A modal window's loop runs turns of its own, each of which ends so.
    void runModal(TForm& form) override;
    // A plain message box titled with the application title.
    void showMessage(const std::string& text) override;
    // What a run tells without stopping the user, in the main window's status bar.
    void showRunStatus(const std::string& text) override;
    // How a run ended, there too.
    void showRunEnd(const std::string& text) override;

    // The program's state, which the application holds for every window.
    ProgramState& state() override { return state_; }

    // What one window asks of another goes through here, so no window knows
    // another's controls.
    void refreshTeamList() override;
    void changeTeamFolder() override;
    void loadOptions() override;
    void saveOptions() override;
    void clearOptions() override;
    void openOptionsDialog();
    void loadVersionSlots();
    void showAutomationLetters();
    void chooseProgramFolder() override;
    void clearProgramFolder() override;
    // The companion folders changed: the Options dialog's viewer button follows the first.
    void companionFoldersChanged();
    void showDirectories();
    void showAbout();
    void showHelp();
    // Shows the picture at path in the ballpark viewer; raises the loader's error.
    void showBallparkPicture(const std::string& path);
    // Shows the card of a team data file, one window per file; raises "Cannot
    // open file" for a file that cannot be read.
    void showTeamCard(const std::string& path);
    // Makes a team file of the team list the home or the visiting team of the
    // next run, as the Options dialog would.
    void useTeamFromList(const std::string& fileName, bool home);
    void showRunHistory();
    void startCompanionProgram(size_t index) override;
    // The Statistic Files window on the files the options name, or on those a run wrote.
    void showStatisticFiles();
    void showStatisticFilesOfRun(const RunRecord& run);
    // The statistics files the Options dialog names now.
    std::vector<NamedStatisticFile> statisticFilesNamed();

    // Set by the program entry as it creates them, in its order.
    THomeForm* HomeForm = nullptr;
    TDirectoriesForm* DirectoriesForm = nullptr;
    TAboutForm* AboutForm = nullptr;
    TOptionsForm* OptionsForm = nullptr;
    TBallparksForm* BallparksForm = nullptr;
    // The user guide's window and Run History, made after those of the system.
    THelpForm* HelpForm = nullptr;
    TRunHistoryForm* RunHistoryForm = nullptr;
    TStatisticFilesForm* StatisticFilesForm = nullptr;
    // The team cards shown so far, one window per team data file.
    TeamCards* TeamCardForms = nullptr;
    // The command line a run would run, as the main window and the Options dialog show it.
    CommandPreview* CommandLinePreview = nullptr;

private:
    // What a turn's end brings up to date.
    void endTurn();

    Platform& platform_;
    WindowHost& windows_;
    ProgramState state_;
    // The handlers of the turn under way that have not yet returned.
    int handlersRunning_ = 0;
    // What waits for the turn under way to end.
    std::vector<Event> whenIdle_;
};

} // namespace velmora
