/*
 * Writes settings and team files into the test's own folders, starts the program on them and opens
 * the dialog with a scripted user.
 */
#include "options_fixture.h"

#include <algorithm>

namespace velmora::testing {

std::string OptionsFixture::settingsWith(const std::string& rest) const {
    return "[Location]\r\nHome Directory=" + homeDir.path() + "\r\nDAT Directory=" + datDir.path() + "\r\n" +
           rest;
}

void OptionsFixture::startWith(const std::string& rest) {
    writeSettings(settingsWith(rest));
    start();
}

void OptionsFixture::writeTeam(const std::string& fileName, const std::string& text) {
    writeFile(datDir / fileName, text);
}

void OptionsFixture::writeTeam(const std::string& fileName, const std::vector<int>& startsPerPitcher) {
    writeTeam(fileName, teamFileText(startsPerPitcher));
}

void OptionsFixture::openOptions(const std::function<void(TOptionsForm&)>& user) {
    // Set before the click, which runs the dialog. The callback is copied because the hook stays
    // in the map after this call returns.
    windows.whileModal["OptionsForm"] = [user](TForm& form) {
        if (user) user(static_cast<TOptionsForm&>(form));
    };
    homeForm().SetOptions1.userClick();
}

} // namespace velmora::testing
