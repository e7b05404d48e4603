#include "support/core_fixture.h"

#include "settings/settings_file.h"

#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::testing {

CoreFixture::CoreFixture() { platform.cwd = homeDir.path(); }

void CoreFixture::writeSettings(const std::string& text) { writeFile(homeDir / "velmora.ini", text); }

std::string CoreFixture::readSetting(const std::string& section, const std::string& key,
                                     const std::string& def) const {
    return SettingsFile(homeDir / "velmora.ini").readString(section, key, def);
}

std::string CoreFixture::settingsText() const { return readFile(homeDir / "velmora.ini"); }

void CoreFixture::start() {
    program = std::make_unique<Program>(platform, windows);
    program->createForms();
    program->HomeForm->Show();
}

MenuItem& CoreFixture::launchItem(std::string_view name) {
    for (MenuItem& item : homeForm().launchItems())
        if (item.name() == name) return item;
    throw std::logic_error("no Launch item " + std::string(name));
}

int runUnprivileged(const std::function<int()>& fn) {
    const pid_t pid = fork();
    if (pid == 0) {
        int code = 99;
        // The group is changed first, because after setuid() the right to do so is gone. If either
        // call fails, fn is skipped and the status is 99.
        if (geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0)) code = fn();
        // Leaves without running the exit handlers inherited from the parent.
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

std::vector<std::string> CoreFixture::captions() {
    std::vector<std::string> names;
    for (const TeamRow& row : homeForm().TeamList.rows())
        names.push_back(row.caption);
    return names;
}

std::vector<std::string> CoreFixture::labels() {
    return {homeForm().PreviousTeamLabel.caption(), homeForm().CurrentTeamLabel.caption(),
            homeForm().NextTeamLabel.caption()};
}

} // namespace velmora::testing
