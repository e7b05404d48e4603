/*
 * Serves a run without windows: messages go to a stream, file and folder dialogs answer as if
 * cancelled, and processes are handed to the posix helpers. What outlives a call is whether an
 * error was shown and the exit status of the last awaited program.
 */
#include "platform/console_platform.h"

#include "platform/posix_services.h"
#include "platform/program_search.h"

#include <ostream>

namespace velmora {

std::string ConsolePlatform::currentFolder() { return posix::currentFolder(); }
bool ConsolePlatform::setCurrentFolder(const std::string& folder) { return posix::setCurrentFolder(folder); }
std::optional<std::string> ConsolePlatform::browseForFolder(const std::string&) { return std::nullopt; }
std::optional<std::string> ConsolePlatform::openFile(const FileDialogRequest&) { return std::nullopt; }
std::optional<std::string> ConsolePlatform::openPicture(const FileDialogRequest&) { return std::nullopt; }

void ConsolePlatform::showMessage(const std::string&, const std::string& text) { messages_ << text << '\n'; }

void ConsolePlatform::showError(const std::string&, const std::string& text) {
    // showMessage does not set this, so only errors mark the run as failed.
    failed_ = true;
    messages_ << text << '\n';
}

bool ConsolePlatform::openWithDesktop(const std::string&) { return false; }
std::string ConsolePlatform::findProgram(const std::string& program) {
    return velmora::findProgram(program, searchPath());
}

bool ConsolePlatform::startProgram(const std::string& program, const std::vector<std::string>& arguments) {
    return posix::spawnDetached(program, arguments);
}

RunResult ConsolePlatform::runAndWait(const RunRequest& request) {
    const RunResult result = posix::runAndWait({request.words, request.folder, {}}, [] {});
    // Cleared first so that no earlier status survives: after a run that ended with 3, one that
    // fails to end normally leaves no status, not 3.
    exitStatus_.reset();
    if (result.outcome == RunResult::Outcome::Ended && result.exitStatus >= 0)
        exitStatus_ = result.exitStatus;
    return result;
}

std::optional<std::string> ConsolePlatform::runForOutput(const std::vector<std::string>& words) {
    return posix::runForOutput(words);
}

std::optional<PictureSize> ConsolePlatform::loadPicture(const std::string& path, std::string& error) {
    // Refuses without looking at the file, so even an existing picture gives this error.
    error = "Cannot open file " + path;
    return std::nullopt;
}

} // namespace velmora
