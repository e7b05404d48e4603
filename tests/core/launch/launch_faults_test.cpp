#include "support/core_fixture.h"
#include "support/fake_zmp_record.h"

#include <csignal>
#include <dirent.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace velmora {
namespace {

const std::string FakeZmp = VELMORA_FAKE_ZMP;

// Failures in mid-way while command files are written: the files written before
// stay whole, none is ever half-written, and ZMP does not start.
class LaunchFaults : public testing::CoreFixture {
protected:
    void SetUp() override {
        writeSettings("[Location]\r\nDAT Directory=" + homeDir.path() +
                      "\r\n[ZMPVersions]\r\nSlot1File=" + FakeZmp + "\r\n");
        start();
    }

    void useCommandFile(const std::string& name) {
        optionsForm().UseCommandFileCheck.setChecked(true);
        optionsForm().CommandFileBox.setText(name);
    }
    bool zmpRan() const { return testing::fileExists(homeDir / testing::RecordName); }

    // The entries of the Home Directory, leftovers of a cut write included.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        if (DIR* dir = opendir(homeDir.path().c_str())) {
            while (dirent* e = readdir(dir))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    names.push_back(e->d_name);
            closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Each of the three files is checked before the first is written: one that
// cannot be replaced stops the run with nothing written.
TEST_F(LaunchFaults, ACommandFileThatCannotBeReplacedStopsTheRunBeforeAnyIsWritten) {
    for (const char* extension : {".zmpb", ".bak"}) {
        const std::string blocked = homeDir / (std::string("GAME1") + extension);
        ASSERT_EQ(mkdir(blocked.c_str(), 0755), 0);
        platform.messages.clear();
        useCommandFile("GAME1");
        homeForm().RunZMP1.userClick();
        EXPECT_EQ(platform.errorTexts(), (std::vector<std::string>{"Cannot create file " + blocked + "."}))
            << extension;
        EXPECT_EQ(entries(), (std::vector<std::string>{std::string("GAME1") + extension, "velmora.ini"}))
            << extension;
        EXPECT_FALSE(zmpRan()) << extension;
        rmdir(blocked.c_str());
    }
}

TEST_F(LaunchFaults, AFullDiskLeavesTheOldCommandFileAsItWas) {
    testing::writeFile(homeDir / "GAME1.zmpb", " /old\r\n");
    useCommandFile("GAME1");
    optionsForm().UseNormalizationCheck.setChecked(true);
    optionsForm().NormalizationBox.setText(std::string(400, '9'));
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        homeForm().RunZMP1.userClick();
        _exit(platform.errorTexts() ==
                      std::vector<std::string>{"Cannot create file " + homeDir.path() + "/GAME1.zmpb."}
                  ? 0
                  : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(testing::readFile(homeDir / "GAME1.zmpb"), " /old\r\n");
    EXPECT_FALSE(zmpRan());
    EXPECT_EQ(entries(), (std::vector<std::string>{"GAME1.zmpb", "velmora.ini"}));
}

TEST_F(LaunchFaults, LoadZmpbFailingOnItsSecondCopyKeepsTheFirstAndRunsNothing) {
    testing::TempFolder elsewhere;
    testing::writeFile(elsewhere / "SEASON.zmpb", " /v:A\r /h:B\n");
    ASSERT_EQ(mkdir((homeDir / "SEASON.zmpb").c_str(), 0755), 0);
    platform.fileAnswers = {elsewhere / "SEASON.zmpb"};
    homeForm().LoadZMPB1.userClick();
    EXPECT_EQ(platform.errorTexts(),
              (std::vector<std::string>{"Cannot create file " + homeDir.path() + "/SEASON.zmpb."}));
    EXPECT_EQ(testing::readFile(homeDir / "SEASON.bak"), " /v:A\r\n /h:B\r\n");
    EXPECT_FALSE(zmpRan());
    EXPECT_EQ(platform.cwd, homeDir.path());
}

// A command file name names one file in the Home Directory: anything else, a
// value loaded from the settings file too, stops the run before ZMP with the
// extension-less path, and none of the three files is written anywhere.
TEST_F(LaunchFaults, ANameThatIsNotAPlainShortFileNameWritesNothingAndRunsNothing) {
    const std::string settings = testing::readFile(homeDir / "velmora.ini");
    const std::string above = homeDir.path() + "/..";
    const std::string names[] = {"velmora.ini",          "../esc",   "a/b", ".", "..", "", "a\nb", "a\rb",
                                 std::string("a\0b", 3), "ABCDEFGHI"};
    for (const std::string& name : names) {
        platform.messages.clear();
        useCommandFile(name);
        homeForm().RunZMP1.userClick();
        // The error box ends a text with a full stop unless it has one, and a
        // NUL ends the text.
        std::string told = ("Cannot create file " + homeDir / name).c_str();
        if (told.back() != '.') told += '.';
        EXPECT_EQ(platform.errorTexts(), std::vector<std::string>{told}) << name;
        EXPECT_EQ(entries(), (std::vector<std::string>{"velmora.ini"})) << name;
        EXPECT_EQ(testing::readFile(homeDir / "velmora.ini"), settings) << name;
        for (const char* extension : {".zmpb", ".bak", ""}) {
            const std::string escaped = above + "/esc" + extension;
            EXPECT_FALSE(testing::fileExists(escaped)) << name;
            ::unlink(escaped.c_str());
        }
        EXPECT_FALSE(zmpRan()) << name;
    }
    // Eight characters, not bytes, are the limit.
    useCommandFile("\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9");
    platform.messages.clear();
    homeForm().RunZMP1.userClick();
    EXPECT_TRUE(platform.errorTexts().empty());
    EXPECT_TRUE(zmpRan());
}

// The extension-less copy replaces only a command file, a link or nothing: a
// program, the settings file or any other file of that name stays, and the run
// stops before any of the three is written.
TEST_F(LaunchFaults, TheExtensionLessCopyReplacesOnlyACommandFile) {
    testing::TempFolder elsewhere;
    struct Case {
        const char* what;
        std::string name;
        std::function<void(const std::string&)> lay;
        bool replaced;
    };
    const auto file = [](std::string bytes, mode_t mode) {
        return [bytes, mode](const std::string& path) {
            testing::writeFile(path, bytes);
            chmod(path.c_str(), mode);
        };
    };
    const Case cases[] = {
        {"nothing", "GAME1", [](const std::string&) {}, true},
        {"an earlier command file", "GAME1", file(" /v:A /h:B\r\n", 0644), true},
        {"one without a line break", "GAME1", file("\t/s:y", 0644), true},
        {"a link", "GAME1",
         [&](const std::string& path) { symlink((elsewhere / "target").c_str(), path.c_str()); }, true},
        {"a program", "baseball", file(" /s:y\r\n", 0755), false},
        {"a script", "GAME1", file("#!/bin/sh\nexit 0\n", 0644), false},
        {"two lines", "GAME1", file(" /v:A\r\n /h:B\r\n", 0644), false},
        {"a line without its blank", "GAME1", file("[Location]\r\n", 0644), false},
        {"an empty file", "GAME1", file("", 0644), false},
        {"a big file", "GAME1", file(" " + std::string(40000, 'x'), 0644), false},
        {"a NUL", "GAME1", file(std::string(" a\0b", 4), 0644), false},
        {"a folder", "GAME1", [](const std::string& path) { mkdir(path.c_str(), 0755); }, false},
        {"a pipe", "GAME1", [](const std::string& path) { mkfifo(path.c_str(), 0644); }, false},
    };
    testing::writeFile(elsewhere / "target", "#!/bin/sh\n");
    for (const Case& c : cases) {
        const std::string path = homeDir / c.name;
        c.lay(path);
        struct stat before {};
        const bool existed = lstat(path.c_str(), &before) == 0;
        platform.messages.clear();
        useCommandFile(c.name);
        homeForm().RunZMP1.userClick();
        if (c.replaced) {
            EXPECT_TRUE(platform.errorTexts().empty()) << c.what;
            for (const char* extension : {".zmpb", ".bak", ""})
                EXPECT_EQ(testing::readFile(path + extension), " /s:n\r\n") << c.what << extension;
            EXPECT_TRUE(zmpRan()) << c.what;
        } else {
            EXPECT_EQ(platform.errorTexts(), (std::vector<std::string>{"Cannot create file " + path + "."}))
                << c.what;
            struct stat after {};
            ASSERT_TRUE(existed && lstat(path.c_str(), &after) == 0) << c.what;
            EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
            EXPECT_EQ(after.st_size, before.st_size) << c.what;
            EXPECT_FALSE(testing::fileExists(path + ".zmpb")) << c.what;
            EXPECT_FALSE(testing::fileExists(path + ".bak")) << c.what;
            EXPECT_FALSE(zmpRan()) << c.what;
        }
        EXPECT_EQ(testing::readFile(elsewhere / "target"), "#!/bin/sh\n") << c.what;
        for (const std::string& name : entries())
            if (name != "velmora.ini") std::filesystem::remove_all(homeDir / name);
    }
}

// Command files that are links give way to regular files; what the links name
// is never written, by Run ZMP or by Load ZMPB.
TEST_F(LaunchFaults, CommandFilesThatAreLinksAreReplacedAndTheirTargetsKept) {
    testing::TempFolder elsewhere;
    const std::vector<std::string> names = {"GAME1.zmpb", "GAME1.bak", "GAME1", "SEASON.bak", "SEASON.zmpb"};
    for (const std::string& name : names) {
        testing::writeFile(elsewhere / name, "kept\n");
        ASSERT_EQ(symlink((elsewhere / name).c_str(), (homeDir / name).c_str()), 0);
    }
    useCommandFile("GAME1");
    homeForm().RunZMP1.userClick();
    testing::TempFolder chosen;
    testing::writeFile(chosen / "SEASON.zmpb", " /v:A\r\n");
    platform.fileAnswers = {chosen / "SEASON.zmpb"};
    homeForm().LoadZMPB1.userClick();
    EXPECT_TRUE(platform.errorTexts().empty());
    for (const std::string& name : names) {
        struct stat st {};
        ASSERT_EQ(lstat((homeDir / name).c_str(), &st), 0) << name;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
        EXPECT_EQ(testing::readFile(homeDir / name), name.rfind("GAME1", 0) == 0 ? " /s:n\r\n" : " /v:A\r\n")
            << name;
        EXPECT_EQ(testing::readFile(elsewhere / name), "kept\n") << name;
    }
}

// Load ZMPB's base name follows the same rule; an empty one, which makes no
// extension-less copy, stays as it is.
TEST_F(LaunchFaults, LoadZmpbOfANameThatIsNotAPlainOneCopiesNothingAndRunsNothing) {
    testing::TempFolder elsewhere;
    for (const std::string file : {"..zmpb", "...zmpb", "a\nb.zmpb"}) {
        testing::writeFile(elsewhere / file, " /s:y\r\n");
        platform.messages.clear();
        platform.fileAnswers = {elsewhere / file};
        homeForm().LoadZMPB1.userClick();
        const std::string base = file.substr(0, file.size() - 5);
        EXPECT_EQ(platform.errorTexts(),
                  (std::vector<std::string>{"Cannot create file " + homeDir / base + ".bak."}))
            << file;
        EXPECT_EQ(entries(), (std::vector<std::string>{"velmora.ini"})) << file;
        EXPECT_FALSE(zmpRan()) << file;
    }
}

} // namespace
} // namespace velmora
