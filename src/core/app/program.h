#pragma once

#include "app/application.h"
#include "controls/form.h"
#include "app/home_form.h"
#include "options/options_form.h"
#include "teams/loading_screen.h"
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

// The program entry's work: the application object and its six windows, each
// made once, in the system's order, then the help window. Creating the main
// window runs its start-up.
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
    FormPtr<TLoadingScreen> LoadingScreen;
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
