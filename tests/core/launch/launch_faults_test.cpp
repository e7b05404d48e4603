#include "support/core_fixture.h"
#include "support/fake_zmp_record.h"

#include <csignal>
#include <dirent.h>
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
        writeSettings("[Location]\r\nDAT Directory=" + homeDir.path() + "\r\n[ZMPVersions]\r\nSlot1File=" + FakeZmp +
                      "\r\n");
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
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
            closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(LaunchFaults, AFailingSecondCommandFileKeepsTheFirstWholeAndRunsNothing) {
    ASSERT_EQ(mkdir((homeDir / "GAME1.bak").c_str(), 0755), 0);
    useCommandFile("GAME1");
    homeForm().RunZMP1.userClick();
    EXPECT_EQ(platform.errorTexts(), (std::vector<std::string>{"Cannot create file " + homeDir.path() + "/GAME1.bak."}));
    EXPECT_EQ(testing::readFile(homeDir / "GAME1.zmpb"), " /s:n\r\n");
    EXPECT_FALSE(testing::fileExists(homeDir / "GAME1"));
    EXPECT_FALSE(zmpRan());
    EXPECT_EQ(entries(), (std::vector<std::string>{"GAME1.bak", "GAME1.zmpb", "velmora.ini"}));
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

} // namespace
} // namespace velmora
