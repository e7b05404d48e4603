#pragma once

#include "platform/platform.h"

class QWidget;

namespace velmora::gui {

// The platform services for a person at a Linux desktop: Qt's dialogs and
// message boxes, the desktop's opener, and the POSIX forms of the rest.
class QtPlatform : public Platform {
public:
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
    // While the program runs the windows keep repainting, under a busy cursor,
    // and what a person does to them is dropped, not kept for afterwards.
    RunResult runAndWait(const RunRequest& request) override;
    std::optional<std::string> runForOutput(const std::vector<std::string>& words) override;
    // The main window's screen, else the primary one.
    std::optional<ScreenRoom> screenRoom() override;
    std::optional<PictureSize> loadPicture(const std::string& path, std::string& error) override;
    std::unique_ptr<FolderWatch> watchFolder(const std::string& folder, FolderChangeSink changed) override;

private:
    std::optional<std::string> runFileDialog(const FileDialogRequest& request);
};

// "*.png", "*.jpg" and so on: every picture format the image readers load.
std::vector<std::string> picturePatterns();

// The window a dialog or message box is placed over: the active one, else the
// main window.
QWidget* dialogParent();

} // namespace velmora::gui
