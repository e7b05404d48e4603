/*
 * Answers the program's platform calls from what a test has set up and keeps a record for the test
 * to read. Dialogs, messages, starts and runs are recorded before they are answered, so a callback
 * finds its own call already listed. Dialog answers come from queues, pictures and programs from
 * maps, and the outcome of starts and runs from callbacks. Folder watches share one map with the
 * handles given out for them, so the platform has to outlive those handles.
 */
#include "fakes/fake_platform.h"
#include "platform/posix_services.h"

namespace velmora::testing {

namespace {

// Each answer is used once, in order. A queued nullopt is a cancel in its turn, so {"/a", nullopt}
// gives one choice and then a cancel.
std::optional<std::string> takeAnswer(std::deque<std::optional<std::string>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

std::vector<std::string> FakePlatform::messageTexts() const {
    std::vector<std::string> texts;
    for (const Message& m : messages)
        if (!m.error) texts.push_back(m.text);
    return texts;
}

std::vector<std::string> FakePlatform::errorTexts() const {
    std::vector<std::string> texts;
    for (const Message& m : messages)
        if (m.error) texts.push_back(m.text);
    return texts;
}

bool FakePlatform::setCurrentFolder(const std::string& folder) {
    // Recorded even when the change is refused. Only cwd moves on success: the folder is not
    // checked on disk and the process stays where it is.
    folderChanges.push_back(folder);
    if (setFolderFails) return false;
    cwd = folder;
    return true;
}

std::optional<std::string> FakePlatform::browseForFolder(const std::string& title) {
    folderPrompts.push_back(title);
    return takeAnswer(folderAnswers);
}

std::optional<std::string> FakePlatform::openFile(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    return takeAnswer(fileAnswers);
}

std::optional<std::string> FakePlatform::openPicture(const FileDialogRequest& request) {
    pictureDialogs.push_back(request);
    if (request.patterns.empty()) pictureDialogs.back().patterns = picturePatterns;
    return takeAnswer(pictureAnswers);
}

std::optional<PictureSize> FakePlatform::loadPicture(const std::string& path, std::string& error) {
    pictureLoads.push_back(path);
    auto answer = pictures.find(path);
    if (answer == pictures.end()) {
        error = UnreadablePicture;
        return std::nullopt;
    }
    // On success error is left as it was, so a caller should read it only when no size comes back.
    // A listed failure may have an empty text.
    if (!answer->second.size) error = answer->second.error;
    return answer->second.size;
}

void FakePlatform::showMessage(const std::string& title, const std::string& text) {
    messages.push_back({title, text, false});
    // The callback gets a reference into messages, which may no longer hold once another message
    // is added.
    if (whileMessageShown) whileMessageShown(messages.back());
}

void FakePlatform::showError(const std::string& title, const std::string& text) {
    messages.push_back({title, text, true});
    if (whileMessageShown) whileMessageShown(messages.back());
}

bool FakePlatform::openWithDesktop(const std::string& path) {
    desktopOpens.push_back(path);
    return desktopOpenSucceeds;
}

std::string FakePlatform::findProgram(const std::string& program) {
    auto found = programsOnPath.find(program);
    // An empty string means the program was not found.
    return found == programsOnPath.end() ? std::string() : found->second;
}

bool FakePlatform::startProgram(const std::string& program, const std::vector<std::string>& arguments) {
    // Refused starts are listed too, so the list counts attempts.
    starts.push_back({program, arguments});
    return startSucceeds(starts.back());
}

RunResult FakePlatform::runAndWait(const RunRequest& request) {
    runs.push_back({request.words, request.folder, request.terminal});
    // With onRun set no process is started, and the callback alone decides the result.
    if (onRun) return onRun(runs.back());
    return posix::runAndWait({request.words, request.folder, {}}, [] {});
}

std::optional<std::string> FakePlatform::runForOutput(const std::vector<std::string>& words) {
    outputRuns.push_back(words);
    return onRunForOutput(words);
}

namespace {

// Ends its watch when destroyed. It holds a reference to the platform's map, not a copy.
class FakeWatch : public FolderWatch {
public:
    FakeWatch(std::map<std::string, FakePlatform::Watch>& watches, std::string folder, int id)
        : watches_(watches), folder_(std::move(folder)), id_(id) {}
    // A later watch of the same folder stays.
    ~FakeWatch() override {
        const auto found = watches_.find(folder_);
        // Watching a folder twice replaces entry 1 with entry 2. When the first handle goes, it
        // finds id 2, not its own 1, and leaves the entry alone.
        if (found != watches_.end() && found->second.id == id_) watches_.erase(found);
    }

private:
    std::map<std::string, FakePlatform::Watch>& watches_;
    std::string folder_;
    int id_;
};

} // namespace

std::unique_ptr<FolderWatch> FakePlatform::watchFolder(const std::string& folder, FolderChangeSink changed) {
    watchesAsked.push_back(folder);
    // Taken after the push, so the first id is 1 and later ones differ as long as watchesAsked is
    // not cleared.
    const int id = static_cast<int>(watchesAsked.size());
    watches[folder] = {id, std::move(changed)};
    return std::make_unique<FakeWatch>(watches, folder, id);
}

bool FakePlatform::tellChanges(const std::string& folder, const FolderChanges& changes) {
    const auto found = watches.find(folder);
    if (found == watches.end()) return false;
    // A copy: the telling may end the watch.
    const FolderChangeSink sink = found->second.sink;
    // The sink runs before this returns and may erase the entry, so found must not be used
    // afterwards.
    sink(changes);
    return true;
}

} // namespace velmora::testing
