#include "settings/program_state.h"

#include "support/files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The command-line tool settles start-up with its writes held: the file stays
// as it was, and what start-up would have stored reads back.
TEST(ProgramStateHeldSettings, ReachNoFileAndReadBackUntilARealWriteOfTheirKey) {
    testing::TempFolder home;
    const std::string before = "[Location]\r\nHome Directory=/elsewhere\r\n[Options]\r\nSort By=4\r\n";
    testing::writeFile(home / "velmora.ini", before);
    ProgramState state;
    state.HomeDirectory = home.path();

    state.holdSetting("Location", "Home Directory", home.path());
    state.holdSetting("options", "sort by", "7");
    EXPECT_EQ(testing::readFile(home / "velmora.ini"), before);
    EXPECT_EQ(state.ReadSettingString("LOCATION", "home directory", ""), home.path());
    EXPECT_EQ(state.ReadSettingInteger("Options", "Sort By", 0), 7);

    EXPECT_EQ(state.ReadSettingInteger("Options", "Sort By", 0), 7);
    state.WriteSettingInteger("Options", "Sort By", 2);
    EXPECT_EQ(state.ReadSettingInteger("Options", "Sort By", 0), 2);
    EXPECT_NE(testing::readFile(home / "velmora.ini").find("Sort By=2"), std::string::npos);
    EXPECT_EQ(state.ReadSettingString("Location", "Home Directory", ""), home.path());
}

} // namespace
} // namespace velmora
