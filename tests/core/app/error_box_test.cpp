/*
 * Checks the text an error box shows and that an error inside a guarded action ends in such a box
 * instead of leaving the action. Fakes stand in for the platform and the windows, so the box is
 * only recorded.
 */
#include "app/application.h"
#include "platform/error.h"
#include "fakes/fake_platform.h"
#include "fakes/fake_window_host.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ErrorBox, FullStopIsAddedUnlessTheLastCharacterIsOrSortsBeforeIt) {
    struct Case {
        std::string message;
        std::string shown;
    };
    // The full stop is 0x2E. Blank, '!', ',' and '-' sort before it and are left alone, while '/'
    // (0x2F) gets one. 0xE9 must compare as unsigned, since as a negative char it would sort
    // before.
    const Case cases[] = {
        {"Unable to write to /home/zmp/velmora.ini", "Unable to write to /home/zmp/velmora.ini."},
        {"Cannot open file /dat/A.DAT", "Cannot open file /dat/A.DAT."},
        {"Already ends.", "Already ends."},
        {"Ends in a blank ", "Ends in a blank "},
        {"Ends in a comma,", "Ends in a comma,"},
        {"Ends in a dash-", "Ends in a dash-"},
        {"Ends in a slash/", "Ends in a slash/."},
        {"Ends in a digit 7", "Ends in a digit 7."},
        {"Ends in a bang!", "Ends in a bang!"},
        {"Ends in a high byte \xE9", "Ends in a high byte \xE9."},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(errorBoxText(c.message), c.shown) << c.message;
}

TEST(ErrorBox, GuardedActionShowsTheErrorTitledAndGoesOn) {
    testing::FakePlatform platform;
    testing::FakeWindowHost windows;
    TApplication app(platform, windows);
    bool after = false;
    app.guarded([] { throw Error("Cannot create file /h/GAME1"); });
    app.guarded([&] { after = true; });
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Velmora");
    EXPECT_TRUE(platform.messages[0].error);
    EXPECT_EQ(platform.messages[0].text, "Cannot create file /h/GAME1.");
    EXPECT_TRUE(after);
}

} // namespace
} // namespace velmora
