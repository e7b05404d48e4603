/*
 * Checks the "team" command, which prints one team file as a card in four formats. Most checks
 * call the command in this process with string streams; those on exit codes and argument errors
 * run the built tool. The team files are built here from fixed columns, one damaged on purpose and
 * one very large. The damaged one shows that each format prints what was read before the fault,
 * and the large one that the table and the tab-separated card hold the same texts.
 */
#include "support/files.h"
#include "support/run_program.h"
#include "support/temp_folder.h"
#include "team_command.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace velmora {
namespace {

const std::string Cli = VELMORA_CLI;

// A line of the given length with texts placed to end at their last columns.
std::string line(std::initializer_list<std::pair<size_t, std::string>> fields, size_t length = 71) {
    std::string text(length, ' ');
    for (const auto& [last, value] : fields)
        text.replace(last - value.size(), value.size(), value);
    return text;
}

// A title with a byte that is not UTF-8, two lineup batters, a pitcher and a
// bench line whose at-bats hold a letter (line 13).
std::string damagedTeam() {
    // The name ends at column 18 and blanks follow it. The card shows them as part of the ID,
    // which is 13 characters long.
    std::string text = line({{1, "*"}, {2, "A"}, {10, "E"}, {14, "1927"}, {18, "Caf\xe9"}}, 40) + "\r\n";
    text += line({{8, "5"},
                  {22, "Abel Adams,Jr"},
                  {30, "100"},
                  {34, "30"},
                  {38, "10"},
                  {42, "5"},
                  {46, "10"},
                  {50, "20"},
                  {54, "15"},
                  {58, "44"},
                  {67, "3"},
                  {70, "1"}}) +
            "\r\n";
    // The 1 in column 8 is the pitcher's position. His 60 at-bats get a row of their own but stay
    // out of the totals, which therefore show 100 and not 160.
    text += line({{8, "1"}, {23, "Cy \"Arm\" Young"}, {30, "60"}, {34, "9"}}) + "\r\n";
    // Nine lines stand between the title and "*Pitchers". Two are filled above, so seven are left
    // empty; they give no rows in the card.
    for (int i = 3; i <= 9; ++i)
        text += "\r\n";
    text += line({{9, "*Pitchers"}}) + "\r\n";
    text += line({{18, "Ike Irons"},
                  {30, "100"},
                  {34, "90"},
                  {50, "30"},
                  {54, "75"},
                  {58, " 345"},
                  {64, "12"},
                  {67, "8"},
                  {70, "0"},
                  {78, "25"}},
                 78) +
            "\r\n";
    text += line({{6, "*Bench"}}) + "\r\n";
    text += line({{8, "7"}, {16, "Bad Bat"}, {30, "x"}}) + "\r\n";
    text += "###\r\n";
    return text;
}

struct Printed {
    int status;
    std::string out;
    std::string err;
};

// Calls the command without starting a process, so the exit status is the function's return value
// and both streams are caught whole.
Printed print(const std::string& file, cli::CardFormat format) {
    std::ostringstream out, err;
    const int status = cli::runTeamCommand({file, format}, out, err);
    return {status, out.str(), err.str()};
}

// The common end of the message. Standard error, the table and the JSON card must all give the
// same reason, so it is written once.
constexpr const char* Stopped = ": the team list stops reading here and shows 0 for every figure of the team";

TEST(TeamCommand, EachFormatPrintsTheCardAndWhereReadingStopped) {
    testing::TempFolder folder;
    const std::string file = folder / "cafe.dat";
    testing::writeFile(file, damagedTeam());

    const Printed table = print(file, cli::CardFormat::Table);
    // The card is printed in spite of the fault, but the status is 1, so a caller that looks only
    // at the status still learns that the card is not complete.
    EXPECT_EQ(table.status, 1);
    // Lines counted from 1, as an editor counts them; the field named, with what it holds.
    const std::string stopped =
        "AB (columns 28-30) holds \"  x\", which is not a number" + std::string(Stopped);
    EXPECT_EQ(table.err, "cafe.dat:14: " + stopped + "\n");
    EXPECT_NE(table.out.find("Team Caf\xe9 (cafe.dat)\n"), std::string::npos);
    EXPECT_NE(table.out.find("\nLineup\nLine Pos Name"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("   2 5   Abel Adams,Jr"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("Reading stopped at line 14: " + stopped + "\n"), std::string::npos);

    const Printed tsv = print(file, cli::CardFormat::Tabs);
    EXPECT_EQ(tsv.status, 1);
    EXPECT_NE(tsv.out.find("Table\tLine\tPos\tName\tAB\tH\t2B"), std::string::npos);
    // The figures after the ten read from the file are worked out and cut, not rounded: (30 + 20)
    // / (100 + 20) is .41666 and prints as .416. The 80 is 30 + 10 + 2 * 5 + 3 * 10, and .750 is 3
    // of 4. The tab before the line feed leaves an empty last field.
    EXPECT_NE(
        tsv.out.find(
            "\nLineup\t2\t5\tAbel "
            "Adams,Jr\t100\t30\t10\t5\t10\t20\t15\t44\t3\t1\t.300\t.416\t.100\t80\t.800\t.500\t.750\t\n"),
        std::string::npos)
        << tsv.out;
    EXPECT_NE(tsv.out.find("\nPitchers\t\tTotals\t100\t90\t"), std::string::npos) << tsv.out;

    const Printed csv = print(file, cli::CardFormat::Csv);
    // The comma in the name forces quotes around the field; in the next check the quotes within a
    // name are doubled as well.
    EXPECT_NE(csv.out.find("\r\nLineup,2,5,\"Abel Adams,Jr\",100,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("\r\nLineup,3,1,\"Cy \"\"Arm\"\" Young\",60,9,"), std::string::npos) << csv.out;

    const Printed json = print(file, cli::CardFormat::Json);
    EXPECT_EQ(json.status, 1);
    const nlohmann::ordered_json card = nlohmann::ordered_json::parse(json.out);
    // The byte that is not UTF-8 is replaced, as the team list's export does.
    EXPECT_EQ(card["ID"], "Caf\xef\xbf\xbd         ");
    ASSERT_EQ(card["Lineup"]["rows"].size(), 2u);
    EXPECT_EQ(card["Lineup"]["rows"][1]["Note"], "position 1: not in the team's sums");
    EXPECT_EQ(card["Lineup"]["totals"]["AB"], "100");
    // The file holds 345 without a point. The 1.200 below is (90 + 30) / 100.
    EXPECT_EQ(card["Pitchers"]["rows"][0]["ERA"], "3.45");
    EXPECT_EQ(card["Pitchers"]["rows"][0]["WHIP"], "1.200");
    // The only bench line is the one where reading stopped, so it gives no row.
    EXPECT_TRUE(card["Bench"]["rows"].empty());
    EXPECT_EQ(card["stop"]["line"], 14);
    EXPECT_EQ(card["stop"]["message"], stopped);
}

TEST(TeamCommand, ACleanCardExitsWithZeroAndBadInputIsTold) {
    const testing::ProgramOutput sample =
        testing::runProgram({Cli, "team", VELMORA_SOURCE_DIR "/data/demo/85ashgro.dat", "--format", "json"});
    EXPECT_EQ(sample.status, 0) << sample.err;
    EXPECT_EQ(nlohmann::json::parse(sample.out)["stop"], nullptr);

    testing::TempFolder folder;
    testing::writeFile(folder / "notes.dat", "just notes\r\n");
    const testing::ProgramOutput notTeam = testing::runProgram({Cli, "team", folder / "notes.dat"});
    EXPECT_EQ(notTeam.status, 1);
    EXPECT_EQ(notTeam.err,
              folder / "notes.dat" + " is not a team data file: its first line does not begin with \"*\"\n");
    EXPECT_EQ(notTeam.out, "");
    const testing::ProgramOutput missing = testing::runProgram({Cli, "team", folder / "missing.dat"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Cannot open file " + (folder / "missing.dat") + ": no such file\n");
    EXPECT_EQ(testing::runProgram({Cli, "team"}).status, 2);
    // A number, a longer word and an empty text are refused like an unknown name. The file is
    // itself no team file, which alone would give status 1, so status 2 shows that the format
    // error is the one told.
    for (const char* format : {"xml", "2", "JSONX", ""}) {
        const testing::ProgramOutput bad =
            testing::runProgram({Cli, "team", folder / "notes.dat", "--format", format});
        EXPECT_EQ(bad.status, 2) << format;
        EXPECT_TRUE(bad.err.starts_with("--format must be table, tsv, csv or json\n")) << bad.err;
        EXPECT_EQ(bad.out, "") << format;
    }
}

// Splits text at every run of the separators given.
std::vector<std::string> words(std::string_view text, std::string_view separators) {
    std::vector<std::string> out;
    // Runs of separators count as one, so no empty word comes out. The end is held to the size of
    // the text when no separator follows the last word.
    for (size_t at = 0; (at = text.find_first_not_of(separators, at)) != std::string_view::npos;) {
        const size_t end = std::min(text.find_first_of(separators, at), text.size());
        out.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return out;
}

// Keeps empty lines, which mark the end of a table's section, but adds none after a final line
// feed. The views point into text, which must outlive them.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> out;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

TEST(TeamCommand, ATableHeldOverManyBlocksPrintsEachRowWithItsOwnTexts) {
    // Pitchers whose rows differ in length, more than a megabyte of texts, so
    // that the held table's rows fall across its blocks at uneven places.
    std::string text = line({{1, "*"}, {14, "1990"}, {18, "Big"}}, 40) + "\r\n";
    for (int i = 1; i <= 9; ++i)
        text += "\r\n";
    text += line({{9, "*Pitchers"}}) + "\r\n";
    constexpr int Pitchers = 20000;
    // The names hold no blank, so cutting a table row at blanks cannot split one. The different
    // remainders make the figures' widths vary from row to row.
    for (int i = 0; i < Pitchers; ++i)
        text += line({{18, "P" + std::to_string(i)},
                      {30, std::to_string(i % 300)},
                      {34, std::to_string(i % 97)},
                      {50, std::to_string(i % 41)},
                      {54, std::to_string(i % 7 * 11)},
                      {58, " 345"},
                      {64, std::to_string(i % 20)},
                      {78, std::to_string(i % 3)}},
                     78) +
                "\r\n";
    testing::TempFolder folder;
    testing::writeFile(folder / "big.dat", text);

    // The table's words, row by row, are the tab-separated card's texts.
    const Printed table = print(folder / "big.dat", cli::CardFormat::Table);
    const Printed tsv = print(folder / "big.dat", cli::CardFormat::Tabs);
    ASSERT_EQ(table.status, 0) << table.err;
    std::vector<std::vector<std::string>> tableRows, tsvRows;
    const std::vector<std::string_view> tableLines = linesOf(table.out);
    const auto pitchers = std::find(tableLines.begin(), tableLines.end(), "Pitchers");
    ASSERT_NE(pitchers, tableLines.end());
    // Two lines are skipped, the section's title and its column captions; the rows then run to the
    // first empty line.
    for (auto l = pitchers + 2; l != tableLines.end() && !l->empty(); ++l)
        tableRows.push_back(words(*l, " "));
    for (std::string_view l : linesOf(tsv.out))
        if (l.starts_with("Pitchers\t")) tsvRows.push_back(words(l.substr(9), "\t "));
    // One row for each pitcher and one for the totals.
    ASSERT_EQ(tableRows.size(), Pitchers + 1u);
    EXPECT_EQ(tableRows, tsvRows);
}

} // namespace
} // namespace velmora
