#pragma once

#include "support/core_fixture.h"
#include "support/team_file_text.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::testing {

// A program whose settings file names the Home Directory and a DAT Directory of
// its own, with the Options dialog at hand.
class OptionsFixture : public CoreFixture {
  protected:
    // The Location section naming both folders, followed by the given text.
    std::string settingsWith(const std::string& rest = "") const;
    // Writes settingsWith(rest) and starts the program.
    void startWith(const std::string& rest = "");

    void writeTeam(const std::string& fileName, const std::string& text);
    void writeTeam(const std::string& fileName, const std::vector<int>& startsPerPitcher);

    // "Set Options", with what the user does while the dialog is open.
    void openOptions(const std::function<void(TOptionsForm&)>& user = {});

    TOptionsForm& f() { return optionsForm(); }
    THomeForm& home() { return homeForm(); }

    TempFolder datDir;
};

} // namespace velmora::testing
