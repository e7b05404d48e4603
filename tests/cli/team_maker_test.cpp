/*
 * Checks the generator of made-up teams: the same seed gives the same bytes, the text keeps the
 * fixed columns that the team reader expects, and file names do not repeat. The last test ties the
 * generator to the folder data/demo, whose team files must equal its default output byte for byte.
 * A change to what the generator writes therefore needs those files made anew.
 */
#include "team_maker.h"

#include "platform/text_file.h"
#include "support/files.h"
#include "teams/team_file.h"
#include "teams/team_data_files.h"
#include "teams/team_data_scan.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace velmora {
namespace {

int gamesStarted(std::string_view line) {
    // A field may be padded with blanks: " 5" becomes "05" and gives 5, and two blanks give 0,
    // where stoi alone would throw.
    std::string field(columnField(line, 77, 78));
    for (char& c : field)
        if (c == ' ') c = '0';
    return std::stoi(field);
}

TEST(TeamMaker, TheSameSeedMakesTheSameTeamsAndAnotherSeedOthers) {
    const std::vector<maker::MadeTeam> a = maker::makeTeams({});
    const std::vector<maker::MadeTeam> b = maker::makeTeams({});
    const std::vector<maker::MadeTeam> c = maker::makeTeams({.seed = 2});
    ASSERT_EQ(a.size(), 24u);
    ASSERT_EQ(c.size(), 24u);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].fileName, b[i].fileName);
        EXPECT_EQ(a[i].text, b[i].text);
        // The seed alters what is in a team, not the name of its file.
        EXPECT_EQ(a[i].fileName, c[i].fileName);
        EXPECT_NE(a[i].text, c[i].text);
    }
}

TEST(TeamMaker, TeamsHaveTheFixedColumnLayout) {
    std::set<std::string> names;
    std::set<std::string> leagues;
    std::set<std::string> years;
    for (const maker::MadeTeam& team : maker::makeTeams({})) {
        SCOPED_TRACE(team.fileName);
        names.insert(team.fileName);
        const TextLines lines = TextLines::fromText(team.text);
        ASSERT_GE(lines[0].size(), TitleLineMinLength);
        EXPECT_EQ(lines[0][0], '*');
        leagues.insert(std::string(columnField(lines[0], 2, 2)));
        years.insert(std::string(columnField(lines[0], 11, 14)));
        for (size_t t = 1; t <= 9; ++t)
            EXPECT_GE(lines[t].size(), SummedLineMinLength);
        EXPECT_TRUE(lines[10].starts_with("*Pitchers"));
        EXPECT_GE(lines[10].size(), SummedLineMinLength);
        size_t t = 11;
        int starters = 0;
        for (; !lines[t].starts_with("*Bench"); ++t) {
            ASSERT_LT(t, lines.size());
            EXPECT_GE(lines[t].size(), 78u);
            starters += gamesStarted(lines[t]) > 0;
        }
        EXPECT_GE(t - 11, 10u);
        EXPECT_LE(t - 11, 12u);
        EXPECT_EQ(starters, 5);
        EXPECT_GE(lines[t].size(), SummedLineMinLength);
        // More than two lines from "*Bench" on means at least one bench player between it and the
        // closing "###".
        EXPECT_GT(lines.size() - t, 2u);
        EXPECT_EQ(lines[lines.size() - 1], "###");
        EXPECT_EQ(team.text.find('\n'), team.text.find('\r') + 1);
    }
    EXPECT_EQ(names.size(), 24u);
    EXPECT_EQ(leagues, (std::set<std::string>{"C", "P"}));
    EXPECT_EQ(years, (std::set<std::string>{"1985", "1986", "1987"}));
}

TEST(TeamMaker, ManyTeamsKeepTheirNamesApart) {
    std::set<std::string> names;
    // The set drops repeats, so its size reaches 2000 only if no two teams share a name.
    for (const maker::MadeTeam& team : maker::makeTeams({.count = 2000, .leagueSize = 1}))
        names.insert(team.fileName);
    EXPECT_EQ(names.size(), 2000u);
}

TEST(TeamMaker, TheDemoFolderIsTheGeneratorsOutputAndReadsWithoutAMessage) {
    const std::string demo = VELMORA_SOURCE_DIR "/data/demo";
    std::vector<std::string> messages;
    TeamScanEvents events;
    // The scan reports through this callback, so a fault in any demo file would leave a message
    // here.
    events.messageShown = [&](const std::string& m) { messages.push_back(m); };
    EXPECT_EQ(countTeamDataFiles(demo), 24);
    EXPECT_EQ(scanTeamDataFiles(demo, events), 24);
    EXPECT_TRUE(messages.empty());
    for (const maker::MadeTeam& team : maker::makeTeams({}))
        EXPECT_EQ(testing::readFile(demo + "/" + team.fileName), team.text) << team.fileName;
    int schedules = 0;
    int series = 0;
    for (const auto& entry : std::filesystem::directory_iterator(demo)) {
        schedules += entry.path().extension() == ".sch";
        series += entry.path().extension() == ".ser";
    }
    EXPECT_EQ(schedules, 2);
    EXPECT_EQ(series, 2);
}

} // namespace
} // namespace velmora
