/*
 * Checks that picking teams in the home form's list has the same effect as picking them in the
 * Options dialog. The main test makes the same choices both ways, each in a freshly started
 * program, and compares the controls, the order of change events, the previewed command line and
 * the messages. The other tests cover a team file added after the lists were filled, and how long
 * a choice from the list outranks the saved options when the dialog is opened again.
 */
#include "options/team_choice.h"

#include "launch/command_preview.h"
#include "options_fixture.h"

#include <gtest/gtest.h>
#include <sstream>

namespace velmora {
namespace {

using Words = std::vector<std::string>;

// Everything the Options dialog holds, control by control.
std::string snapshot(TOptionsForm& form, const ProgramState& state) {
    // Writes the controls as text, so that two runs can be compared after the first program is
    // gone and a mismatch can be read in the failure message. Disabled and hidden are noted only
    // when they apply. A control type without a cast below adds just its name, states and caption.
    std::ostringstream out;
    out << "OptionType=" << state.OptionType.stored() << " page=" << form.CurrentPage()
        << " opened=" << form.opened << '\n';
    for (const Component* c : form.components()) {
        out << c->name() << (c->enabled() ? "" : " disabled") << (c->visible() ? "" : " hidden") << " ["
            << c->caption() << "]";
        if (auto* check = dynamic_cast<const CheckBox*>(c)) out << " checked=" << check->checked();
        if (auto* combo = dynamic_cast<const ComboBox*>(c)) {
            out << " index=" << combo->itemIndex();
            for (const std::string& item : combo->items())
                out << " |" << item;
        }
        if (auto* list = dynamic_cast<const ListBox*>(c))
            for (const std::string& item : list->items())
                out << " |" << item;
        if (auto* spin = dynamic_cast<const SpinEdit*>(c)) out << " value=" << spin->value();
        if (auto* edit = dynamic_cast<const EditBox*>(c)) out << " text=" << edit->text();
        if (auto* upDown = dynamic_cast<const UpDown*>(c)) out << " position=" << upDown->position();
        if (auto* pages = dynamic_cast<const PageControl*>(c)) out << " page=" << pages->activePage();
        out << '\n';
    }
    return out.str();
}

// Writes down every change event of the dialog's controls as it is raised.
void recordEvents(TOptionsForm& form, Words& events) {
    for (Component* c : form.components()) {
        // Replaces the handler with one that notes the name and then calls the old one. Noting
        // first puts an event ahead of those its handler sets off. The new handler keeps a
        // reference to the list, so the list must outlive the last event raised.
        auto wrap = [&events, c](Event& event) {
            event = [&events, c, inner = event] {
                events.push_back(c->name());
                // A control without a handler is still recorded, but calling an empty one would
                // throw.
                if (inner) inner();
            };
        };
        if (auto* check = dynamic_cast<CheckBox*>(c)) wrap(check->OnClick);
        if (auto* combo = dynamic_cast<ComboBox*>(c)) wrap(combo->OnChange);
        if (auto* spin = dynamic_cast<SpinEdit*>(c)) wrap(spin->OnChange);
        if (auto* edit = dynamic_cast<EditBox*>(c)) wrap(edit->OnChange);
    }
}

// What one run of choose leaves behind. The fields are compared separately so that a failure tells
// which aspect differs.
struct Outcome {
    std::string state;
    Words events;
    std::string commandLine;
    Words messages;
    Words errors;
};

class TeamChoice : public testing::OptionsFixture {
protected:
    void SetUp() override {
        // A pitcher with 0 starts is not offered, so this team of three fills a pitcher box with
        // two entries.
        writeTeam("Visitors.dat", std::vector<int>{0, 5, 5});
        writeTeam("HOMERS.DAT", std::vector<int>{5, 0, 3});
        // A pitcher line the pitcher list cannot read: its message is an event too.
        std::string damaged = testing::teamFileText(std::vector<int>{4, 4});
        // Finds the "*Pit" heading, skips to the line after it and overwrites two characters at
        // offset 76. That spoils the first of two pitchers and leaves one to list. The offset
        // depends on the layout teamFileText writes.
        damaged.replace(damaged.find("\r\n", damaged.find("*Pit")) + 2 + 76, 2, "x1");
        writeTeam("Broken.dat", damaged);
    }

    // Leaves out the visiting side, so choosing a visitor must also switch its check on, and an
    // empty Use Visiting Team in the file later proves that nothing was saved.
    std::string settings(const std::string& optionType) const {
        return "[Options]\r\nOption Type=" + optionType +
               "\r\nShow Detailed Error Messages=1\r\n[Team Options]\r\nUse Games=1\r\nNumber Of Games=3\r\n"
               "Use Home Team=1\r\nHome Team=Visitors\r\nHome Pitcher=1\r\n";
    }

    // Returns -1 after reporting the failure; clicking row -1 selects nothing, so the run goes on
    // without a wrong team.
    int row(const std::string& caption) {
        const ShownRows rows = homeForm().TeamList.rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].caption == caption) return static_cast<int>(i);
        ADD_FAILURE() << caption << " is not listed";
        return -1;
    }

    // Starts afresh and makes the choices one way or the other.
    Outcome choose(const std::string& optionType,
                   const std::vector<std::pair<std::string, TeamSide>>& choices, bool fromList) {
        program.reset();
        platform.messages.clear();
        startWith(settings(optionType));
        Outcome outcome;
        // Attached after the start, so the events of starting up are not recorded.
        recordEvents(optionsForm(), outcome.events);
        if (fromList) {
            for (const auto& [file, side] : choices) {
                homeForm().TeamList.userClick(row(file));
                (side == TeamSide::Home ? homeForm().UseasHomeTeam1 : homeForm().UseasVisitingTeam1)
                    .userClick();
            }
        } else {
            // Clicks the same rows as the other way does, so that selecting them cannot account
            // for a difference in the outcome.
            for (const auto& choice : choices)
                homeForm().TeamList.userClick(row(choice.first));
            openOptions([&](TOptionsForm& f) {
                for (const auto& [file, side] : choices) {
                    // Acts only when needed: a superfluous selection could add an event, and
                    // clicking a checked box would uncheck it.
                    if (f.OptionTypeBox.text() != "Team Options") f.OptionTypeBox.userSelect(0);
                    CheckBox& use = side == TeamSide::Home ? f.UseHomeCheck : f.UseVisitorCheck;
                    ComboBox& box = side == TeamSide::Home ? f.HomeTeamBox : f.VisitingTeamBox;
                    if (!use.checked()) use.userClick();
                    const std::string name = TeamBoxName(file);
                    const auto found = std::find(box.items().begin(), box.items().end(), name);
                    // A failed assertion leaves only this lambda, so the rest of choose still
                    // runs.
                    ASSERT_NE(found, box.items().end()) << name;
                    box.userSelect(static_cast<int>(found - box.items().begin()));
                }
                f.CancelButton.userClick();
            });
        }
        outcome.state = snapshot(optionsForm(), state());
        outcome.commandLine = previewCommandLine(state(), optionsForm(), platform);
        outcome.messages = platform.messageTexts();
        outcome.errors = platform.errorTexts();
        return outcome;
    }
};

TEST_F(TeamChoice, FromTheListIsTheSameAsInTheDialog) {
    struct Case {
        const char* what;
        std::string optionType;
        std::vector<std::pair<std::string, TeamSide>> choices;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"a visiting team beside the saved home team",
         "Team",
         {{"HOMERS.DAT", TeamSide::Visiting}},
         " /v:HOMERS /h:Visitors /n:3"},
        {"both teams, the same team twice",
         "Team",
         {{"Visitors.dat", TeamSide::Visiting},
          {"Broken.dat", TeamSide::Home},
          {"Broken.dat", TeamSide::Home}},
         " /v:Visitors /h:Broken /n:3"},
        {"from a schedule set-up",
         "Sch",
         {{"Broken.dat", TeamSide::Visiting}},
         " /v:Broken /h:Visitors /n:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome dialog = choose(c.optionType, c.choices, false);
        const Outcome list = choose(c.optionType, c.choices, true);
        EXPECT_EQ(list.state, dialog.state);
        EXPECT_EQ(list.events, dialog.events);
        EXPECT_EQ(list.commandLine, dialog.commandLine);
        // Two equal outcomes could be equally wrong, so the line is also checked for the expected
        // teams.
        EXPECT_NE(list.commandLine.find(c.expected), std::string::npos) << list.commandLine;
        EXPECT_EQ(list.messages, dialog.messages);
        EXPECT_EQ(list.errors, dialog.errors);
        // Nothing is saved by either.
        EXPECT_EQ(readSetting("Team Options", "Use Visiting Team"), "");
    }
    // The damaged team's pitcher line was told, once for each reading.
    const Outcome list = choose("Team", cases[1].choices, true);
    EXPECT_EQ(list.messages.size(), 2u);
    EXPECT_EQ(optionsForm().HomePitcherBox.items().size(), 1u);
    EXPECT_EQ(optionsForm().VisitingPitcherBox.items().size(), 2u);
}

TEST_F(TeamChoice, ATeamAddedSinceTheDialogWasFilledIsFoundAndTheOtherChoiceKept) {
    startWith(settings("Team"));
    homeForm().TeamList.userClick(row("Visitors.dat"));
    homeForm().UseasVisitingTeam1.userClick();
    const Words homePitchers = optionsForm().HomePitcherBox.items();
    ASSERT_FALSE(homePitchers.empty());
    // Written after the first choice, so the dialog's lists cannot hold it yet. The second choice
    // has to find it without losing the visiting team.
    writeTeam("Newbies.dat", std::vector<int>{2});
    homeForm().RefreshButton.userClick();
    homeForm().TeamList.userClick(row("Newbies.dat"));
    homeForm().UseasHomeTeam1.userClick();
    TOptionsForm& o = optionsForm();
    EXPECT_EQ(o.VisitingTeamBox.text(), "Visitors");
    EXPECT_EQ(o.HomeTeamBox.text(), "Newbies");
    EXPECT_EQ(o.HomePitcherBox.items().size(), 1u);
    EXPECT_NE(previewCommandLine(state(), o, platform).find(" /v:Visitors /h:Newbies"), std::string::npos);

    // With no row selected the items do nothing.
    homeForm().TeamList.userClick(-1);
    homeForm().UseasVisitingTeam1.userClick();
    EXPECT_EQ(o.VisitingTeamBox.text(), "Visitors");
    EXPECT_TRUE(platform.messages.empty());
}

// The teams chosen from the list are the dialog's when it next opens, whatever
// was saved; a reset or a restore of the options in between is the later word.
// They are chosen again once: the opening after that starts from the saved options.
TEST_F(TeamChoice, TheNextOpeningShowsTheTeamsChosenFromTheList) {
    const std::string savedTeams = "[Options]\r\nOption Type=Team\r\nSave All Options=1\r\n[Team Options]\r\n"
                                   "Use Visiting Team=1\r\nVisiting Team=Visitors\r\nUse Home Team=1\r\n"
                                   "Home Team=visitors\r\n";
    const std::string chosen = " /v:HOMERS /h:Broken";
    const std::string saved = " /v:Visitors /h:Visitors";
    struct Case {
        const char* what;
        std::string settings;
        std::function<void(THomeForm&)> between;
        std::string opened;
    };
    const std::vector<Case> cases{
        {"no team saved", "[Options]\r\nOption Type=Team\r\n", nullptr, chosen},
        {"other teams saved for continuous use", savedTeams, nullptr, chosen},
        {"a schedule set-up saved", "[Options]\r\nOption Type=Sch\r\n", nullptr, chosen},
        {"Reset Options in between", savedTeams, [](THomeForm& home) { home.ResetOptions1.userClick(); },
         saved},
        {"Restore Velmora.ini in between", savedTeams,
         [](THomeForm& home) { home.RestoreVelmoraini1.userClick(); }, saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program.reset();
        // The line an opening shows when nothing was chosen from the list.
        startWith(c.settings);
        // Records the line the saved options alone lead to; the second opening at the end of the
        // round must come back to it.
        openOptions([](TOptionsForm& f) { f.CancelButton.userClick(); });
        const std::string fromSaved = previewCommandLine(state(), optionsForm(), platform);

        program.reset();
        startWith(c.settings);
        for (const auto& [file, side] : {std::pair{"HOMERS.DAT", &THomeForm::UseasVisitingTeam1},
                                         std::pair{"Broken.dat", &THomeForm::UseasHomeTeam1}}) {
            homeForm().TeamList.userClick(row(file));
            (homeForm().*side).userClick();
        }
        if (c.between) c.between(homeForm());
        std::string shown;
        openOptions([&](TOptionsForm& f) {
            shown = f.VisitingTeamBox.text() + " " + f.HomeTeamBox.text();
            f.CancelButton.userClick();
        });
        const std::string line = previewCommandLine(state(), optionsForm(), platform);
        // The added " /" makes the home team's name match to its end and not just as a prefix.
        EXPECT_NE(line.find(c.opened + " /"), std::string::npos) << line;
        EXPECT_EQ(shown, c.opened == chosen ? "HOMERS Broken" : "Visitors Visitors");
        // Each team's roster is read for it, as a choice in the dialog reads it.
        EXPECT_EQ(optionsForm().HomePitcherBox.items().size(), c.opened == chosen ? 1u : 2u);
        openOptions([](TOptionsForm& f) { f.CancelButton.userClick(); });
        EXPECT_EQ(previewCommandLine(state(), optionsForm(), platform), fromSaved);
    }
}

} // namespace
} // namespace velmora
