#include "settings/settings_file.h"

#include "platform/error.h"
#include "support/core_fixture.h"
#include "support/files.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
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
        ASSERT_EQ(::read(pipeFds[0], &done, sizeof done), static_cast<ssize_t>(sizeof done))
            << "round " << round;
        written = done + 1;
        usleep(std::uniform_int_distribution<int>(0, 3000)(random));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        while (::read(pipeFds[0], &done, sizeof done) == sizeof done)
            written = done + 1;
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
        const rlimit limit{static_cast<rlim_t>(original.size() + 4),
                           static_cast<rlim_t>(original.size() + 4)};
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

constexpr uid_t Nobody = 65534;

// Whether the permission cases can run: as a user, or as root able to become one.
bool permissionsBind() {
    return testing::runUnprivileged([] { return 0; }) != 99;
}

// Makes a file the unprivileged user's own, as it is when that user made it.
void ownedByTheUser(const std::string& path) {
    if (testing::runningAsRoot()) {
        ASSERT_EQ(chown(path.c_str(), Nobody, Nobody), 0);
    }
}

struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st;
}

// A write is an error (0), or goes through (1), or fails otherwise (2).
int writeAs(const std::string& path, const std::string& value) {
    return testing::runUnprivileged([&] {
        try {
            SettingsFile(path).writeString("Location", "DAT Directory", value);
            return 1;
        } catch (const Error& e) {
            return std::string(e.what()) == "Unable to write to " + path ? 0 : 2;
        }
    });
}

// Velmora's state folder, where an in-place write keeps its record, made for
// the test and writable by the unprivileged user; the old one comes back after.
class StateFolder {
public:
    StateFolder() {
        if (const char* old = std::getenv("XDG_STATE_HOME")) old_ = old;
        if (testing::runningAsRoot()) {
            EXPECT_EQ(chown(folder_.path().c_str(), Nobody, Nobody), 0);
        }
        setenv("XDG_STATE_HOME", folder_.path().c_str(), 1);
    }
    ~StateFolder() {
        if (old_)
            setenv("XDG_STATE_HOME", old_->c_str(), 1);
        else
            unsetenv("XDG_STATE_HOME");
    }
    // The records left in Velmora's folder of it.
    std::vector<std::string> records() const { return entriesOf(folder_ / "velmora"); }
    const std::string& path() const { return folder_.path(); }

    static std::vector<std::string> entriesOf(const std::string& folder) {
        std::vector<std::string> names;
        if (DIR* dir = opendir(folder.c_str())) {
            while (const dirent* e = readdir(dir))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    names.push_back(e->d_name);
            closedir(dir);
        }
        return names;
    }

private:
    testing::TempFolder folder_;
    std::optional<std::string> old_;
};

// As the system's profile functions: a file its user may not write is never
// replaced, though the folder would let it be.
TEST(SettingsPermissions, AFileTheUserMayNotWriteIsNeverReplaced) {
    if (!permissionsBind()) GTEST_SKIP() << "runs as root and cannot drop root's rights here";
    testing::TempFolder folder;
    ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
    const std::string path = folder / "velmora.ini";
    const std::string original = "[Location]\r\nDAT Directory=/dat\r\n";
    testing::writeFile(path, original);
    ownedByTheUser(path);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    const struct stat before = statOf(path);
    EXPECT_EQ(writeAs(path, "/new"), 0);
    EXPECT_EQ(testing::readFile(path), original);
    const struct stat after = statOf(path);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

// A writable file in a folder the user may not add to is written in place, and
// keeps its mode and owner.
TEST(SettingsPermissions, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    if (!permissionsBind()) GTEST_SKIP() << "runs as root and cannot drop root's rights here";
    const StateFolder state;
    testing::TempFolder folder;
    const std::string path = folder / "velmora.ini";
    testing::writeFile(path, "; mine\r\n[Location]\r\nDAT Directory=" + std::string(300, 'd') + "\r\n");
    ownedByTheUser(path);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);
    const struct stat before = statOf(path);
    // Shorter, then longer: nothing of the old text stays behind.
    EXPECT_EQ(writeAs(path, "/new"), 1);
    EXPECT_EQ(testing::readFile(path), "; mine\r\n[Location]\r\nDAT Directory=/new\r\n");
    EXPECT_EQ(writeAs(path, std::string(500, 'e')), 1);
    EXPECT_EQ(testing::readFile(path),
              "; mine\r\n[Location]\r\nDAT Directory=" + std::string(500, 'e') + "\r\n");
    const struct stat after = statOf(path);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(state.records(), std::vector<std::string>{}) << "a finished write keeps no record";

    // Without a record the write is not risked: it is refused, the file as it was.
    ASSERT_EQ(chmod(state.path().c_str(), 0555), 0);
    ASSERT_EQ(rmdir((state.path() + "/velmora").c_str()), 0);
    EXPECT_EQ(writeAs(path, "/unkept"), 0);
    EXPECT_EQ(testing::readFile(path),
              "; mine\r\n[Location]\r\nDAT Directory=" + std::string(500, 'e') + "\r\n");
    chmod(state.path().c_str(), 0755);
    chmod(folder.path().c_str(), 0755);
}

// The replace keeps the file's mode, and its owner when another writes it.
TEST(SettingsPermissions, TheReplaceKeepsTheModeAndTheOwner) {
    testing::TempFolder folder;
    const std::string path = folder / "velmora.ini";
    for (const mode_t mode : {0600, 0640, 0664}) {
        testing::writeFile(path, "[Location]\r\n");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        if (testing::runningAsRoot()) {
            ASSERT_EQ(chown(path.c_str(), Nobody, Nobody), 0);
        }
        const struct stat before = statOf(path);
        SettingsFile(path).writeString("Location", "DAT Directory", "/d" + std::to_string(mode));
        EXPECT_EQ(testing::readFile(path), "[Location]\r\nDAT Directory=/d" + std::to_string(mode) + "\r\n");
        const struct stat after = statOf(path);
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
    }
}

// A home folder whose velmora.ini can only be rewritten in place, as the case
// sets it up, and the two texts a writer alternates between: a value at the top
// of a 180 KB file, of two lengths, so that all that follows it moves.
struct InPlaceHome {
    testing::TempFolder folder;
    std::string path = folder / "velmora.ini";
    std::string longValue = "/" + std::string(1500, 'l');
    std::string shortText, longText;

    explicit InPlaceHome(bool readOnlyFolder) {
        std::string filler = "[Filler]\r\n";
        for (int i = 0; filler.size() < 180 * 1024; ++i)
            filler +=
                "Key" + std::to_string(i) + "=" + std::string(60, static_cast<char>('a' + i % 26)) + "\r\n";
        const std::string base = "[Location]\r\nDAT Directory=/d\r\n" + filler;
        shortText = ini::withValue(base, "Location", "DAT Directory", "/short");
        longText = ini::withValue(base, "Location", "DAT Directory", longValue);
        testing::writeFile(path, shortText);
        ownedByTheUser(path);
        EXPECT_EQ(chmod(path.c_str(), 0664), 0);
        if (readOnlyFolder) {
            EXPECT_EQ(chmod(folder.path().c_str(), 0555), 0);
        } else {
            // A group the user is not in, which a replacement could not keep.
            EXPECT_EQ(chmod(folder.path().c_str(), 0777), 0);
            EXPECT_EQ(chown(path.c_str(), Nobody, 0), 0);
        }
    }
    ~InPlaceHome() { chmod(folder.path().c_str(), 0755); }
};

// What a writer found of the file when it started, as the next start after a
// kill finds it: the old text or the new, whole, with no record left.
enum Found : int { NotLooked, Whole, Cut, RecordLeft };

Found whatAStartFinds(const InPlaceHome& home, const StateFolder& state) {
    const std::string value = SettingsFile(home.path).readString("Location", "DAT Directory", "");
    const std::string text = testing::readFile(home.path);
    if (!(text == home.shortText && value == "/short") && !(text == home.longText && value == home.longValue))
        return Cut;
    return state.records().empty() ? Whole : RecordLeft;
}

// A writer of velmora.ini as the unprivileged user: told to, it first looks at
// the file as a start would and tells what it found; then it writes the two
// texts in turn without end, telling of each write that returned. The parent
// reads nothing itself meanwhile, so that it stays small and quick to fork.
pid_t startInPlaceWriter(const InPlaceHome& home, const StateFolder* lookFirst, int tellFd) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (testing::runningAsRoot() && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(99);
    const int found = lookFirst ? whatAStartFinds(home, *lookFirst) : NotLooked;
    if (::write(tellFd, &found, sizeof found) != sizeof found) _exit(1);
    const SettingsFile file(home.path);
    for (int i = 0;; ++i) {
        try {
            file.writeString("Location", "DAT Directory", i % 2 ? "/short" : home.longValue);
        } catch (const Error&) {
            _exit(3);
        }
        if (::write(tellFd, &i, sizeof i) != sizeof i) _exit(1);
    }
}

// Starts a writer and kills it at a random moment once it has written once:
// what it found at its start, or nullopt when it died of anything else.
std::optional<Found> killInPlaceWriter(const InPlaceHome& home, std::mt19937& random,
                                       const StateFolder* lookFirst = nullptr) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return std::nullopt;
    const pid_t pid = startInPlaceWriter(home, lookFirst, pipeFds[1]);
    close(pipeFds[1]);
    int found = NotLooked;
    int done = 0;
    const bool wrote = ::read(pipeFds[0], &found, sizeof found) == static_cast<ssize_t>(sizeof found) &&
                       ::read(pipeFds[0], &done, sizeof done) == static_cast<ssize_t>(sizeof done);
    usleep(std::uniform_int_distribution<int>(0, 4000)(random));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(pipeFds[0]);
    if (!wrote || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) return std::nullopt;
    return static_cast<Found>(found);
}

// An in-place write is not atomic; a writer killed at any moment, hundreds of
// times over, leaves the next start the old text or the new, whole, and no record.
TEST(SettingsFaults, AKilledInPlaceWriteIsWholeAtTheNextRead) {
    if (!permissionsBind()) GTEST_SKIP() << "runs as root and cannot drop root's rights here";
    const StateFolder state;
    std::mt19937 random(20261223);
    for (const bool readOnlyFolder : {true, false}) {
        const char* what = readOnlyFolder ? "a folder that takes no new file" : "a group a replacement loses";
        if (!readOnlyFolder && !testing::runningAsRoot())
            continue; // only root can give the file such a group
        const InPlaceHome home(readOnlyFolder);
        // Each writer looks at what the one before it left.
        for (int round = 0; round < 200; ++round)
            ASSERT_EQ(killInPlaceWriter(home, random, &state), Whole) << what << ", round " << round;
        EXPECT_EQ(whatAStartFinds(home, state), Whole) << what;
    }
}

// A record says that our own write was cut, and only such a cut is finished:
// a hand edit made since, here over a cut write, stays as it is.
TEST(SettingsFaults, AHandEditAfterACutWriteIsKept) {
    if (!permissionsBind()) GTEST_SKIP() << "runs as root and cannot drop root's rights here";
    const StateFolder state;
    const InPlaceHome home(true);
    std::mt19937 random(20261224);
    for (int round = 0; round < 200 && state.records().empty(); ++round)
        ASSERT_NE(killInPlaceWriter(home, random), std::nullopt) << "round " << round;
    ASSERT_EQ(state.records().size(), 1u) << "no kill cut a write";
    const std::string edit = "[Location]\r\nDAT Directory=/by hand\r\n";
    testing::writeFile(home.path, edit);
    EXPECT_EQ(SettingsFile(home.path).readString("Location", "DAT Directory", ""), "/by hand");
    EXPECT_EQ(testing::readFile(home.path), edit);
    EXPECT_EQ(state.records(), std::vector<std::string>{});
}

std::vector<std::string> hiddenEntries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* e = readdir(dir))
            if (e->d_name[0] == '.' && std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                names.push_back(e->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A temporary file carries its writer's pid: a later write removes what a dead
// writer left, and never what a live one is writing.
TEST(SettingsFaults, AWriteRemovesTheTemporaryFilesOfDeadWritersOnly) {
    testing::TempFolder folder;
    const std::string path = folder / "velmora.ini";
    testing::writeFile(path, "[Location]\r\n");
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    const pid_t live = fork();
    if (live == 0) {
        pause();
        _exit(0);
    }
    const std::string deadOnes = ".velmora.ini." + std::to_string(dead) + ".";
    const std::string liveOne = ".velmora.ini." + std::to_string(live) + ".Qw3rty";
    testing::writeFile(folder / (deadOnes + "a1B2c3"), "[Loc");
    testing::writeFile(folder / (deadOnes + "x9Y8z7"), "");
    testing::writeFile(folder / liveOne, "[Location]\r\nK=");
    // Names of another form are no writer's of this file.
    const std::vector<std::string> others = {".velmora.ini.a1B2c3",
                                             ".other.ini." + std::to_string(dead) + ".a1B2c3",
                                             ".velmora.ini." + std::to_string(dead) + ".long1234"};
    for (const std::string& name : others)
        testing::writeFile(folder / name, "x");
    SettingsFile(path).writeString("Location", "DAT Directory", "/d");
    kill(live, SIGKILL);
    waitpid(live, nullptr, 0);
    std::vector<std::string> expected = others;
    expected.push_back(liveOne);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(hiddenEntries(folder.path()), expected);
    EXPECT_EQ(testing::readFile(path), "[Location]\r\nDAT Directory=/d\r\n");

    // Writers killed at random moments: the next write leaves none of theirs.
    for (const std::string& name : expected)
        unlink((folder / name).c_str());
    std::mt19937 random(20261222);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (int i = 0;; ++i)
                SettingsFile(path).writeString("Options", "Key" + std::to_string(i % 50),
                                               std::string(4000, 'v'));
        }
        usleep(std::uniform_int_distribution<int>(0, 5000)(random));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
    }
    SettingsFile(path).writeString("Location", "DAT Directory", "/e");
    EXPECT_EQ(hiddenEntries(folder.path()), std::vector<std::string>{});
}

} // namespace
} // namespace velmora
