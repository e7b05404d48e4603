#include "launch/launch_plan.h"
#include "launch/program_lookup.h"
#include "launch/terminal.h"
#include "platform/terminal_launcher.h"
#include "platform/windows_paths.h"
#include "support/files.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using testing::TempFolder;
using testing::writeFile;
using Words = std::vector<std::string>;

// The mode is set by chmod after the write, so the umask cannot change it. ASSERT_EQ needs a void
// function and returns only from this helper: after a failed chmod the calling test goes on,
// already marked as failed.
void makeFile(const std::string& path, mode_t mode, const std::string& bytes = "#!/bin/sh\n") {
    writeFile(path, bytes);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

// A Home Directory and two PATH folders, laid out as a ZMP player's machine might be.
class Lookup : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"home", "home/sub", "bin1", "bin2"})
            ASSERT_EQ(mkdir((root / folder).c_str(), 0755), 0);
        makeFile(root / "home/BASEBALL.EXE", 0644, "MZ");
        makeFile(root / "home/baseball.bat", 0644);
        makeFile(root / "home/Tool.Cmd", 0644);
        makeFile(root / "home/both.com", 0644, "MZ");
        makeFile(root / "home/both.exe", 0644, "MZ");
        makeFile(root / "home/sub/Old.Exe", 0644, "MZ");
        makeFile(root / "home/native", 0755);
        makeFile(root / "bin1/native", 0755);
        makeFile(root / "bin1/onpath", 0644);
        makeFile(root / "bin2/onpath", 0755);
        makeFile(root / "bin2/ONPATH2", 0755);
        makeFile(root / "bin2/winonly.EXE", 0644, "MZ");
        ASSERT_EQ(mkdir((root / "home/folderlike").c_str(), 0755), 0);
        makeFile(root / "home/folderlike.exe", 0644, "MZ");
        // Files that cannot run: neither executable nor Windows programs.
        makeFile(root / "home/baseball", 0644, "notes\n");
        makeFile(root / "home/notes", 0644, "notes\n");
        makeFile(root / "home/sub/notes.txt", 0644, "notes\n");
        makeFile(root / "home/mzbare", 0644, "MZ");
        makeFile(root / "bin1/textonly", 0644, "notes\n");
    }
    std::string home() const { return root / "home"; }
    std::string path() const { return root / "bin1" + ":" + (root / "bin2"); }

    TempFolder root;
};

TEST_F(Lookup, FindsAsTheCommandInterpreterDoes) {
    struct Case {
        const char* name;
        const char* found; // under root; empty: found nowhere
    };
    const Case cases[] = {
        {"baseball",
         "home/BASEBALL.EXE"}, // any case, .exe before .bat; a file that cannot run is passed over
        {"BASEBALL", "home/BASEBALL.EXE"},
        {"mzbare", "home/mzbare"},             // a Windows program needs no x bit
        {"baseball.bat", "home/baseball.bat"}, // a name as given comes first
        {"tool", "home/Tool.Cmd"},
        {"both", "home/both.com"},             // .com before .exe
        {"native", "home/native"},             // the Home Directory before PATH
        {"onpath", "bin2/onpath"},             // on PATH only an executable as spelt
        {"onpath2", ""},                       // no letter-case matching of a bare name on PATH
        {"winonly", "bin2/winonly.EXE"},       // but the extensions in any case
        {"folderlike", "home/folderlike.exe"}, // a folder is no program
        {"sub/old", "home/sub/Old.Exe"},       // a path, relative to the Home Directory
        {"sub/Old.Exe", "home/sub/Old.Exe"},
        {"sub/none", ""},
        {"sub/notes.txt", ""},
        {"notes", ""},
        {"textonly", ""},
        {"nothing", ""},
    };
    for (const Case& c : cases) {
        const ProgramLookup found = findProgramAsWindows(c.name, home(), path());
        EXPECT_EQ(found.path, *c.found ? root / c.found : "") << c.name;
        EXPECT_EQ(found.lookedFor.empty(), *c.found != '\0') << c.name;
    }
    EXPECT_EQ(findProgramAsWindows(root / "home/sub/OLD", "/elsewhere", "").path, root / "home/sub/Old.Exe");
    // A lookup that fails tells where it looked, and what it passed over and why.
    EXPECT_EQ(findProgramAsWindows("nothing", home(), path()).lookedFor,
              "nothing was looked for in " + home() + " and on PATH");
    EXPECT_EQ(findProgramAsWindows("notes", home(), path()).lookedFor,
              "notes was looked for in " + home() + " and on PATH; " + (root / "home/notes") +
                  " is neither executable nor a Windows program, so it was passed over");
    EXPECT_EQ(findProgramAsWindows("textonly", home(), path()).lookedFor,
              "textonly was looked for in " + home() + " and on PATH; " + (root / "bin1/textonly") +
                  " is not executable, so it was passed over");
    EXPECT_EQ(findProgramAsWindows("sub/notes.txt", home(), path()).lookedFor,
              (root / "home/sub/notes.txt") + " is neither executable nor a Windows program");
    EXPECT_EQ(findProgramAsWindows("sub/none", home(), path()).lookedFor, "sub/none was not found");
}

TEST_F(Lookup, AWindowsProgramRunsThroughWineAndABatchFileThroughItsCmd) {
    const std::vector<WineDrive> drives{{'C', home()}};
    struct Case {
        const char* what;
        std::string text;
        std::string wineKey;
        std::string pathVariable;
        LaunchPlan::Failure failure;
        Words words;
        bool throughWine;
    };
    makeFile(root / "bin1/wine", 0755);
    makeFile(root / "home/mz-inside", 0755, "MZ\x90");
    const Case cases[] = {
        {"by its bare name",
         "baseball",
         "",
         path(),
         LaunchPlan::Failure::None,
         {root / "bin1/wine", root / "home/BASEBALL.EXE"},
         true},
        {"the Wine key's words",
         "baseball /x",
         "env \"WINEPREFIX=/a b\" wine",
         path(),
         LaunchPlan::Failure::None,
         {"env", "WINEPREFIX=/a b", "wine", root / "home/BASEBALL.EXE", "/x"},
         true},
        {"a batch file",
         "baseball.bat /x",
         "",
         path(),
         LaunchPlan::Failure::None,
         {"env", "VELMORA_BATCH_LINE=\"C:\\baseball.bat\" /x", root / "bin1/wine", "cmd", "/v:off", "/c",
          "%VELMORA_BATCH_LINE%"},
         true},
        {"wine named by the slot, on a batch file",
         "wine Tool.Cmd /x",
         "",
         path(),
         LaunchPlan::Failure::None,
         {"env", "VELMORA_BATCH_LINE=\"C:\\Tool.Cmd\" /x", root / "bin1/wine", "cmd", "/v:off", "/c",
          "%VELMORA_BATCH_LINE%"},
         true},
        {"MZ at the start",
         "mz-inside",
         "",
         path(),
         LaunchPlan::Failure::None,
         {root / "bin1/wine", root / "home/mz-inside"},
         true},
        {"a native program",
         "native --flag",
         "",
         path(),
         LaunchPlan::Failure::None,
         {root / "home/native", "--flag"},
         false},
        {"wine named by the slot",
         "wine BASEBALL.EXE",
         "",
         path(),
         LaunchPlan::Failure::None,
         {root / "bin1/wine", "BASEBALL.EXE"},
         true},
        {"no Wine", "baseball", "", root / "bin2", LaunchPlan::Failure::NoWine, {}, false},
        {"nothing", "", "", path(), LaunchPlan::Failure::NoVersion, {}, false},
        {"blanks", "  ", "", path(), LaunchPlan::Failure::NoVersion, {}, false},
        {"found nowhere", "zmp", "", path(), LaunchPlan::Failure::NotFound, {}, false},
    };
    for (const Case& c : cases) {
        const LaunchPlan plan = planLaunch(c.text, home(), c.pathVariable, c.wineKey, drives);
        EXPECT_EQ(plan.failure, c.failure) << c.what;
        Words words;
        if (plan.failure == LaunchPlan::Failure::None) {
            const LaunchCommand command = launchCommand(plan, {});
            EXPECT_EQ(command.refusal, "") << c.what;
            words = command.words;
        }
        EXPECT_EQ(words, c.words) << c.what;
        EXPECT_EQ(plan.throughWine, c.throughWine) << c.what;
    }
    const LaunchPlan noWine = planLaunch("baseball", home(), root / "bin2", "", drives);
    EXPECT_EQ(launchFailureText(noWine, "baseball /s:n"),
              "Could not start ZMP: Wine is needed to run " + (root / "home/BASEBALL.EXE"));
}

// A prefix's dosdevices folder as Wine makes it: c: relative, z: the root, and
// a drive of our own inside another.
TEST(WindowsPaths, APathTakesTheLetterOfTheLongestMatchingDrive) {
    TempFolder root;
    const std::string prefix = root / "prefix";
    for (const std::string& folder :
         {prefix, prefix + "/dosdevices", prefix + "/drive_c", prefix + "/drive_c/ZMP", root / "teams",
          root / "teams/more", root / "teamsx"})
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // A relative link is resolved from the folder that holds it, so ../drive_c means
    // prefix/drive_c.
    ASSERT_EQ(symlink("../drive_c", (prefix + "/dosdevices/c:").c_str()), 0);
    ASSERT_EQ(symlink("/", (prefix + "/dosdevices/z:").c_str()), 0);
    ASSERT_EQ(symlink((root / "teams").c_str(), (prefix + "/dosdevices/t:").c_str()), 0);
    // Neither com1 nor d:: is a letter followed by one colon, so both are left out and three
    // drives remain: C, T and Z.
    ASSERT_EQ(symlink("/dev/ttyS0", (prefix + "/dosdevices/com1").c_str()), 0);
    ASSERT_EQ(symlink("/dev/sr0", (prefix + "/dosdevices/d::").c_str()), 0);
    const std::vector<WineDrive> drives = readWineDrives(prefix);
    ASSERT_EQ(drives.size(), 3u);

    // The temporary folder may itself lie behind a link, and the expected Z: path is spelt with
    // the links resolved. Given a null buffer, realpath allocates the result, which is copied and
    // then freed.
    char* realRoot = realpath(root.path().c_str(), nullptr);
    const std::string real = realRoot;
    free(realRoot);
    std::string rootWindows = real;
    for (char& c : rootWindows)
        if (c == '/') c = '\\';
    struct Case {
        std::string unixPath;
        std::string windows;
    };
    // teams/more lies under both Z: and T:, and the longer T: folder wins. teamsx begins with the
    // same letters as teams but is another folder, so it falls back to Z:. The path through
    // dosdevices/c: shows that links in the given path are followed before drives are compared.
    const Case cases[] = {
        {prefix + "/drive_c/ZMP", "C:\\ZMP"},
        {prefix + "/drive_c", "C:\\"},
        {prefix + "/dosdevices/c:/ZMP", "C:\\ZMP"},
        {root / "teams/more", "T:\\more"},
        {root / "teams", "T:\\"},
        {root / "teamsx", "Z:" + rootWindows + "\\teamsx"}, // whole names only
        {"/usr/share", "Z:\\usr\\share"},
        {"/", "Z:\\"},
        {"", "Z:\\"}, // the empty team folder is the root
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowsPath(c.unixPath, drives), c.windows) << c.unixPath;
    // Without a drive for it a path stays as it is.
    const std::vector<WineDrive> onlyC{{'C', prefix + "/drive_c"}};
    EXPECT_EQ(windowsPath("/usr/share", onlyC), "/usr/share");
    EXPECT_EQ(windowsPath("", onlyC), "");
    EXPECT_TRUE(readWineDrives(root / "no-prefix").empty());
    // An unset variable (null) and an empty one both fall back to .wine in the home folder.
    EXPECT_EQ(winePrefix("/p", "/home/me"), "/p");
    EXPECT_EQ(winePrefix("", "/home/me"), "/home/me/.wine");
    EXPECT_EQ(winePrefix(nullptr, "/home/me"), "/home/me/.wine");
}

// A name Windows cannot hold would be read as another path, or refused by
// Windows, so it is found before a Windows program is given the path.
TEST(WindowsPaths, ANameWindowsCannotHoldIsFoundBelowTheDriveOnly) {
    TempFolder temp;
    char* resolved = realpath(temp.path().c_str(), nullptr);
    const std::string root = resolved;
    free(resolved);
    const std::string driveC = root + "/we?rd/drive_c";
    const std::vector<WineDrive> drives{{'C', driveC}, {'Z', "/"}};
    struct Case {
        std::string path;
        std::string unfit; // empty: none
        char character = 0;
    };
    const Case cases[] = {
        {root + "/back\\slash/DAT", root + "/back\\slash", '\\'},
        {root + "/q?r*s", root + "/q?r*s", '?'},
        {root + "/x\"y/DAT/more", root + "/x\"y", '"'},
        {root + "/lt<gt>", root + "/lt<gt>", '<'},
        {root + "/a|b", root + "/a|b", '|'},
        {root + "/c:d/e*f", root + "/c:d", ':'},
        {root + "/star*/file.bat", root + "/star*", '*'},
        {root + "/plain/name.bat", ""},
        {driveC + "/ZMP/DAT", ""}, // the name above C:'s folder is not given
        {driveC + "/Z>P", driveC + "/Z>P", '>'},
    };
    for (const Case& c : cases) {
        const std::optional<UnfitWindowsName> unfit = unfitWindowsName(c.path, drives);
        EXPECT_EQ(unfit.has_value(), !c.unfit.empty()) << c.path;
        if (!unfit) continue;
        EXPECT_EQ(unfit->path, c.unfit) << c.path;
        EXPECT_EQ(unfit->character, c.character) << c.path;
    }
    // A path on no drive stays as it stands, and nothing in it is given as a Windows name.
    EXPECT_FALSE(unfitWindowsName(root + "/q?r", {{'C', driveC}}).has_value());
}

// Each emulator is given ZMP's words after its own command option; only one
// known to run the command itself is taken at its word when it ends early.
// xterm always gets its readable font, before any options of the key.
TEST(Terminal, EachEmulatorIsGivenZmpsWordsAfterItsOwnCommandOption) {
    TempFolder bin;
    struct Case {
        const char* key;
        const char* onPath; // made executable in bin
        TerminalChoice::Kind kind;
        Words words; // with "BIN/" for the folder
        bool handsOver = true;
    };
    const Case cases[] = {
        {"",
         "xterm",
         TerminalChoice::Kind::Window,
         {"BIN/xterm", "-fa", "Monospace", "-fs", "11", "-e"},
         false},
        {"", "gnome-terminal", TerminalChoice::Kind::Window, {"BIN/gnome-terminal", "--"}},
        {"", "xfce4-terminal", TerminalChoice::Kind::Window, {"BIN/xfce4-terminal", "-x"}},
        {"", "mate-terminal", TerminalChoice::Kind::Window, {"BIN/mate-terminal", "-x"}},
        {"", "konsole", TerminalChoice::Kind::Window, {"BIN/konsole", "-e"}},
        {"", "lxterminal", TerminalChoice::Kind::Window, {"BIN/lxterminal", "-e"}},
        {"", "x-terminal-emulator", TerminalChoice::Kind::Window, {"BIN/x-terminal-emulator", "-e"}},
        {"", "", TerminalChoice::Kind::NoneFound, {}},
        {"none", "xterm", TerminalChoice::Kind::OwnStreams, {}},
        {"xterm -fa Mono",
         "xterm",
         TerminalChoice::Kind::Window,
         {"xterm", "-fa", "Monospace", "-fs", "11", "-fa", "Mono", "-e"},
         false},
        // Never looked for, but known to run the command itself when named.
        {"", "uxterm", TerminalChoice::Kind::NoneFound, {}},
        {"uxterm", "uxterm", TerminalChoice::Kind::Window, {"uxterm", "-fa", "Monospace", "-fs", "11", "-e"}, false},
        {"/opt/gnome-terminal --wait",
         "",
         TerminalChoice::Kind::Window,
         {"/opt/gnome-terminal", "--wait", "--"}},
        {"\"/opt/my term\" -fa Mono",
         "xterm",
         TerminalChoice::Kind::Window,
         {"/opt/my term", "-fa", "Mono", "-e"}},
    };
    for (const Case& c : cases) {
        TempFolder path;
        if (*c.onPath) makeFile(path / c.onPath, 0755);
        Words expected;
        for (const std::string& word : c.words)
            expected.push_back(word.starts_with("BIN/") ? path / word.substr(4) : word);
        const TerminalChoice choice = chooseTerminal(c.key, path.path());
        EXPECT_EQ(choice.kind, c.kind) << c.key << c.onPath;
        EXPECT_EQ(choice.words, expected) << c.key << c.onPath;
        if (c.kind == TerminalChoice::Kind::Window) {
            EXPECT_EQ(choice.handsOver, c.handsOver) << c.key << c.onPath;
        }
    }
    // x-terminal-emulator, the desktop's own choice, comes first; as a link to
    // xterm it is xterm.
    TempFolder both;
    makeFile(both / "xterm", 0755);
    makeFile(both / "x-terminal-emulator", 0755);
    EXPECT_EQ(chooseTerminal("", both.path()).words, (Words{both / "x-terminal-emulator", "-e"}));
    ASSERT_EQ(unlink((both / "x-terminal-emulator").c_str()), 0);
    ASSERT_EQ(symlink((both / "xterm").c_str(), (both / "x-terminal-emulator").c_str()), 0);
    EXPECT_FALSE(chooseTerminal("", both.path()).handsOver);
}

// A known emulator titles ZMP's window, each with its own option, and xterm
// also takes a size that fits the screen; x-terminal-emulator is known by the
// emulator it links to, else by the options every such alternative takes. One
// Velmora does not know is given nothing it might not take.
TEST(Terminal, AKnownEmulatorIsTitledAndXtermFitsTheScreen) {
    const TerminalLook look{"ZMP - Native build", ScreenRoom{1024, 600, 96}};
    const Words xterm{"-T", "ZMP - Native build", "-fa", "Monospace", "-fs", "11", "-geometry", "80x25"};
    struct Case {
        const char* name;    // made executable in bin
        const char* linksTo; // x-terminal-emulator is made a link to it; empty for none
        Words look;          // the words after the program
    };
    const Case cases[] = {
        {"xterm", "", xterm},
        {"uxterm", "", xterm},
        {"gnome-terminal", "", {"--title", "ZMP - Native build"}},
        {"konsole", "", {"-p", "tabtitle=ZMP - Native build"}},
        {"xfce4-terminal", "", {"-T", "ZMP - Native build"}},
        {"mate-terminal", "", {"-t", "ZMP - Native build"}},
        {"lxterminal", "", {"-t", "ZMP - Native build"}},
        {"x-terminal-emulator", "", {"-T", "ZMP - Native build"}},
        {"x-terminal-emulator", "uxterm", xterm},
        // Debian's choice where xterm is the only emulator, and its sibling:
        // scripts that hand their options on to xterm.
        {"x-terminal-emulator", "lxterm", xterm},
        {"x-terminal-emulator", "koi8rxterm", xterm},
        {"x-terminal-emulator", "gnome-terminal.wrapper", {"-T", "ZMP - Native build"}},
        {"rxvt", "", {}},
    };
    for (const Case& c : cases) {
        TempFolder bin;
        if (*c.linksTo) {
            makeFile(bin / c.linksTo, 0755);
            ASSERT_EQ(symlink((bin / c.linksTo).c_str(), (bin / c.name).c_str()), 0);
        } else {
            makeFile(bin / c.name, 0755);
        }
        Words expected{c.name};
        expected.insert(expected.end(), c.look.begin(), c.look.end());
        expected.emplace_back(commandOptionOf(c.name));
        EXPECT_EQ(chooseTerminal(c.name, bin.path(), look).words, expected) << c.name << " " << c.linksTo;
    }
    // Without a title or a screen, neither is given.
    TempFolder bin;
    makeFile(bin / "xterm", 0755);
    EXPECT_EQ(chooseTerminal("xterm", bin.path(), {"", std::nullopt}).words,
              (Words{"xterm", "-fa", "Monospace", "-fs", "11", "-e"}));
    EXPECT_EQ(zmpWindowTitle(""), "ZMP");
    EXPECT_EQ(zmpWindowTitle("Native build"), "ZMP - Native build");
}

// ZMP's 80 by 25 in the readable font, fewer columns or rows only where the
// screen, in its own pixels and density, cannot hold them.
TEST(Terminal, XtermsSizeFitsTheScreen) {
    const std::pair<ScreenRoom, const char*> cases[] = {
        {{1366, 768, 96}, "80x25"},   {{1024, 600, 96}, "80x25"}, {{640, 400, 96}, "69x17"},
        {{2732, 1536, 192}, "80x25"}, {{800, 480, 192}, "43x11"}, {{10, 10, 96}, "1x1"},
    };
    for (const auto& [screen, geometry] : cases)
        EXPECT_EQ(xtermGeometry(screen), geometry)
            << screen.width << "x" << screen.height << "@" << screen.dotsPerInch;
}

// The launcher is a fixed script; every name reaches ZMP as a positional word.
TEST(Terminal, TheLauncherRunsZmpsWordsUnparsedAndReportsItsStatus) {
    TempFolder folder;
    const std::string home = folder / "my $(home)";
    ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
    const std::string report = folder / "report";
    const Words zmp{"/bin/sh",
                    "-c",
                    "pwd > where; printf '%s\\n' \"$@\" > args; exit 4",
                    "zmp",
                    "/p:C:\\ZMP Teams\\",
                    "$(touch pwned)",
                    "a;b"};
    // An "emulator" that runs its command as it is.
    const Words words = launcherWords({"env", "--"}, report, home, zmp);
    ASSERT_EQ(Words(words.begin(), words.begin() + 2), (Words{"env", "--"}));
    ASSERT_EQ(mkfifo(report.c_str(), 0600), 0);
    std::string command;
    for (const std::string& word : words) {
        command += " '";
        for (const char c : word)
            command += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += "'";
    }
    // The reports are read from a reader open before the launcher starts, as
    // Velmora's is: a reader started beside it may come after it has gone, and
    // then wait for ever. The launcher waits for Enter after a failing ZMP;
    // none comes.
    const int reader = open(report.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // Its own status is no concern here: what it reports is.
    ASSERT_NE(system((command + " < /dev/null").c_str()), -1);
    std::string got;
    char buffer[256];
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<size_t>(n));
    close(reader);
    EXPECT_EQ(got, "started\n4\n");
    EXPECT_EQ(testing::readFile(home + "/where"), home + "\n");
    EXPECT_EQ(testing::readFile(home + "/args"), "/p:C:\\ZMP Teams\\\n$(touch pwned)\na;b\n");
    EXPECT_FALSE(testing::fileExists(home + "/pwned"));
    EXPECT_FALSE(testing::fileExists(folder / "pwned"));
}

} // namespace
} // namespace velmora
