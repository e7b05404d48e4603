/*
 * Fixes the rules of the settings format and how they hold on a real file. The functions in ini
 * work on text alone: findValue and parseInteger read it, and withValue returns the whole text
 * with one key changed. SettingsFile applies them to a path, giving the caller's default where
 * nothing can be read and raising Error when a write is refused. A line that is written always
 * takes the form key=value with CR LF, and the lines around it keep their bytes.
 */
#include "settings/settings_file.h"

#include "platform/error.h"
#include "support/core_fixture.h"
#include "support/files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmora {
namespace {

using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

TEST(SettingsRead, FindsValuesAsAHandEditingUserExpects) {
    // Line ends are mixed: CR LF, a lone LF and a lone CR each end a line, so "Sort By=5\rLoading
    // Screen=0" holds two keys.
    const std::string file = "; a comment line\r\n"
                             "  [ location ]  \r\n"
                             "  home directory  =  /home/zmp  \r\n"
                             "Quoted=\"  spaced  \"\r\n"
                             "Single='x'\r\n"
                             "Unpaired=\"x\r\n"
                             "NoEquals line\r\n"
                             "Empty=\r\n"
                             "dup=first\r\n"
                             "dup=second\r\n"
                             "[Options]\nSort By=5\rLoading Screen=0\n"
                             "[location]\r\nLate=never seen\r\n";
    struct Case {
        const char* section;
        const char* key;
        // nullopt means that no such key was found, which differs from a key with an empty value.
        std::optional<std::string> value;
    };
    // Names match whatever their case and the blanks around them. One matching pair of quotes is
    // taken off a value and the blanks inside it stay, while an unpaired quote is part of the
    // value. The first match wins for keys and sections alike: dup gives "first", and Late, under
    // the second [location], is not found. A line without an equals sign is no key, but "Empty="
    // is one.
    const Case cases[] = {
        {"Location", "Home Directory", "/home/zmp"},
        {"LOCATION", "HOME DIRECTORY", "/home/zmp"},
        {"Location", "Quoted", "  spaced  "},
        {"Location", "Single", "x"},
        {"Location", "Unpaired", "\"x"},
        {"Location", "NoEquals line", std::nullopt},
        {"Location", "Empty", ""},
        {"Location", "dup", "first"},
        {"Location", "Late", std::nullopt},
        {"Options", "Sort By", "5"},
        {"Options", "Loading Screen", "0"},
        {"Options", "a comment line", std::nullopt},
        {"Missing", "Sort By", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini::findValue(file, c.section, c.key), c.value) << c.key;
}

TEST(SettingsRead, ReturnsAtMost2047Characters) {
    const std::string longValue(3000, 'v');
    // A value that is too long is cut without an error: of 3000 characters the first 2047 come
    // back.
    EXPECT_EQ(ini::findValue("[S]\r\nK=" + longValue + "\r\n", "S", "K"), std::string(2047, 'v'));
}

TEST(SettingsRead, IntegersAreDecimalOrHexWithALeading0x) {
    struct Case {
        const char* text;
        int value;
    };
    // The whole text has to be one number, or the default 99 comes back. Hex covers 32 bits and
    // wraps into the sign, so 0xFFFFFFFF is -1, while 0x100000000 needs a 33rd bit and is refused.
    // Decimal stops at the limits of int: 2147483648 is refused, -2147483648 is not. Leading zeros
    // do not mean octal, so 00012 is 12.
    const Case cases[] = {{"16", 16},
                          {"-1", -1},
                          {"+7", 7},
                          {"0x10", 16},
                          {"0X1f", 31},
                          {"0x", 99},
                          {"0xg", 99},
                          {"0xFFFFFFFF", -1},
                          {"0x100000000", 99},
                          {"ten", 99},
                          {"12a", 99},
                          {"", 99},
                          {"2147483647", 2147483647},
                          {"2147483648", 99},
                          {"-2147483648", -2147483647 - 1},
                          {"1.5", 99},
                          {"--1", 99},
                          {"+-1", 99},
                          {"00012", 12}};
    for (const Case& c : cases)
        EXPECT_EQ(ini::parseInteger(c.text, 99), c.value) << '"' << c.text << '"';
}

TEST(SettingsWrite, ReplacesAddsToItsSectionOrAddsTheSection) {
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    // A replaced line keeps the key's spelling but loses its indent and the blanks around the
    // equals sign: "  home directory = /old " becomes "home directory=/new". Only that line gets
    // CR LF, even among lone LF lines. A new key goes before the blank lines that close its
    // section. Each line break character in a value becomes a blank, so CR LF leaves two;
    // otherwise "[Options]" inside a value would start a section.
    const Case cases[] = {
        {"empty file", "", "Location", "Home Directory", "/h", "[Location]\r\nHome Directory=/h\r\n"},
        {"replace keeps the key's spelling and the other lines",
         "; c\r\n[location]\r\n  home directory = /old \r\nX=1\r\n", "Location", "Home Directory", "/new",
         "; c\r\n[location]\r\nhome directory=/new\r\nX=1\r\n"},
        {"key added after the section's last line, before blank lines", "[A]\r\nX=1\r\n\r\n[B]\r\nY=2\r\n",
         "A", "Z", "3", "[A]\r\nX=1\r\nZ=3\r\n\r\n[B]\r\nY=2\r\n"},
        {"section added at the end", "[A]\r\nX=1\r\n", "B", "Y", "2", "[A]\r\nX=1\r\n[B]\r\nY=2\r\n"},
        {"file without a final break", "[A]\r\nX=1", "A", "Y", "2", "[A]\r\nX=1\r\nY=2\r\n"},
        {"section added to a file without a final break", "[A]\r\nX=1", "B", "Y", "2",
         "[A]\r\nX=1\r\n[B]\r\nY=2\r\n"},
        {"lone LF lines kept as they are", "[A]\nX=1\n[B]\nY=2\n", "B", "Y", "3", "[A]\nX=1\n[B]\nY=3\r\n"},
        {"only the first of two copies changes", "[A]\r\nK=1\r\nK=2\r\n", "A", "K", "9",
         "[A]\r\nK=9\r\nK=2\r\n"},
        {"comment and odd lines in the section stay", "[A]\r\n;note\r\nodd line\r\n", "A", "K", "v",
         "[A]\r\n;note\r\nodd line\r\nK=v\r\n"},
        {"a line break in a value stays on one line", "", "A", "K", "a\r\n[Options]\nx=1",
         "[A]\r\nK=a  [Options] x=1\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini::withValue(c.before, c.section, c.key, c.value), c.after) << c.name;
}

TEST(SettingsWrite, EveryWrittenValueReadsBack) {
    // Reading trims blanks and takes off a pair of quotes, so values that begin or end with either
    // come back whole only if writing protects them. The last value holds bytes that are not valid
    // UTF-8, and they have to pass unchanged.
    const std::vector<std::string> values{
        "plain",    "",           " leading",  "trailing ", "\t tabbed \t",    "\"/opt/my zmp/baseball\"",
        "'single'", "\"unpaired", "a \"b\" c", "=sign=",    "; not a comment", "[not a section]",
        "\xE9t\xE9"};
    for (const std::string& value : values) {
        // Takes the path that replaces an existing key; the check on an empty text below takes the
        // one that adds section and key.
        const std::string file =
            ini::withValue("[ZMPVersions]\r\nSlot1File=x\r\n", "ZMPVersions", "Slot1File", value);
        EXPECT_EQ(ini::findValue(file, "ZMPVersions", "Slot1File"), value) << file;
        EXPECT_EQ(ini::findValue(ini::withValue("", "A", "K", value), "A", "K"), value);
    }
    // A quoted value gets a second pair of quotes, because reading removes just the outer one.
    EXPECT_EQ(ini::withValue("", "A", "K", "\"q\""), "[A]\r\nK=\"\"q\"\"\r\n");
}

TEST(SettingsFile, MissingFileReadsDefaultsAndTheFirstWriteCreatesIt) {
    TempFolder folder;
    const SettingsFile file(folder / "velmora.ini");
    EXPECT_EQ(file.readString("Location", "DAT Directory", "def"), "def");
    EXPECT_EQ(file.readInteger("Options", "Loading Screen", 1), 1);
    file.writeString("Location", "Home Directory", folder.path());
    EXPECT_EQ(readFile(folder / "velmora.ini"), "[Location]\r\nHome Directory=" + folder.path() + "\r\n");
}

TEST(SettingsFile, FlagsAndNumbersRoundTrip) {
    TempFolder folder;
    const SettingsFile file(folder / "velmora.ini");
    // The file is written after the SettingsFile was made and the reads still see it, so the text
    // is not fixed at construction.
    writeFile(file.path(), "[Options]\r\nFlag2=2\r\nFlagMinus=-1\r\nHex=0x10\r\nWord=ten\r\n");
    // Flags are tested for being nonzero, not for being 1: 2 and -1 both count as set.
    EXPECT_NE(file.readInteger("Options", "Flag2", 0), 0);
    EXPECT_NE(file.readInteger("Options", "FlagMinus", 0), 0);
    EXPECT_EQ(file.readInteger("Options", "Hex", 0), 16);
    // "ten" is there but is no number, so the default is returned as for a missing key.
    EXPECT_EQ(file.readInteger("Options", "Word", 42), 42);
    file.writeInteger("Options", "Flag2", 1);
    file.writeInteger("Options", "New", -3);
    EXPECT_EQ(readFile(file.path()),
              "[Options]\r\nFlag2=1\r\nFlagMinus=-1\r\nHex=0x10\r\nWord=ten\r\nNew=-3\r\n");
}

// Keys written as one leave the file that writing them one by one would.
TEST(SettingsFile, KeysWrittenTogetherGiveTheFileOfWritesOneByOne) {
    // The starting points are no file at all, one key present and one missing, the section missing
    // after a line without a final break, and both keys present in the order they are written.
    const std::string befores[] = {"", "[Options]\r\nSort Order=1\r\nX=2\r\n\r\n[Location]\r\nA=b\r\n",
                                   "[Location]\r\nA=b", "[Options]\r\nSort By=3\r\nSort Order=0\r\n"};
    for (const std::string& before : befores) {
        TempFolder folder;
        const SettingsFile together(folder / "together.ini");
        const SettingsFile oneByOne(folder / "one_by_one.ini");
        // For the empty text no file is made, so both writers have to create theirs.
        if (!before.empty()) {
            writeFile(together.path(), before);
            writeFile(oneByOne.path(), before);
        }
        together.writeStrings("Options", {{"Sort By", "7"}, {"Sort Order", "0"}});
        oneByOne.writeString("Options", "Sort By", "7");
        oneByOne.writeString("Options", "Sort Order", "0");
        EXPECT_EQ(readFile(together.path()), readFile(oneByOne.path())) << before;
    }
}

TEST(SettingsFile, AHandEditedFileKeepsEveryUntouchedLine) {
    TempFolder folder;
    const SettingsFile file(folder / "velmora.ini");
    // The note after [Location] does not hide the section: the keys below it are found and
    // changed.
    const std::string original = ";; Velmora settings, edited by hand\n"
                                 "\n"
                                 "[Location]   ; trailing note\n"
                                 "\tHome Directory =  /h  \n"
                                 "DAT Directory=\"/with blanks/dat\"\r\n"
                                 "stray text without equals\r\n"
                                 "\r\n"
                                 "[Options]\r\n"
                                 "Sort By = 3\r\n";
    writeFile(file.path(), original);
    EXPECT_EQ(file.readString("Location", "DAT Directory", ""), "/with blanks/dat");
    file.writeInteger("Options", "Sort Order", 1);
    // The value is already /h, yet the line is written anew: its tab, its blanks and its lone LF
    // give way to the plain form with CR LF.
    file.writeString("Location", "Home Directory", "/h");
    EXPECT_EQ(readFile(file.path()), ";; Velmora settings, edited by hand\n"
                                     "\n"
                                     "[Location]   ; trailing note\n"
                                     "Home Directory=/h\r\n"
                                     "DAT Directory=\"/with blanks/dat\"\r\n"
                                     "stray text without equals\r\n"
                                     "\r\n"
                                     "[Options]\r\n"
                                     "Sort By = 3\r\n"
                                     "Sort Order=1\r\n");
}

TEST(SettingsFile, ARefusedWriteRaisesAndLeavesTheOldFile) {
    TempFolder folder;
    const std::string home = folder / "home";
    ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
    // Lets the unprivileged user pass through the outer folder, so that the refusal comes from
    // home and the file and not from the path to them.
    chmod(folder.path().c_str(), 0755);
    const std::string path = home + "/velmora.ini";
    const std::string original = "[Location]\r\nHome Directory=/old\r\n";
    writeFile(path, original);
    // Neither the folder nor the file may be written, whoever runs the tests.
    chmod(path.c_str(), 0444);
    chmod(home.c_str(), 0555);
    // 0 is the expected message, 2 an Error with another message and 1 a write that went through.
    const int status = testing::runUnprivileged([&] {
        try {
            SettingsFile(path).writeString("Location", "Home Directory", "/new");
        } catch (const Error& e) {
            return std::string(e.what()) == "Unable to write to " + path ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(path), original);
    // Removing an entry needs write permission on its folder, so the mode is put back before the
    // test ends.
    chmod(home.c_str(), 0755);
}

TEST(SettingsFile, AFolderThatIsNotThereRefusesTheWrite) {
    TempFolder folder;
    // The folder "gone" is never made: a write may create the file but not the folders leading to
    // it.
    const std::string path = folder / "gone/velmora.ini";
    try {
        SettingsFile(path).writeString("Location", "Home Directory", "/h");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), ("Unable to write to " + path).c_str());
    }
}

TEST(SettingsFile, AnUnreadableFileIsNotReplacedByOneKey) {
    TempFolder folder;
    const std::string path = folder / "velmora.ini";
    writeFile(path, "[Location]\r\nHome Directory=/old\r\n");
    chmod(folder.path().c_str(), 0777);
    // Write-only, in a folder open to everyone, so nothing but the failed read can stop the write.
    // Taking the unreadable text for an empty one would leave a file holding only Sort By and lose
    // Home Directory.
    chmod(path.c_str(), 0222);
    const int status = testing::runUnprivileged([&] {
        try {
            SettingsFile(path).writeString("Options", "Sort By", "1");
        } catch (const Error&) {
            return 0;
        }
        return 1;
    });
    // Readable again for the check below, which needs the permission when the tests do not run as
    // root.
    chmod(path.c_str(), 0644);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(path), "[Location]\r\nHome Directory=/old\r\n");
}

TEST(SettingsFile, WritingThroughALinkChangesTheFileItNames) {
    TempFolder folder;
    const std::string real = folder / "real.ini";
    writeFile(real, "[A]\r\nK=1\r\n");
    ASSERT_EQ(symlink(real.c_str(), (folder / "velmora.ini").c_str()), 0);
    SettingsFile(folder / "velmora.ini").writeString("A", "K", "2");
    EXPECT_EQ(readFile(real), "[A]\r\nK=2\r\n");
    // lstat looks at the link itself, where stat would follow it. Renaming a new file onto the
    // link's name would leave a regular file here and real.ini unchanged.
    struct stat st {};
    ASSERT_EQ(lstat((folder / "velmora.ini").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(SettingsFile, AFolderNamedLikeTheFileReadsDefaultsAndRefusesWrites) {
    TempFolder folder;
    ASSERT_EQ(mkdir((folder / "velmora.ini").c_str(), 0755), 0);
    const SettingsFile file(folder / "velmora.ini");
    // A folder at the path reads like a missing file, but unlike a missing file it cannot be
    // created by the write below.
    EXPECT_EQ(file.readString("A", "K", "d"), "d");
    EXPECT_THROW(file.writeString("A", "K", "v"), Error);
}

// A UTF-8 byte-order mark, which some editors put first, hides no section from a
// read, makes a write add no second one, and stays where it was.
TEST(SettingsFile, ALeadingByteOrderMarkIsSkippedOnReadingAndKeptOnWriting) {
    TempFolder folder;
    const std::string path = folder / "velmora.ini";
    const std::string bom = "\xEF\xBB\xBF";
    writeFile(path, bom + "[Location]\r\nHome Directory=/h\r\n");
    const SettingsFile file(path);
    EXPECT_EQ(file.readString("Location", "Home Directory", "none"), "/h");
    file.writeString("Location", "DAT Directory", "/d");
    // Has to find the section behind the mark, in another case, and change its first line while
    // the key just added stays after it.
    file.writeString("location", "Home Directory", "/h2");
    EXPECT_EQ(readFile(path), bom + "[Location]\r\nHome Directory=/h2\r\nDAT Directory=/d\r\n");
    // Only at the very start is it a mark; a file that is the mark alone is empty.
    writeFile(path, bom);
    // The new section follows the mark directly. Other text without a final break would first be
    // given one, which here would put a blank line at the top.
    file.writeString("A", "K", "1");
    EXPECT_EQ(readFile(path), bom + "[A]\r\nK=1\r\n");
    // Further down, the three bytes belong to the key's name, so "K" does not match.
    EXPECT_EQ(ini::findValue("[A]\r\n" + bom + "K=1\r\n", "A", "K"), std::nullopt);
}

} // namespace
} // namespace velmora
