/*
 * Checks the "teams" command, which lists the team files of a folder with their sums. It is called
 * in this process for its texts and run as the built tool through the shell for arguments, working
 * folder and exit status. The first tests start the window program on the same folder and demand
 * the same rows in the same order, so the two cannot drift apart unnoticed. The others cover
 * sorting, CSV and JSON output, messages and errors, each on small files written for it.
 */
#include "teams_command.h"

#include "support/core_fixture.h"
#include "support/team_lines.h"
#include "team_maker.h"
#include "teams/team_list_columns.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>

namespace velmora {
namespace {

using testing::fileText;
using testing::playerLine;
using testing::TempFolder;
using testing::titleLine;
using testing::writeFile;

const std::string demo = VELMORA_SOURCE_DIR "/data/demo";
// The name is also that of the namespace in cli::runTeamsCommand. The two do not clash, since a
// name before "::" is looked up only among namespaces and types.
const std::string cli = VELMORA_BINARY_DIR "/src/cli/velmora-cli";

struct Output {
    int status;
    std::string out;
    std::string err;
};

Output runInProcess(const std::string& folder, cli::TeamsFormat format = cli::TeamsFormat::Tabs) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::runTeamsCommand({folder, format}, out, err);
    return {status, out.str(), err.str()};
}

// Runs the built tool through the shell in folder.
Output runBinary(const std::string& arguments, const std::string& folder = "/") {
    // The output goes to a folder of its own, so that the two capture files do not land in the
    // folder being listed. They are read before this folder's destructor runs.
    TempFolder capture;
    // The folder stands in single quotes and so must not hold one itself. The arguments go to the
    // shell as they are, so a caller quotes any that may contain blanks.
    const std::string command = "cd '" + folder + "' && '" + cli + "' " + arguments + " >'" +
                                (capture / "out") + "' 2>'" + (capture / "err") + "'";
    const int raw = std::system(command.c_str());
    // system returns a wait status, not the exit code, which has to be taken out of it. A shell
    // that did not end by itself gives -1, which no test expects.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, testing::readFile(capture / "out"),
            testing::readFile(capture / "err")};
}

// Keeps empty parts: a text that ends with the separator gives an empty last part, which the
// counts in the tests below include. The separator must not be empty, or start would never move
// on.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size())
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string header() {
    std::string line;
    // An empty line marks the first column, which gets no tab before it.
    for (const TeamListColumn& column : TeamListColumns)
        line += std::string(line.empty() ? "" : "\t") + std::string(column.caption);
    return line;
}

using TeamsInTheWindow = testing::CoreFixture;

// The sample teams, and a folder of enough teams that the scan's pool of
// threads shares them out (run under the sanitizers too, as every test is).
TEST_F(TeamsInTheWindow, TheToolPrintsTheTextsTheWindowShowsInItsDefaultOrder) {
    TempFolder many;
    std::string error;
    ASSERT_TRUE(maker::writeTeams(many.path(), {.count = 300, .seed = 22}, error)) << error;
    for (const auto& [folder, rows] : {std::pair{demo, 24u}, std::pair{many.path(), 300u}}) {
        // The settings are written before the program is started anew, so that each round's window
        // lists its own folder.
        writeSettings("[Location]\r\nHome Directory=" + homeDir.path() + "\r\nDAT Directory=" + folder +
                      "\r\n");
        program.reset();
        start();
        std::vector<std::string> window{header()};
        for (const TeamRow& row : homeForm().TeamList.rows()) {
            std::string line = row.caption;
            for (std::string_view text : row.subItems)
                line += "\t" + std::string(text);
            window.push_back(line);
        }
        // The tool ends its last row with a line feed, and split makes an empty part of that. With
        // the header, 24 teams thus give 26 entries and 300 give 302.
        window.push_back("");
        EXPECT_EQ(window.size(), rows + 2) << folder;
        const Output output = runInProcess(folder);
        EXPECT_EQ(output.status, 0) << folder;
        EXPECT_EQ(output.err, "") << folder;
        EXPECT_EQ(split(output.out, "\n"), window) << folder;
        const Output binary = runBinary("teams '" + folder + "'");
        EXPECT_EQ(binary.status, 0) << folder;
        EXPECT_EQ(binary.err, "") << folder;
        // The built tool must print just what the call in this process gave, so the tests that use
        // only the call speak for the tool too.
        EXPECT_EQ(binary.out, output.out) << folder;
    }
}

// One filtering serves both: the tool's rows are those the window's box keeps.
TEST_F(TeamsInTheWindow, TheFilterKeepsTheRowsTheWindowsFilterKeeps) {
    writeSettings("[Location]\r\nHome Directory=" + homeDir.path() + "\r\nDAT Directory=" + demo + "\r\n");
    start();
    for (const char* words : {"1985 cedar", "P W", "85", "zzz"}) {
        homeForm().FilterBox.userType(words);
        // The header is expected even when a filter keeps no rows, and the status is 0 then as
        // well.
        std::string window = header() + "\n";
        for (const TeamRow& row : homeForm().TeamList.rows()) {
            window += row.caption;
            for (std::string_view text : row.subItems)
                window += "\t" + std::string(text);
            window += "\n";
        }
        // The words are quoted for the shell, so "1985 cedar" reaches the tool as one argument.
        const Output binary = runBinary("teams --filter '" + std::string(words) + "' '" + demo + "'");
        EXPECT_EQ(binary.status, 0) << words;
        EXPECT_EQ(binary.out, window) << words;
    }
}

TEST(TeamsCommand, TheDefaultOrderIsFilenameAToZWithOnlyAsciiLettersFolded) {
    TempFolder folder;
    for (const char* name : {"b.dat", "A.dat", "_c.dat", "a_.DAT", "Z.dat"})
        writeFile(folder / name, "*X\r\n");
    const Output output = runInProcess(folder.path());
    std::vector<std::string> names;
    for (const std::string& line : split(output.out, "\n"))
        if (!line.empty()) names.push_back(line.substr(0, line.find('\t')));
    // The underscore lies between the capitals and the small letters in ASCII. With letters folded
    // to capitals, "_c.dat" comes after "Z.dat"; folded to small letters, it would come first.
    // "A.dat" goes before "a_.DAT" because the point sorts before the underscore.
    EXPECT_EQ(names, (std::vector<std::string>{"Filename", "A.dat", "a_.DAT", "b.dat", "Z.dat", "_c.dat"}));
}

TEST(TeamsCommand, CsvQuotesAsRfc4180Says) {
    TempFolder folder;
    writeFile(folder / "a,\"b\".dat",
              fileText({titleLine("A", "E", "1927", "Comma, Inc"), playerLine({{2830, "3"}})}));
    const Output output = runInProcess(folder.path(), cli::TeamsFormat::Csv);
    const std::vector<std::string> lines = split(output.out, "\r\n");
    // The header, one team and the empty part after the last line end.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Filename,Year,Lg,Div,ID,AB,H,BA,2B,3B,HR,HRP,TB,SLG,ISO,BB,SO,RBI,SB,CS,SBP,INN,PH,"
                        "P2B,P3B,PHR,PBB,PSO,PBA,WHIP,W,L,S");
    // The name is quoted for its comma and its own quotes are doubled. The ID keeps the blanks
    // that fill it to 13 characters. The row is compared up to the batting average, which is .000
    // for no hits in 3 at-bats.
    EXPECT_EQ(lines[1].substr(0, 47), "\"a,\"\"b\"\".dat\",1927,A,E,\"Comma, Inc   \",3,0,.000");
    EXPECT_EQ(lines[2], "");
}

TEST(TeamsCommand, JsonKeysThePitchingCaptionsWithP) {
    TempFolder folder;
    // The numbers give the first and last column of a field: 2830 is columns 28 to 30, the
    // at-bats, and 3234 columns 32 to 34, the hits. One hit in 4 makes the .250 checked below.
    writeFile(folder / "a.dat",
              fileText({titleLine("A", "E", "1927", "Alphas"), playerLine({{2830, "4"}, {3234, "1"}})}));
    std::string odd = titleLine("A", "E", "1927", "Caf\xe9");
    writeFile(folder / "b.dat", fileText({odd}));
    const Output output = runInProcess(folder.path(), cli::TeamsFormat::Json);
    EXPECT_EQ(output.status, 0);
    // The ordered type keeps the keys as they were written; the plain json type would sort them by
    // name and lose the order compared here.
    const nlohmann::ordered_json list = nlohmann::ordered_json::parse(output.out);
    ASSERT_EQ(list.size(), 2u);
    std::vector<std::string> keys;
    for (const auto& item : list[0].items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "Filename", "Year", "Lg",  "Div", "ID",  "AB",  "H",   "BA",   "2B", "3B",  "HR",
                        "HRP",      "TB",   "SLG", "ISO", "BB",  "SO",  "RBI", "SB",   "CS", "SBP", "INN",
                        "PH",       "P2B",  "P3B", "PHR", "PBB", "PSO", "PBA", "WHIP", "W",  "L",   "S"}));
    EXPECT_EQ(list[0]["Filename"], "a.dat");
    EXPECT_EQ(list[0]["BA"], ".250");
    // The team has no pitchers, and an average over nothing prints as .000.
    EXPECT_EQ(list[0]["PBA"], ".000");
    EXPECT_EQ(list[0]["ID"], "Alphas       ");
    // A byte that is not UTF-8 is replaced, not a failure.
    EXPECT_EQ(list[1]["ID"], "Caf\xef\xbf\xbd         ");
}

TEST(TeamsCommand, MessagesGoToStandardErrorAndTheScanGoesOn) {
    TempFolder folder;
    writeFile(folder / "bad.dat", fileText({titleLine("A", "E", "1927", "Bad"), playerLine({{2830, "x"}})}));
    writeFile(folder / "good.dat", fileText({titleLine("A", "E", "1927", "Good")}));
    const Output output = runInProcess(folder.path());
    EXPECT_EQ(output.status, 0);
    EXPECT_EQ(output.err,
              "Error decoding team:\nFile name:  bad.dat\nin line 1, error code 2830 --Bad          --\n\n"
              "This error could be caused by an improper title\n line in the .dat file.\n");
    // Four parts are the header, both teams and the empty end: the team with the error keeps its
    // row.
    EXPECT_EQ(split(output.out, "\n").size(), 4u);
}

TEST(TeamsCommand, AnEntryThatCannotBeOpenedEndsWithStatus1AndNoListOrMessage) {
    TempFolder folder;
    writeFile(folder / "good.dat", "*X\r\n");
    writeFile(folder / "bad.dat", fileText({titleLine("A", "E", "1927", "Bad"), playerLine({{2830, "x"}})}));
    // A folder with a team file's name is taken for an entry of the list but cannot be opened as a
    // file.
    std::filesystem::create_directory(folder / "x.dat");
    const Output output = runBinary("teams '" + folder.path() + "/'");
    EXPECT_EQ(output.status, 1);
    // The exact text also shows that the error in bad.dat is not told once the listing has failed,
    // and that the slash given after the folder is not doubled.
    EXPECT_EQ(output.err, "Cannot open file " + (folder / "x.dat") + ".\n");
    EXPECT_EQ(output.out, "");

    // A relative folder is named in full, as the window names it.
    const std::filesystem::path path(folder.path());
    // Both forms, the bare name and the one with "./" and a slash at the end, are run from the
    // parent folder and must lead to the same full path.
    for (const std::string& relative : {path.filename().string(), "./" + path.filename().string() + "/"}) {
        const Output fromParent = runBinary("teams '" + relative + "'", path.parent_path().string());
        EXPECT_EQ(fromParent.err, "Cannot open file " + (folder / "x.dat") + ".\n") << relative;
    }
}

TEST(TeamsCommand, TheFolderIsTheCurrentOneByDefaultAndAMissingOneIsAnError) {
    TempFolder folder;
    writeFile(folder / "here.dat", "*X\r\n");
    const Output here = runBinary("teams", folder.path());
    EXPECT_EQ(here.status, 0);
    EXPECT_EQ(split(here.out, "\n").size(), 3u);
    // The second line starts right after the first line feed; nine characters are the file name
    // and its tab.
    EXPECT_EQ(here.out.substr(here.out.find('\n') + 1, 9), "here.dat\t");

    const Output missing = runBinary("teams '" + (folder / "missing") + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "No such folder: " + (folder / "missing") + "\n");
}

TEST(TeamsCommand, AUsageErrorEndsWithStatus2) {
    // In turn: no command, two formats at once, an unknown option, two folders and an unknown
    // command. Standard output must stay empty, so a script reading it never takes an error text
    // for a list.
    for (const char* arguments : {"", "teams --csv --json", "teams --bogus", "teams a b", "nosuchcommand"}) {
        const Output output = runBinary(arguments);
        EXPECT_EQ(output.status, 2) << arguments;
        EXPECT_EQ(output.out, "") << arguments;
        EXPECT_NE(output.err, "") << arguments;
    }
    EXPECT_EQ(runBinary("teams --help").status, 0);
}

} // namespace
} // namespace velmora
