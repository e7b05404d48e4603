#pragma once

#include "app/application.h"
#include "controls/form.h"
#include "app/home_form.h"
#include "options/options_form.h"
#include "tools/about_form.h"
#include "tools/ballparks_form.h"
#include "tools/directories_form.h"
#include "launch/run_history_form.h"
#include "launch/statistic_files_form.h"
#include "teams/team_card_form.h"
#include "tools/help_form.h"
#include "launch/command_preview.h"

#include <memory>

namespace velmora {

class Platform;
class WindowHost;

// The program entry's work: the application object and the windows that live
// as long as it, each made once: the main window, Edit Directories, About, the
// Options dialog and the ballpark picture in the system's order, then help and
// Run History. Creating the main window runs its start-up. A scan makes a
// loading window of its own, and a team card is made when it is asked for.
class Program {
public:
    Program(Platform& platform, WindowHost& windows);
    ~Program();

    enum class StartUp { Run, Skip };
    // Skip makes the windows without the main window's start-up: no settings
    // written, no folder asked for, no scan (for a benchmark of the scan alone).
    void createForms(StartUp startUp = StartUp::Run);

    TApplication app;
    FormPtr<THomeForm> HomeForm;
    FormPtr<TDirectoriesForm> DirectoriesForm;
    FormPtr<TAboutForm> AboutForm;
    FormPtr<TOptionsForm> OptionsForm;
    FormPtr<TBallparksForm> BallparksForm;
    FormPtr<THelpForm> HelpForm;
    FormPtr<TRunHistoryForm> RunHistoryForm;
    FormPtr<TStatisticFilesForm> StatisticFilesForm;
    // Made on request, and gone before the windows above.
    TeamCards TeamCardForms;
    // Watches the windows above, so it goes first.
    std::unique_ptr<CommandPreview> CommandLinePreview;
};

} // namespace velmora
