#pragma once

#include "app/application.h"
#include "app/no_windows.h"
#include "launch/statistic_files.h"
#include "options/options_form.h"

#include <string>
#include <vector>

namespace velmora {

class Platform;

// "Run ZMP" of a program started in a Home Directory with nobody in front of
// it (the command-line tool): start-up's settling of the folders and the
// version, with its writes held so that none reaches the settings file, then
// the Options dialog's own opening without a window, so that the options are
// loaded exactly as the dialog loads them. Errors go to the platform's error box.
class HeadlessRun {
public:
    HeadlessRun(Platform& platform, const std::string& homeDirectory);

    // The command line the run would use, as it will run: the slot of the
    // version in force, Wine and Wine's short forms included.
    std::string commandLine();
    // Runs it as "Run ZMP" does; keepOptions leaves the options as they are
    // after the run, whatever "Clear All Options After Running ZMP" says.
    void run(bool keepOptions);
    // The statistics files the options name, as the Statistic Files window lists them.
    std::vector<NamedStatisticFile> statisticFiles();

private:
    NoWindows windows_;
    TApplication app_;
    FormPtr<TOptionsForm> options_;
};

} // namespace velmora
