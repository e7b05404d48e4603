#include "settings/settings_file.h"

#include "platform/error.h"
#include "support/files.h"
#include "support/temp_folder.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

// A process writing keys is killed at random moments, many times over: after
// every kill the file still parses and holds every key whose write returned.
TEST(SettingsFaults, AKillInMidWriteLosesNoKeyWhoseWriteReturned) {
    testing::TempFolder folder;
    const std::string path = folder / "velmora.ini";
    testing::writeFile(path, "; kept by hand\r\n[Location]\r\nHome Directory=/h\r\n");
    std::mt19937 random(20261222);
    int written = 0;
    for (int round = 0; round < 40; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeFds[0]);
            const SettingsFile file(path);
            for (int i = written;; ++i) {
                file.writeInteger(i % 2 ? "Options" : "Team Options", "Key" + std::to_string(i), i);
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        close(pipeFds[1]);
        // The kill waits for the round's first returned write, so every round
        // makes progress however slow the machine, then lands at a random moment.
        int done = 0;
        ASSERT_EQ(::read(pipeFds[0], &done, sizeof done), static_cast<ssize_t>(sizeof done)) << "round " << round;
        written = done + 1;
        usleep(std::uniform_int_distribution<int>(0, 3000)(random));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        while (::read(pipeFds[0], &done, sizeof done) == sizeof done) written = done + 1;
        close(pipeFds[0]);

        const SettingsFile file(path);
        ASSERT_EQ(file.readString("Location", "Home Directory", ""), "/h") << "round " << round;
        for (int i = 0; i < written; ++i)
            ASSERT_EQ(file.readInteger(i % 2 ? "Options" : "Team Options", "Key" + std::to_string(i), -1), i)
                << "round " << round << ", key " << i;
    }
    EXPECT_EQ(testing::readFile(path).rfind("; kept by hand\r\n[Location]\r\nHome Directory=/h\r\n", 0), 0u);
}

// A disk that is full (here: a file size limit, which binds root as well) refuses
// the write with the message and leaves the old file as it was.
TEST(SettingsFaults, AFullDiskRefusesTheWriteAndKeepsTheOldFile) {
    testing::TempFolder folder;
    const std::string path = folder / "velmora.ini";
    const std::string original = "[Location]\r\nHome Directory=/h\r\nDAT Directory=/dat\r\n";
    testing::writeFile(path, original);
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(original.size() + 4), static_cast<rlim_t>(original.size() + 4)};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            SettingsFile(path).writeString("Location", "DAT Directory", std::string(200, 'd'));
        } catch (const Error& e) {
            _exit(std::string(e.what()) == "Unable to write to " + path ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(testing::readFile(path), original);
}

} // namespace
} // namespace velmora
