#pragma once

#include "support/core_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::testing {

// One lineup or pitching line of a team data file, with the fields the dialog reads.
struct BatterFields {
    std::string name;
    int ab = 400;
    int h = 100;
};
struct PitcherFields {
    std::string name;
    int gs = 10;
};

// The text of a team data file: its title line, the nine lineup lines, the
// pitchers, a bench of one and the end line.
std::string teamFileText(const std::vector<BatterFields>& lineup, const std::vector<PitcherFields>& staff);
// A team of nine batters named B1..B9 and the given pitchers P1.. with these GS values.
std::string teamFileText(const std::vector<int>& startsPerPitcher);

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
