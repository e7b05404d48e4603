#include "settings/settings_file.h"
#include "support/temp_folder.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace velmora {
namespace {

// The real program, started offscreen in an empty folder, makes that folder its
// Home Directory at once.
TEST(AppBinary, StartedInAnEmptyFolderItWritesItsHomeDirectory) {
    testing::TempFolder home;
    const std::string program = VELMORA_BINARY_DIR "/src/app/velmora";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, home.path().c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);

    const SettingsFile settings(home / "velmora.ini");
    std::string stored;
    for (int i = 0; i < 300 && stored.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stored = settings.readString("Location", "Home Directory", "");
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    EXPECT_EQ(stored, home.path());
}

} // namespace
} // namespace velmora
