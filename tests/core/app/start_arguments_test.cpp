/*
 * Checks how a list of command-line words becomes an action and a folder. Both results are
 * compared for each case, and the words are printed when one differs.
 */
#include "app/start_arguments.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Action = StartArguments::Action;

TEST(StartArguments, OurWordsAreTakenAndQtsLeftToQt) {
    struct Case {
        std::vector<std::string> words;
        Action action;
        std::string folder;
    };
    // "-style" uses up the next word as its value, so {"-style", "zmp"} leaves no folder.
    // "-platform=xcb" carries its value inside, so there "zmp" is the folder.
    const Case cases[] = {
        {{}, Action::Start, ""},
        {{"/home/me/zmp"}, Action::Start, "/home/me/zmp"},
        {{"-platform", "offscreen", "zmp"}, Action::Start, "zmp"},
        {{"--style", "Fusion", "-reverse", "zmp"}, Action::Start, "zmp"},
        {{"-platform=xcb", "zmp"}, Action::Start, "zmp"},
        {{"-style", "zmp"}, Action::Start, ""},
        {{"zmp", "--help"}, Action::Help, ""},
        {{"-h"}, Action::Help, ""},
        {{"--version"}, Action::Version, ""},
        {{"one", "two"}, Action::UsageError, ""},
    };
    for (const Case& c : cases) {
        const StartArguments parsed = parseStartArguments(c.words);
        EXPECT_EQ(parsed.action, c.action) << ::testing::PrintToString(c.words);
        EXPECT_EQ(parsed.folder, c.folder) << ::testing::PrintToString(c.words);
    }
}

} // namespace
} // namespace velmora
