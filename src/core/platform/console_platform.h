#pragma once

#include "platform/platform.h"

#include <iosfwd>

namespace velmora {

// The platform with nobody in front of it (the command-line tool, the
// benchmarks): every dialog is a cancel, messages go to a stream, and programs
// run as the window runs them, with this process's streams.
class ConsolePlatform : public Platform {
public:
    explicit ConsolePlatform(std::ostream& messages) : messages_(messages) {}

    // Whether an error reached the error box.
    bool failed() const { return failed_; }
    // The exit status of the program runAndWait ran last; nullopt when none ran
    // or it could not be started.
    std::optional<int> exitStatus() const { return exitStatus_; }

    std::string currentFolder() override;
    bool setCurrentFolder(const std::string& folder) override;
    std::optional<std::string> browseForFolder(const std::string& title) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> openPicture(const FileDialogRequest& request) override;
    void showMessage(const std::string& title, const std::string& text) override;
    void showError(const std::string& title, const std::string& text) override;
    bool openWithDesktop(const std::string& path) override;
    std::string findProgram(const std::string& program) override;
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments) override;
    // The person is at this tool's terminal already: a run always uses its streams.
    RunResult runAndWait(const RunRequest& request) override;
    std::optional<std::string> runForOutput(const std::vector<std::string>& words) override;
    // No screen: nobody is in front of this tool's windows.
    std::optional<ScreenRoom> screenRoom() override { return std::nullopt; }
    std::optional<PictureSize> loadPicture(const std::string& path, std::string& error) override;
    // A tool that reads a folder once has no use for its changes.
    std::unique_ptr<FolderWatch> watchFolder(const std::string&, FolderChangeSink) override {
        return nullptr;
    }

private:
    std::ostream& messages_;
    bool failed_ = false;
    std::optional<int> exitStatus_;
};

} // namespace velmora
