#pragma once

#include "platform/platform.h"
#include "teams/team_list_view.h"

#include <functional>
#include <memory>

// The team folder scan of the main window: into its list, with its loading window.
namespace velmora {

class Label;
class TLoadingScreen;
struct FormDeleter;
struct ProgramState;

// The loading window's progress after processed of total team data files.
struct ScanProgress {
    int percent;
    int position; // of 0 to 10000
};
ScanProgress scanProgressAfter(double processed, double total);

// The main window's controls a scan fills.
struct TeamScanControls {
    TeamListView& list;
    Label& teamNumber;
};

// Makes the fresh loading window a scan shows its progress in.
using LoadingScreenMaker = std::function<std::unique_ptr<TLoadingScreen, FormDeleter>()>;

// Scans the DAT Directory into the list, counting its team data files into
// TeamFileCount first; the loading window shows the progress when
// ShowLoadingScreen is 1 and is closed at the end however the scan ends. An
// entry that cannot be read ends the scan with its error.
void scanTeamFolder(ProgramState& state, const TeamScanControls& controls,
                    const LoadingScreenMaker& makeLoadingScreen, const MessageSink& showMessage);

} // namespace velmora
