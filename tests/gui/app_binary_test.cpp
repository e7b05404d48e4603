/*
 * Runs the built program as a child process and judges it from outside, by its exit status, its
 * output and the settings file it leaves. The first test spawns it by hand, since the program has
 * to stay running while the settings file is polled, and then kills it. The second goes through
 * runProgram, which hands back the status and both output streams.
 */
#include "settings/settings_file.h"
#include "support/files.h"
#include "support/run_program.h"
#include "support/temp_folder.h"
#include "tools/version.h"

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

const std::string Program = VELMORA_BINARY_DIR "/src/app/velmora";

// The real program, started offscreen in an empty folder, or elsewhere with that
// folder as its argument, makes that folder its Home Directory at once.
TEST(AppBinary, StartedInAnEmptyFolderItWritesItsHomeDirectory) {
    for (const bool asArgument : {false, true}) {
        testing::TempFolder home;
        testing::TempFolder elsewhere;
        const std::string& program = Program;
        // These actions take effect in the child only; the test keeps its own working directory
        // and output.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, (asArgument ? elsewhere : home).path().c_str());
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // The platform is set here and the inherited setting dropped below, so the child sees one
        // value.
        std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen"};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
        // Holds pointers into the strings of env, which must not change until the spawn.
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        // Without the argument the second entry is null and ends the list there.
        char* argv[] = {const_cast<char*>(program.c_str()),
                        asArgument ? const_cast<char*>(home.path().c_str()) : nullptr, nullptr};
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);

        const SettingsFile settings(home / "velmora.ini");
        std::string stored;
        // Waits at most 300 times 50 ms, that is 15 seconds, and stops at the first value read.
        for (int i = 0; i < 300 && stored.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            stored = settings.readString("Location", "Home Directory", "");
        }
        // Killing needs the wait after it, or the child would stay a zombie until the test program
        // ends.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        EXPECT_EQ(stored, home.path()) << asArgument;
        EXPECT_FALSE(testing::fileExists(elsewhere / "velmora.ini")) << asArgument;
    }
}

// Help, the version and a wrong folder are answered without a display.
TEST(AppBinary, AnswersHelpVersionAndAWrongFolderWithoutADisplay) {
    testing::TempFolder home;
    const auto run = [&](const std::string& argument) {
        // With both display variables removed and xcb demanded, a program that tried to open a
        // window would fail here.
        return testing::runProgram(
            {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb", Program, argument},
            home.path());
    };
    const testing::ProgramOutput help = run("--help");
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.out.rfind("Usage: velmora [FOLDER]\n", 0), 0u) << help.out;
    const testing::ProgramOutput version = run("--version");
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, "velmora " + std::string(VelmoraVersion) + "\n");
    const testing::ProgramOutput missing = run(home / "no such folder");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "velmora: no such folder: " + (home / "no such folder") + "\n");
    // All three runs had home as their working directory, and none may have made it a Home
    // Directory.
    EXPECT_FALSE(testing::fileExists(home / "velmora.ini"));
}

} // namespace
} // namespace velmora
