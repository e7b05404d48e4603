#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Where a feature sends a message for the user: the application's message box.
using MessageSink = std::function<void(const std::string& text)>;

// What an open dialog shows: its title, the folder it starts in (empty: its own
// choice), one filter entry and the extension added to a bare name.
struct FileDialogRequest {
    std::string title;
    std::string initialFolder;
    std::string filterName;
    std::vector<std::string> patterns;
    std::string defaultExtension;
};

// The room a new window has on the screen it opens on, in the screen's own
// pixels, and how many of them make an inch.
struct ScreenRoom {
    int width = 0;
    int height = 0;
    double dotsPerInch = 96;
    bool operator==(const ScreenRoom&) const = default;
};

// A picture's natural size in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// A program to run and wait for: its words (words[0] a path, the others its
// arguments, passed as they are), the folder it runs in, and the words that open
// a terminal window for it (the emulator and its option that runs a command);
// without them it runs with this process's standard streams.
struct RunRequest {
    std::vector<std::string> words;
    std::string folder;
    std::vector<std::string> terminal;
    // Whether the terminal may hand the command to a server of its own and end
    // at once (gnome-terminal): its end is then no sign that the command failed.
    bool terminalHandsOver = true;
};

// How a run ended: the program's exit status, or why it never ran.
struct RunResult {
    enum class Outcome { Ended, NotStarted, TerminalNotStarted, WindowClosed };
    // What kept a run in a terminal from reaching the program.
    enum class TerminalFault {
        NotStarted,     // the terminal program could not be started
        NoReportFolder, // no folder for the run's report could be made
        Exited,         // the terminal ended before the program started
        NoReport,       // one that hands over ended, and no report came in time (or none could be read)
    };
    Outcome outcome = Outcome::NotStarted;
    // The program's exit status when it Ended; 128 + the signal that killed it.
    int exitStatus = -1;
    TerminalFault terminalFault = TerminalFault::NotStarted;
    // The terminal's own exit status when it Exited.
    int terminalStatus = -1;
    // The system's account of a fault, where it gave one.
    std::string faultDetail = {};
    bool started() const { return outcome == Outcome::Ended || outcome == Outcome::WindowClosed; }
};

// What changed in a watched folder since it was last told: the names of the
// entries added, written, removed or renamed (a rename both its names), in the
// order told, a name as often as it was; whether the system lost count, so that any
// entry may have changed; and whether the folder itself went (removed, renamed
// or unmounted), after which nothing more is told.
struct FolderChanges {
    std::vector<std::string> names;
    bool lostCount = false;
    bool folderGone = false;
    bool empty() const { return names.empty() && !lostCount && !folderGone; }
};
using FolderChangeSink = std::function<void(const FolderChanges& changes)>;

// A watch of a folder: it tells its changes for as long as it lives.
class FolderWatch {
public:
    virtual ~FolderWatch() = default;
};

// What a test must stand in for: a person's answers and what a person is shown
// (dialogs, message boxes, the desktop's opener, pictures decoded by the view),
// the programs started and run, the watch of a folder's changes, the current
// folder, and which of the desktop's programs (the text editors, the opener)
// this machine has. Files and the environment are read directly, through the
// helpers beside this interface.
// The Qt front-end implements it for the program and ConsolePlatform for the
// command-line tool; tests use a recording fake.
class Platform {
public:
    virtual ~Platform() = default;

    virtual std::string currentFolder() = 0;
    virtual bool setCurrentFolder(const std::string& folder) = 0;

    // nullopt when the user cancels; an empty text for a pick with no file-system path.
    virtual std::optional<std::string> browseForFolder(const std::string& title) = 0;
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    // A request that names no patterns offers every picture format the platform loads.
    virtual std::optional<std::string> openPicture(const FileDialogRequest& request) = 0;
    // Decodes a picture file to learn its size; nullopt with the loader's own
    // account in error when the file is not a picture it reads or is damaged.
    virtual std::optional<PictureSize> loadPicture(const std::string& path, std::string& error) = 0;

    // A plain message: the title, the text, no icon, one OK button.
    virtual void showMessage(const std::string& title, const std::string& text) = 0;
    // The same with the error icon.
    virtual void showError(const std::string& title, const std::string& text) = 0;

    // Hands a file to the desktop's opener; false when that fails.
    virtual bool openWithDesktop(const std::string& path) = 0;
    // The full path of a program as a shell finds it on PATH (program_search.h);
    // empty when none.
    virtual std::string findProgram(const std::string& program) = 0;
    // Starts a program without waiting for it; a program without "/" is looked up on PATH.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
    // Runs a program and waits until it ends, or until its terminal window is closed.
    virtual RunResult runAndWait(const RunRequest& request) = 0;
    // Runs a program without input and gives what it wrote to its standard output;
    // nullopt when it could not start or did not exit with 0.
    virtual std::optional<std::string> runForOutput(const std::vector<std::string>& words) = 0;

    // The room a window would have on the screen; nullopt with no screen.
    virtual std::optional<ScreenRoom> screenRoom() = 0;

    // Tells changed the changes of folder's entries, on the thread of the
    // windows, a burst of them gathered into one telling, until the watch
    // returned goes; nullptr where the folder cannot be watched (or nobody
    // would see the changes).
    virtual std::unique_ptr<FolderWatch> watchFolder(const std::string& folder, FolderChangeSink changed) = 0;
};

} // namespace velmora
