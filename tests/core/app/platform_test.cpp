/*
 * Runs the platform helpers against real files, folders, pipes and child processes. A typical test
 * fills a temporary folder, calls one helper and compares its result with what lies on disk or
 * what a child process left there. Helpers tell of failure in different ways, and the tests pin
 * each down: a thrown Error when a text file cannot be opened or created, an empty optional from
 * readFirstLine and runForOutput, an empty string from findProgram, -1 from spawn, and an outcome
 * from runAndWait. Two of the process tests also limit the time taken, so waiting for the wrong
 * process makes them fail.
 */
#include "platform/error.h"
#include "platform/file_lookup.h"
#include "platform/folder_events.h"
#include "platform/paths.h"
#include "platform/posix_services.h"
#include "platform/program_search.h"
#include "platform/text_file.h"
#include "support/files.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

// The system's reports name each entry written, removed or renamed, and the
// folder's own going ends them.
TEST(FolderEvents, NameTheEntriesChangedAndTellTheFolderGone) {
    TempFolder parent;
    const std::string folder = parent / "dat";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/old.dat", "x");
    // old.dat exists before the watch begins, so only the rename below can put its name among the
    // changes.
    FolderEvents events(folder);
    ASSERT_GE(events.fd(), 0);
    writeFile(folder + "/new.dat", "x");
    ASSERT_EQ(rename((folder + "/old.dat").c_str(), (folder + "/moved.dat").c_str()), 0);
    FolderChanges changes;
    EXPECT_TRUE(events.readInto(changes));
    // A rename inside the folder counts under both names: old.dat as the entry that went and
    // moved.dat as the one that came.
    for (const char* name : {"new.dat", "old.dat", "moved.dat"})
        EXPECT_NE(std::find(changes.names.begin(), changes.names.end(), name), changes.names.end()) << name;
    EXPECT_FALSE(changes.folderGone);
    // Moving the watched folder counts as its going, although it still exists under another name:
    // readInto then returns false as well as setting folderGone.
    ASSERT_EQ(rename(folder.c_str(), (parent / "elsewhere").c_str()), 0);
    FolderChanges after;
    EXPECT_FALSE(events.readInto(after));
    EXPECT_TRUE(after.folderGone);
    // A folder that cannot be watched shows as a negative descriptor and not as an exception, so
    // fd() has to be checked after construction.
    EXPECT_LT(FolderEvents(parent / "none").fd(), 0);
}

TEST(TextLines, SplitAtCrLfLoneCrAndLoneLf) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // CR followed by LF is one break, but LF followed by CR is two, so "a\n\rb" has an empty line
    // in the middle. A break ends a line and does not open another: "\n\n" is two empty lines, not
    // three, and an empty text has no lines. A NUL is an ordinary character; the last case passes
    // its lengths, 4 and 3, because a plain literal would end at the NUL.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"\n\n", {"", ""}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases) {
        const TextLines lines = TextLines::fromText(c.text);
        std::vector<std::string> got(lines.lines().begin(), lines.lines().end());
        EXPECT_EQ(got, c.lines);
        // The index just past the last line gives an empty text, so a caller may read a line that
        // a short file lacks.
        EXPECT_EQ(lines[c.lines.size()], "");
    }
}

TEST(TextLines, ReadingANonFileRaisesCannotOpen) {
    TempFolder folder;
    ASSERT_EQ(mkdir((folder / "dir.dat").c_str(), 0755), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, so a reader that did not
    // turn it away would hang here.
    ASSERT_EQ(mkfifo((folder / "pipe.dat").c_str(), 0644), 0);
    for (const std::string name : {"dir.dat", "pipe.dat", "missing.dat"}) {
        try {
            TextLines::read(folder / name);
            // FAIL returns from the test, so when one name raises nothing the names after it are
            // not tried.
            FAIL() << name;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + (folder / name));
        }
        // The same three names give readFirstLine no value, where read throws.
        EXPECT_FALSE(readFirstLine(folder / name).has_value());
    }
}

TEST(TextLines, FirstLineStopsAtItsBreak) {
    TempFolder folder;
    writeFile(folder / "a", "*title\rrest");
    // The 2000 characters must come back whole, so a shorter fixed buffer may not cut the line.
    writeFile(folder / "b", std::string(2000, 'x') + "\nrest");
    writeFile(folder / "c", "");
    EXPECT_EQ(readFirstLine(folder / "a"), "*title");
    EXPECT_EQ(readFirstLine(folder / "b"), std::string(2000, 'x'));
    // An empty file still has a first line, the empty text; an optional without a value would not
    // compare equal to it.
    EXPECT_EQ(readFirstLine(folder / "c"), "");
}

TEST(TextFile, WritesLinesWithCrLfAndReplacesTheWholeFile) {
    TempFolder folder;
    writeFile(folder / "GAME1", "a much longer old content\r\n");
    // The new content is 7 bytes and the old 27, so a write that did not cut the file would leave
    // the old tail behind.
    writeTextFile(folder / "GAME1", {" /s:y"});
    EXPECT_EQ(readFile(folder / "GAME1"), " /s:y\r\n");
    try {
        // A folder cannot be opened for writing even by root, so this failure does not depend on
        // who runs the tests.
        writeTextFile(folder.path(), {"x"});
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + folder.path());
    }
}

TEST(FileLookup, ExactNameFirstThenAnyLetterCase) {
    TempFolder folder;
    writeFile(folder / "MILL87.DAT", "x");
    writeFile(folder / "both.dat", "lower");
    writeFile(folder / "BOTH.DAT", "upper");
    EXPECT_EQ(findEntryIgnoringCase(folder.path(), "MILL87.dat"), folder / "MILL87.DAT");
    // Two entries differ only in case here, so each must be found by its exact name, whatever
    // order the folder lists them in. This needs a file system that tells the cases apart.
    EXPECT_EQ(findEntryIgnoringCase(folder.path(), "both.dat"), folder / "both.dat");
    EXPECT_EQ(findEntryIgnoringCase(folder.path(), "BOTH.DAT"), folder / "BOTH.DAT");
    // Without a match the asked name comes back joined to the folder, so a returned path does not
    // prove that the file exists. A missing folder is treated alike.
    EXPECT_EQ(findEntryIgnoringCase(folder.path(), "none.dat"), folder / "none.dat");
    EXPECT_EQ(findEntryIgnoringCase(folder / "missing", "a.dat"), folder / "missing/a.dat");
}

TEST(Paths, BaseNameAndFolderOfSplitAtTheLastSlash) {
    struct Case {
        const char* path;
        const char* base;
        const char* folder;
    };
    // The slash itself is dropped from the folder except at the root, where "/zmp" gives "/". A
    // name without a slash lies in ".", and a path ending in a slash has an empty base name.
    const Case cases[] = {{"/home/me/zmp.exe", "zmp.exe", "/home/me"},
                          {"/zmp", "zmp", "/"},
                          {"zmp", "zmp", "."},
                          {"sub/zmp", "zmp", "sub"},
                          {"/home/me/", "", "/home/me"}};
    for (const Case& c : cases) {
        EXPECT_EQ(baseName(c.path), c.base) << c.path;
        EXPECT_EQ(folderOf(c.path), c.folder) << c.path;
    }
}

TEST(Paths, WhatAPathNames) {
    TempFolder folder;
    writeFile(folder / "with blanks.dat", "x");
    EXPECT_EQ(pathIfExists(folder / "with blanks.dat"), folder / "with blanks.dat");
    EXPECT_EQ(pathIfExists(folder.path()), folder.path());
    EXPECT_EQ(pathIfExists(folder / "gone.dat"), "");
    EXPECT_EQ(pathIfExists(""), "");
    EXPECT_TRUE(isFolder(folder.path()));
    EXPECT_FALSE(isFolder(folder / "with blanks.dat"));
    EXPECT_FALSE(isFolder(folder / "gone"));
    // A link to a folder counts as a folder, so the check looks at the link's target and not at
    // the link.
    ASSERT_EQ(symlink(folder.path().c_str(), (folder / "link").c_str()), 0);
    EXPECT_TRUE(isFolder(folder / "link"));
}

// The lookup a shell makes: the first executable file of the name on PATH; a
// path is taken as it stands.
TEST(ProgramSearch, FindsAProgramAsAShellDoes) {
    TempFolder root;
    // A failed ASSERT in here leaves only the lambda, and the test goes on. The mode is set by
    // chmod because the umask would trim one given at creation.
    const auto make = [&](const std::string& name, mode_t mode) {
        writeFile(root / name, "#!/bin/sh\n");
        ASSERT_EQ(chmod((root / name).c_str(), mode), 0);
    };
    ASSERT_EQ(mkdir((root / "a").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((root / "b").c_str(), 0755), 0);
    // This folder carries execute bits like a program, so a check of permissions alone would take
    // b/tool for one.
    ASSERT_EQ(mkdir((root / "b/tool").c_str(), 0755), 0);
    make("a/notes", 0644);
    make("b/notes", 0755);
    make("a/both", 0755);
    make("b/both", 0755);
    make("a/tool", 0755);
    // b comes before a, so b/both wins over a/both, while a is reached only when b has nothing
    // that can run.
    const std::string path = root / "b" + ":" + root / "a";
    struct Case {
        std::string name;
        std::string pathVariable;
        std::string found;
    };
    // A name with a slash is not looked up on the variable, so root/a/both is found even with an
    // empty one. In the last case a missing folder and an empty entry do not stop the search
    // before b.
    const Case cases[] = {
        {"both", path, root / "b/both"},
        {"notes", path, root / "b/notes"}, // a file that cannot run is passed over
        {"tool", path, root / "a/tool"},   // and so is a folder of the name
        {"none", path, ""},
        {"", path, ""},
        {root / "a/notes", path, ""}, // a path must itself be executable
        {root / "a/both", "", root / "a/both"},
        {"both", "/nowhere::" + root / "b", root / "b/both"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findProgram(c.name, c.pathVariable), c.found) << c.name << " on " << c.pathVariable;
}

TEST(PosixServices, SpawnRunsInTheGivenFolderAndReportsWhatCannotStart) {
    TempFolder folder;
    const int pid = posix::spawn({"sh", "-c", "pwd > where"}, folder.path());
    ASSERT_GE(pid, 0);
    // The shell writes the file in its own time, so it must have ended before the file is read.
    EXPECT_TRUE(posix::waitFor(pid));
    EXPECT_EQ(readFile(folder / "where"), folder.path() + "\n");
    // A program that cannot be executed is reported by spawn itself, not by a pid whose process
    // fails later. An empty word list and a file that is no program give -1 too.
    EXPECT_EQ(posix::spawn({"no-such-program-velmora"}, folder.path()), -1);
    EXPECT_EQ(posix::spawn({}, folder.path()), -1);
    writeFile(folder / "plain", "not a program");
    EXPECT_EQ(posix::spawn({folder / "plain"}, folder.path()), -1);
}

// A "terminal" that runs its command at once stands in for an emulator: the
// launcher's report on the FIFO gives the status, and its end without one (the
// window closed under it) ends the wait as well.
TEST(PosixServices, ARunInATerminalEndsWithTheLaunchersReport) {
    TempFolder folder;
    // Input from nowhere, so a launcher waiting for Enter after a failure ends at once.
    const std::vector<std::string> terminal{"/bin/sh", "-c", "exec \"$@\" </dev/null 2>/dev/null",
                                            "terminal"};
    struct Case {
        const char* what;
        std::vector<std::string> terminal;
        std::vector<std::string> words;
        RunResult::Outcome outcome;
        // ZMP's own exit status, or -1 where no report of it came.
        int status;
        // What failed, when the terminal did: its own status where it ended.
        RunResult::TerminalFault fault = RunResult::TerminalFault::NotStarted;
        int terminalStatus = -1;
        // False marks a terminal that stays until its command ends, so its exit without a report
        // is a failure even with status 0.
        bool handsOver = true;
    };
    const Case cases[] = {
        {"ZMP's status", terminal, {"/bin/sh", "-c", "pwd > where; exit 9"}, RunResult::Outcome::Ended, 9},
        {"success", terminal, {"/bin/true"}, RunResult::Outcome::Ended, 0},
        {"ZMP not found", terminal, {"/no/such/zmp"}, RunResult::Outcome::Ended, 127},
        // The launcher killed as a closed window's hangup kills it; ZMP lingers on.
        {"window closed",
         terminal,
         {"/bin/sh", "-c", "exec >/dev/null 2>&1; kill -HUP $PPID; sleep 3"},
         RunResult::Outcome::WindowClosed,
         -1},
        {"no terminal",
         {"/no/such/terminal", "-e"},
         {"/bin/true"},
         RunResult::Outcome::TerminalNotStarted,
         -1},
        {"a terminal that fails",
         {"/bin/false"},
         {"/bin/true"},
         RunResult::Outcome::TerminalNotStarted,
         -1,
         RunResult::TerminalFault::Exited,
         1},
        // Known to run the command itself, so its end is judged at once.
        {"a terminal that ends without running it",
         {"/bin/true"},
         {"/bin/true"},
         RunResult::Outcome::TerminalNotStarted,
         -1,
         RunResult::TerminalFault::Exited,
         0,
         false},
    };
    for (const Case& c : cases) {
        int turns = 0;
        const auto started = std::chrono::steady_clock::now();
        const RunResult result =
            posix::runAndWait({c.words, folder.path(), c.terminal, c.handsOver}, [&] { ++turns; });
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.exitStatus, c.status) << c.what;
        // The fault and the terminal's status are compared only for this outcome; in other cases
        // the table holds mere defaults.
        if (c.outcome == RunResult::Outcome::TerminalNotStarted) {
            EXPECT_EQ(result.terminalFault, c.fault) << c.what;
            EXPECT_EQ(result.terminalStatus, c.terminalStatus) << c.what;
        }
        // In the closed-window case ZMP sleeps for 3 seconds, so a run that waited for it and not
        // for the launcher would break this limit.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << c.what;
    }
    // Only the first case writes this file, and its content shows that ZMP ran in the given
    // folder.
    EXPECT_EQ(readFile(folder / "where"), folder.path() + "\n");
}

TEST(PosixServices, RunForOutputGivesWhatAProgramPrintedWhenItSucceeds) {
    // The text is unescaped twice, by C++ and then by printf, so the program prints one backslash
    // and a real CR LF. The line break is kept in the result.
    EXPECT_EQ(posix::runForOutput({"/bin/sh", "-c", "printf 'C:\\\\ZMP~1\\r\\n'"}), "C:\\ZMP~1\r\n");
    // A failing status discards what was already printed, so a caller never gets half an answer.
    EXPECT_EQ(posix::runForOutput({"/bin/sh", "-c", "echo partial; exit 1"}), std::nullopt);
    EXPECT_EQ(posix::runForOutput({"/no/such/program"}), std::nullopt);
    // A wait status holds the exit code in its second byte: 0x0900 shifted right by 8 bits is 9.
    EXPECT_EQ(posix::exitStatusOf(0x0900), 9);
}

// A program that does not answer in time is ended, with what it started, and
// gives nothing; one whose helper keeps the pipe open still gives its answer.
TEST(PosixServices, RunForOutputEndsAProgramThatOverstaysItsTime) {
    testing::TempFolder folder;
    // The background child creates this file after one second, so its presence would show that the
    // child outlived the time limit.
    const std::string mark = folder / "left";
    int turns = 0;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(posix::runForOutput({"/bin/sh", "-c", "(sleep 1; touch '" + mark + "') & sleep 30"},
                                  std::chrono::milliseconds(200), [&] { ++turns; }),
              std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    EXPECT_GT(turns, 0);
    // The background sleep inherits the output pipe, so end of file does not come when the shell
    // exits; the shell's own end has to complete the answer.
    EXPECT_EQ(posix::runForOutput({"/bin/sh", "-c", "echo ZMP~1; sleep 3 &"}, std::chrono::seconds(5)),
              "ZMP~1\n");
    // The clock has run since before the first program, so both runs together must fit in 5
    // seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    // The child would write its mark one second after starting, so checking any sooner could pass
    // while it still runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_FALSE(testing::fileExists(mark)) << "the program's own child was left running";
}

} // namespace
} // namespace velmora
