#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace velmora::testing {

// Records every call and answers as the test says: queued folder and file
// answers (an empty queue answers as a cancel), and the outcome of starts.
class FakePlatform : public Platform {
public:
    struct Message {
        std::string title;
        std::string text;
        bool error;
    };
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
    };
    struct Run {
        std::vector<std::string> words;
        std::string folder;
        std::vector<std::string> terminal;
    };

    std::string cwd = "/";
    bool setFolderFails = false;
    std::vector<std::string> folderChanges;

    std::deque<std::optional<std::string>> folderAnswers;
    std::vector<std::string> folderPrompts;
    std::deque<std::optional<std::string>> fileAnswers;
    std::vector<FileDialogRequest> fileDialogs;
    std::deque<std::optional<std::string>> pictureAnswers;
    // The picture dialogs as shown: a request without patterns offers these.
    std::vector<FileDialogRequest> pictureDialogs;
    std::vector<std::string> picturePatterns{"*.jpg", "*.jpeg", "*.bmp", "*.png", "*.gif"};
    // What loadPicture answers for a path: its size, or the loader's error text.
    // A path not listed does not load, with UnreadablePicture as the error.
    struct PictureAnswer {
        std::optional<PictureSize> size;
        std::string error;
    };
    static constexpr const char* UnreadablePicture = "Unsupported image format";
    std::map<std::string, PictureAnswer> pictures;
    std::vector<std::string> pictureLoads;

    std::vector<Message> messages;
    // Runs while a message or error box is up, as a window's repaint would.
    std::function<void(const Message&)> whileMessageShown;

    std::vector<std::string> desktopOpens;
    bool desktopOpenSucceeds = true;
    // Names findProgram finds, with the path it gives for each.
    std::map<std::string, std::string> programsOnPath;
    std::vector<Start> starts;
    std::function<bool(const Start&)> startSucceeds = [](const Start&) { return true; };
    std::vector<Run> runs;
    // What a run does; by default it really runs the words with this process's
    // streams (a terminal is only recorded), waiting for them.
    std::function<RunResult(const Run&)> onRun;
    // The programs asked for their output, and what each answer is (nullopt: failed).
    std::vector<std::vector<std::string>> outputRuns;
    std::function<std::optional<std::string>(const std::vector<std::string>&)> onRunForOutput =
        [](const std::vector<std::string>&) { return std::nullopt; };

    // The folders watched now, each with where its changes go, and every folder
    // a watch was asked for, in order.
    struct Watch {
        int id;
        FolderChangeSink sink;
    };
    std::map<std::string, Watch> watches;
    std::vector<std::string> watchesAsked;
    // Tells a watched folder's changes as the platform would, gathered into one
    // telling; false when the folder is not watched.
    bool tellChanges(const std::string& folder, const FolderChanges& changes);

    // The texts of the plain messages and of the error boxes, in order.
    std::vector<std::string> messageTexts() const;
    std::vector<std::string> errorTexts() const;

    std::string currentFolder() override { return cwd; }
    bool setCurrentFolder(const std::string& folder) override;
    std::optional<std::string> browseForFolder(const std::string& title) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> openPicture(const FileDialogRequest& request) override;
    std::optional<PictureSize> loadPicture(const std::string& path, std::string& error) override;
    void showMessage(const std::string& title, const std::string& text) override;
    void showError(const std::string& title, const std::string& text) override;
    bool openWithDesktop(const std::string& path) override;
    std::string findProgram(const std::string& program) override;
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments) override;
    RunResult runAndWait(const RunRequest& request) override;
    std::optional<std::string> runForOutput(const std::vector<std::string>& words) override;
    std::optional<ScreenRoom> screenRoom() override { return screen; }

    // The screen's room; none unless a test gives one.
    std::optional<ScreenRoom> screen;
    std::unique_ptr<FolderWatch> watchFolder(const std::string& folder, FolderChangeSink changed) override;
};

} // namespace velmora::testing
