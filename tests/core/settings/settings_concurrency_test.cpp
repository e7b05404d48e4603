/*
 * Forks two children that each write 150 integer keys to a section of their own in one shared
 * settings file, then reads all 300 back in the parent.
 */
#include "settings/settings_file.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

// Two processes writing different keys of one file at once lose none: every
// read-modify-write holds the lock.
TEST(SettingsConcurrency, TwoProcessesWritingKeysLoseNone) {
    testing::TempFolder folder;
    const std::string path = folder / "velmora.ini";
    constexpr int Keys = 150;
    std::vector<pid_t> children;
    for (const char* writer : {"A", "B"}) {
        const pid_t pid = fork();
        if (pid == 0) {
            const SettingsFile file(path);
            for (int i = 0; i < Keys; ++i) file.writeInteger(writer, "Key" + std::to_string(i), i);
            // Ends the child at once, without running the destructors and test code it inherited
            // from the parent.
            _exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const SettingsFile file(path);
    // The default -1 is never written, since values run from 0 to 149, so a lost key cannot pass.
    for (const char* writer : {"A", "B"})
        for (int i = 0; i < Keys; ++i)
            ASSERT_EQ(file.readInteger(writer, "Key" + std::to_string(i), -1), i) << writer << i;
}

} // namespace
} // namespace velmora
