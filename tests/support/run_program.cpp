/*
 * Starts a child process, waits for it to end and only then reads back what it wrote. The output
 * goes to files in a scratch folder rather than pipes, so a child that writes a lot cannot block.
 * The status stays -1 when the program could not be started.
 */
#include "support/run_program.h"

#include "support/files.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace velmora::testing {

ProgramOutput runProgram(const std::vector<std::string>& words, const std::string& folder,
                         const std::string& outputPath) {
    TempFolder scratch;
    const std::string out = outputPath.empty() ? scratch / "out" : outputPath;
    const std::string err = scratch / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order added, so a relative output path is resolved inside folder.
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const std::string& w : words)
        argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    ProgramOutput result;
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // An exit code is passed on as it is; a child killed by signal 9 gives 137.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (outputPath.empty()) result.out = readFile(out);
        result.err = readFile(err);
    }
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

} // namespace velmora::testing
