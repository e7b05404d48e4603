/*
 * Feeds the team scan cut, random, binary and oversized text and checks what it reports. readRow()
 * runs readTeamRow() over text held in memory and gathers the row together with its messages, so
 * that a test can check both from one call. The last test goes through the disk instead: it writes
 * a file to a temporary folder and lets scanTeamDataFiles() deliver the row through its events.
 * Player fields are named by codes such as 2830, which means columns 28 to 30 counted from 1.
 */
#include "teams/team_data_files.h"
#include "teams/team_data_scan.h"
#include "teams/team_file_row.h"

#include "platform/text_file.h"
#include "support/files.h"
#include "support/temp_folder.h"
#include "support/team_lines.h"
#include "team_maker.h"

#include <gtest/gtest.h>

// Team data files that no team editor would write: the scan gives its messages
// or rows, never a crash or a hang.
namespace velmora {
namespace {

using testing::fileText;
using testing::markerLine;
using testing::playerLine;
using testing::TempFolder;
using testing::titleLine;

struct Read {
    TeamRow row;
    std::vector<std::string> messages;
};

Read readRow(const std::string& text) {
    Read result;
    TeamFileLines lines(text);
    result.row =
        readTeamRow("bad.dat", lines, {}, [&](const std::string& m) { result.messages.push_back(m); });
    return result;
}

std::string sampleTeam() { return maker::makeTeams({.count = 1}).at(0).text; }

TEST(BadTeamFiles, ATruncatedFileGivesARowAtEveryCut) {
    const std::string text = sampleTeam();
    int failures = 0;
    // Each prefix is read on its own, from two characters up to the whole text. Whatever the cut,
    // the row must keep its 32 sub-items, and one message is the limit.
    for (size_t length = 2; length <= text.size(); ++length) {
        const Read r = readRow(text.substr(0, length));
        ASSERT_EQ(r.row.subItems.size(), 32u) << length;
        ASSERT_LE(r.messages.size(), 1u) << length;
        failures += static_cast<int>(r.messages.size());
    }
    // Cuts inside a summed line fail; the whole file does not.
    EXPECT_GT(failures, 0);
    EXPECT_TRUE(readRow(text).messages.empty());
}

TEST(BadTeamFiles, BinaryContentGivesARowOrAMessage) {
    // The fixed seed makes each run read the same 300 files, so a failure can be repeated. The top
    // byte is used because the low bits of a generator modulo 2^64 repeat after short periods.
    std::uint64_t state = 42;
    auto next = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned char>(state >> 56);
    };
    for (int file = 0; file < 300; ++file) {
        std::string text = "*";
        const size_t length = 1 + static_cast<size_t>(next()) * 8;
        for (size_t i = 0; i < length; ++i) {
            // Mostly digits and blanks near the number columns, so that lines get far.
            const unsigned char byte = next();
            // Of the 256 byte values 96 give a blank, 96 a digit and 8 a line break, so a line
            // averages about 32 characters. The other 56 values, 200 to 255, go in unchanged.
            text += static_cast<char>(byte < 96    ? ' '
                                      : byte < 192 ? '0' + byte % 10
                                      : byte < 200 ? '\n'
                                                   : byte);
        }
        const Read r = readRow(text);
        EXPECT_EQ(r.row.subItems.size(), 32u) << file;
    }
}

TEST(BadTeamFiles, NulBytesAreCharactersLikeAnyOther) {
    std::string title = titleLine("A", "E", "1927", "Nul");
    title[20] = '\0';
    std::string name = playerLine({{2830, "3"}});
    name[12] = '\0';
    const Read inName = readRow(fileText({title, name}));
    EXPECT_TRUE(inName.messages.empty());
    EXPECT_EQ(inName.row.text(5), "3");
    // The length 13 is passed because a string built from the literal alone would end at its NUL.
    EXPECT_EQ(inName.row.text(4), std::string("Nul   \0      ", 13));

    std::string field = playerLine({{2830, "3"}, {3234, "1"}});
    // Index 32 is the middle of columns 32 to 34: the field holds a blank, a NUL and a 1, and must
    // fail as a number.
    field[32] = '\0';
    const Read inField = readRow(fileText({title, field}));
    ASSERT_EQ(inField.messages.size(), 1u);
    EXPECT_NE(inField.messages[0].find("in line 1, error code 3234 --Nul  "), std::string::npos);

    EXPECT_EQ(readRow(std::string("*\0", 2)).row.caption, "bad.dat");
}

TEST(BadTeamFiles, FieldsOfLettersAreDecodingFailures) {
    const Read r = readRow(fileText({titleLine("A", "E", "1927", "Letters"), std::string(80, 'x')}));
    // No field of the line is a number, yet one message comes, for the first code, and the figure
    // stays 0.
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].find("in line 1, error code 2830"), std::string::npos);
    EXPECT_EQ(r.row.text(5), "0");
}

TEST(BadTeamFiles, AOneMegabyteLineIsReadLikeAShortOne) {
    const std::string title = titleLine("A", "E", "1927", "Wide", 1 << 20);
    const std::string pitcher = playerLine({{2830, "7"}, {3234, "9"}}, 1 << 20);
    std::vector<std::string> lines{title};
    for (int i = 0; i < 9; ++i)
        lines.push_back(playerLine({{2830, "2"}}, 1 << 20));
    lines.push_back(markerLine("*Pitchers", 1 << 20));
    lines.push_back(pitcher);
    const Read r = readRow(fileText(lines));
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.row.text(1), "1927");
    // Nine lineup lines of 2 make 18; the pitcher's 7 is summed apart from them.
    EXPECT_EQ(r.row.text(5), "18");
    EXPECT_EQ(r.row.text(21), "7");
    // One line without any break at all.
    const Read single = readRow("*" + std::string(1 << 20, '7'));
    EXPECT_EQ(single.row.text(1), "7777");
    EXPECT_EQ(single.row.text(5), "0");
}

TEST(BadTeamFiles, AHundredMegabyteFileIsScannedThrough) {
    TempFolder folder;
    const std::string pitcher = playerLine({{2830, "1"}, {3234, "2"}}, 78) + "\r\n";
    // A line of 78 characters and its break take 80 bytes, so 104857600 / 80 gives 1310720 lines,
    // and at 2 a line the second sum is 2621440.
    const size_t count = (100u << 20) / pitcher.size();
    std::string text = fileText({titleLine("A", "E", "1927", "Enormous")});
    for (int i = 0; i < 9; ++i)
        text += playerLine({{2830, "1"}}) + "\r\n";
    text += markerLine("*Pitchers") + "\r\n";
    text.reserve(text.size() + count * pitcher.size());
    for (size_t i = 0; i < count; ++i)
        text += pitcher;
    testing::writeFile(folder / "enormous.dat", text);
    // clear() alone keeps the capacity, so the memory is given back as well before the scan reads
    // the file from disk.
    text.clear();
    text.shrink_to_fit();

    std::vector<TeamRow> rows;
    std::vector<std::string> messages;
    TeamScanEvents events;
    events.rowAdded = [&](TeamRow row) { rows.push_back(std::move(row)); };
    events.messageShown = [&](const std::string& m) { messages.push_back(m); };
    EXPECT_EQ(countTeamDataFiles(folder.path()), 1);
    scanTeamDataFiles(folder.path(), events);
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text(5), "9");
    EXPECT_EQ(rows[0].text(21), std::to_string(count));
    EXPECT_EQ(rows[0].text(22), std::to_string(2 * count));
}

} // namespace
} // namespace velmora
