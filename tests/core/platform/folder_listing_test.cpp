// The listing's order on names that share long beginnings, where a sort by
// their first bytes alone decides nothing.
#include "platform/folder_listing.h"

#include "support/files.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace velmora {
namespace {

TEST(FolderListing, NamesSharingTheirFirstBytesAreListedInTheListingsOrder) {
    testing::TempFolder folder;
    std::vector<std::string> names;
    // Runs of many alike in their first 8, 16 and 24 bytes, names alike but
    // for letter case (ordered by their bytes), one a beginning of another,
    // bytes past ASCII and the letters' neighbours ('_' lies between the upper
    // and lower case letters).
    for (int i = 0; i < 150; ++i) {
        names.push_back("season19" + std::to_string(85 + i % 7) + "team" + std::to_string(i) + ".dat");
        names.push_back("leaguewide-allstars-" + std::to_string(i % 3) + "-" + std::to_string(i) + ".dat");
    }
    for (const char* name : {"SEASON1985team1.dat", "Season1985Team1.dat", "season1985team1.DAT", "season.dat",
                             "season1985team1x.dat", "season1985team_1.dat", "season1985team\xe9.dat",
                             "season1985teamZ.dat", "season1985team[.dat", "a.dat", "A.dat"})
        names.emplace_back(name);
    std::shuffle(names.begin(), names.end(), std::mt19937(3));
    for (const std::string& name : names)
        testing::writeFile(folder / name, "*X\r\n");

    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) { return listsBefore(a, b); });
    std::vector<std::string> listed;
    for (const FolderEntry& entry : listFolderByExtension(folder.path(), ".dat"))
        listed.push_back(entry.name);
    EXPECT_EQ(listed, expected);
}

} // namespace
} // namespace velmora
