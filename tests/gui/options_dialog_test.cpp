/*
 * Drives the options dialog through its real widgets with clicks and key presses, and checks what
 * they show against the form, the command line and the settings file. Each test hands its settings
 * text to start and then opens the dialog. That call returns only once the dialog is closed, so
 * the person's part is queued on a timer beforehand and runs inside the dialog's event loop. The
 * second fixture builds on the first: it writes team files, shows the main window and follows
 * teams from its list into the dialog and back to the status line.
 */
#include "gui_fixture.h"
#include "support/team_file_text.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// Opens the dialog without showing the main window first. A test calls startWith once, then does
// its clicking inside whileOpen, where the dialog's window can be looked up.
class OptionsDialogWidgets : public testing::GuiFixture<> {
protected:
    // Uses one folder as both home and DAT directory. The option type goes into the settings as
    // given, so a test can also pass a text the program does not know.
    void startWith(const std::string& optionType) {
        start("[Location]\r\nHome Directory=" + home.path() + "\r\nDAT Directory=" + home.path() +
              "\r\n[Options]\r\nOption Type=" + optionType + "\r\n");
    }

    // Opens the dialog with "Set Options" and runs the person's part while it is open.
    void whileOpen(const std::function<void(QWidget&)>& person) {
        bool ran = false;
        // Queued before the click because userClick does not return while the dialog is open. A
        // zero timer fires as soon as an event loop turns, and here that is the dialog's own.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = windows.windowOf(*program->OptionsForm);
            person(*dialog);
            ran = true;
            // A person's part that leaves the dialog open would keep userClick from ever
            // returning. One that pressed Done has closed it already, hence the check.
            if (program->OptionsForm->visible()) program->OptionsForm->Close();
        });
        program->HomeForm->SetOptions1.userClick();
        // Without this, a dialog that never opened would skip every check in the person's part and
        // the test would pass.
        EXPECT_TRUE(ran);
    }

    // Searches the whole tree below the dialog by object name, so widgets on pages not in front
    // are found too. A missing one is reported but null is still returned, since a fatal assertion
    // cannot be used in a function that returns a value.
    template <class W> static W* find(QWidget& dialog, const char* name) {
        W* widget = dialog.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The page shown, 1 to 6 as its name "TabSheetN" says, with the enabled state
    // of Back and Next.
    static std::tuple<int, bool, bool> place(QWidget& dialog) {
        auto* pages = find<QStackedWidget>(dialog, "PageControl1");
        const QString shown = pages->currentWidget()->objectName();
        // Ties the name to the position: index 3 must be "TabSheet4", which the next statement
        // turns into page 4.
        EXPECT_EQ(shown, QString("TabSheet%1").arg(pages->currentIndex() + 1).toStdString().c_str());
        return {shown.mid(QString("TabSheet").size()).toInt(),
                find<QPushButton>(dialog, "PreviousButton")->isEnabled(),
                find<QPushButton>(dialog, "NextButton")->isEnabled()};
    }

    // A click on a check box's box, where a person clicks.
    static void toggle(QCheckBox* box) {
        // Half the height on both axes lands on the box at the left end: a widget 20 high is
        // clicked at (10, 10). The default, the widget's centre, could fall beside the box and its
        // text when the widget is wide.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    }

    static void click(QWidget& dialog, const char* name) {
        QTest::mouseClick(find<QAbstractButton>(dialog, name), Qt::LeftButton);
    }
};

TEST_F(OptionsDialogWidgets, TeamOptionsPathPagesForwardAndBack) {
    startWith("Team");
    whileOpen([&](QWidget& dialog) {
        EXPECT_EQ(find<QComboBox>(dialog, "OptionTypeBox")->currentText(), "Team Options");
        EXPECT_EQ(place(dialog), std::make_tuple(1, false, true));
        EXPECT_TRUE(find<QPushButton>(dialog, "DoneButton")->isEnabled());
        // The team path runs 1, 2, 4, 5, 6 and passes over page 3, which belongs to the schedule
        // path. Next goes off on the last page.
        const std::vector<std::tuple<int, bool, bool>> forward{
            {2, true, true}, {4, true, true}, {5, true, true}, {6, true, false}};
        for (const auto& expected : forward) {
            click(dialog, "NextButton");
            EXPECT_EQ(place(dialog), expected);
        }
        const std::vector<std::tuple<int, bool, bool>> back{
            {5, true, true}, {4, true, true}, {2, true, true}, {1, false, true}};
        for (const auto& expected : back) {
            click(dialog, "PreviousButton");
            EXPECT_EQ(place(dialog), expected);
        }
    });
}

TEST_F(OptionsDialogWidgets, ChoosingScheduleOptionsTakesTheOtherPath) {
    // A type that is not recognised selects nothing, and until one is chosen Cancel is the only
    // one of these buttons that works.
    startWith("nothing known");
    whileOpen([&](QWidget& dialog) {
        auto* type = find<QComboBox>(dialog, "OptionTypeBox");
        EXPECT_EQ(type->currentIndex(), -1);
        for (const char* name : {"PreviousButton", "NextButton", "DoneButton", "ClearButton"})
            EXPECT_FALSE(find<QPushButton>(dialog, name)->isEnabled()) << name;
        EXPECT_TRUE(find<QPushButton>(dialog, "CancelButton")->isEnabled());
        type->setCurrentIndex(1);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // test sends it itself.
        emit type->activated(1);
        EXPECT_EQ(program->app.state().OptionType.stored(), "Sch");
        click(dialog, "NextButton");
        // Next goes from page 1 straight to page 3, and Back must return to 1, not to the skipped
        // page 2.
        EXPECT_EQ(place(dialog), std::make_tuple(3, true, true));
        click(dialog, "PreviousButton");
        EXPECT_EQ(place(dialog), std::make_tuple(1, false, true));
    });
}

TEST_F(OptionsDialogWidgets, ARulesEffectShowsInTheWidgets) {
    startWith("Team");
    whileOpen([&](QWidget& dialog) {
        click(dialog, "NextButton");
        auto* games = find<QSpinBox>(dialog, "GamesBox");
        auto* useGames = find<QCheckBox>(dialog, "UseGamesCheck");
        // "Use Games" is not stored, so it loads as off.
        EXPECT_FALSE(useGames->isChecked());
        EXPECT_FALSE(games->isEnabled());
        toggle(useGames);
        EXPECT_TRUE(games->isEnabled());
        games->setFocus();
        // Selects the digits already in the box, so that the typed 5 replaces them instead of
        // being added to them.
        QTest::keyClick(games, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(games, "5");
        // Read from the form, not the widget: the typed number has to arrive there while the box
        // still has the focus.
        EXPECT_EQ(program->OptionsForm->GamesBox.value(), 5);
        EXPECT_TRUE(find<QSpinBox>(dialog, "VisitingRotationBox")->isEnabled());
        EXPECT_TRUE(find<QWidget>(dialog, "UseVisitingSpotStarters")->isEnabled());
        // Unchecking "Games" puts the games back to 1, which runs the one-game rule.
        toggle(useGames);
        EXPECT_EQ(games->value(), 1);
        EXPECT_FALSE(games->isEnabled());
        EXPECT_FALSE(find<QSpinBox>(dialog, "VisitingRotationBox")->isEnabled());
        EXPECT_FALSE(find<QWidget>(dialog, "UseVisitingSpotStarters")->isEnabled());
        EXPECT_EQ(find<QLabel>(dialog, "VisitingAutoManageLabel")->text(), "N");
        // The DH trio: checking "Never" leaves only it checked.
        program->OptionsForm->PageControl1.setActivePage(2);
        auto* never = find<QCheckBox>(dialog, "UseNeverDHCheck");
        toggle(never);
        EXPECT_TRUE(never->isChecked());
        EXPECT_FALSE(find<QCheckBox>(dialog, "UseHomeDHCheck")->isChecked());
        EXPECT_FALSE(find<QCheckBox>(dialog, "UseAwayDHCheck")->isChecked());
    });
}

TEST_F(OptionsDialogWidgets, DoneClosesTheDialogAndSavesWhenAsked) {
    startWith("Team");
    whileOpen([&](QWidget& dialog) {
        // Four steps along the team path lead from page 1 to page 6: 2, 4, 5, 6.
        for (int i = 0; i < 4; ++i)
            click(dialog, "NextButton");
        EXPECT_EQ(std::get<0>(place(dialog)), 6);
        auto* save = find<QCheckBox>(dialog, "SaveOptionsCheck");
        // Clicks only when the box is off, because a click on a checked box would turn saving off.
        if (!save->isChecked()) toggle(save);
        EXPECT_FALSE(find<QCheckBox>(dialog, "ClearAllOptionsCheck")->isChecked());
        click(dialog, "DoneButton");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(program->OptionsForm->visible());
    // Read after whileOpen has returned, when the dialog is closed. The text is matched anywhere
    // in the file, whatever its section.
    EXPECT_EQ(testing::readFile(home / "velmora.ini").find("Save All Options=1") != std::string::npos, true);
}

TEST_F(OptionsDialogWidgets, ThePreviewFollowsEveryChangeAndCopies) {
    startWith("Team");
    whileOpen([&](QWidget& dialog) {
        auto* preview = find<QLineEdit>(dialog, "CommandPreviewBox");
        // Lets queued events run, so that an update waiting for the next turn of the loop is in
        // the preview before it is read.
        QApplication::processEvents();
        EXPECT_TRUE(preview->isReadOnly());
        EXPECT_TRUE(preview->text().contains(" /dh:n /s:n")) << preview->text().toStdString();
        click(dialog, "NextButton");
        toggle(find<QCheckBox>(dialog, "UseDHCheck"));
        QApplication::processEvents();
        EXPECT_TRUE(preview->text().contains(" /dh:y /s:n")) << preview->text().toStdString();
        click(dialog, "CopyCommandButton");
        EXPECT_EQ(QApplication::clipboard()->text(), preview->text());
    });
}

// The main window shown and active, its list of the teams given, sorted by name.
class TeamsFromTheList : public OptionsDialogWidgets {
protected:
    // The settings are added after the [Location] lines, so they must begin with a section header
    // of their own. The team files are written before the program starts, so they are in the
    // folder when the list is filled.
    void startWithTeams(const std::vector<std::string>& files, const std::string& settings) {
        for (const std::string& file : files)
            testing::writeFile(home / file, testing::teamFileText(std::vector<int>{5, 3}));
        start("[Location]\r\nHome Directory=" + home.path() + "\r\nDAT Directory=" + home.path() + "\r\n" +
              settings);
        program->HomeForm->Show();
        window = dynamic_cast<gui::MainWindow*>(windows.windowOf(*program->HomeForm));
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        // Shortcuts such as Ctrl+F10 and Ctrl+R reach their menu items only while the window is
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Picks a row with the mouse and presses the key of a side on it.
    void pick(int row, Qt::Key side) {
        QTableView* list = window->teamList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
        QTest::keyClick(list, side);
    }

    // The command line in the main window's status bar.
    QString statusLine() {
        QApplication::processEvents();
        return window->findChild<QLabel*>("CommandLineStatus")->text();
    }

    // Ctrl+F10, as a person opens the dialog, with what they do while it is open.
    void whileOpenFromTheKeyboard(const std::function<void(QWidget&)>& person) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = windows.windowOf(*program->OptionsForm);
            // Brings the warning and the preview up to date before the person looks at them.
            QApplication::processEvents();
            person(*dialog);
            ran = true;
            // Leaves by Cancel, as a person would, where whileOpen closes the form directly.
            if (program->OptionsForm->visible()) click(*dialog, "CancelButton");
        });
        QTest::keyClick(window, Qt::Key_F10, Qt::ControlModifier);
        EXPECT_TRUE(ran);
    }

    // Null until startWithTeams has run; pick, statusLine and whileOpenFromTheKeyboard all need it
    // set.
    gui::MainWindow* window = nullptr;
};

TEST_F(TeamsFromTheList, VAndHOnTheListAreTheTeamsTheDialogOpensWith) {
    startWithTeams({"85cedarh.dat", "86ashgro.dat"}, "[Options]\r\nOption Type=Team\r\n");
    // Sorted by name, row 1 is 86ashgro and row 0 is 85cedarh, so V makes the first the visitor
    // and H the second the home team.
    pick(1, Qt::Key_V);
    pick(0, Qt::Key_H);
    EXPECT_TRUE(statusLine().contains(" /v:86ashgro /h:85cedarh ")) << statusLine().toStdString();
    whileOpenFromTheKeyboard([&](QWidget& dialog) {
        EXPECT_EQ(find<QComboBox>(dialog, "VisitingTeamBox")->currentText(), "86ashgro");
        EXPECT_EQ(find<QComboBox>(dialog, "HomeTeamBox")->currentText(), "85cedarh");
        EXPECT_TRUE(find<QCheckBox>(dialog, "UseVisitorCheck")->isChecked());
        EXPECT_EQ(find<QComboBox>(dialog, "HomePitcherBox")->count(), 2);
    });
    // Cancelling the dialog must not undo the teams picked in the list.
    EXPECT_TRUE(statusLine().contains(" /v:86ashgro /h:85cedarh ")) << statusLine().toStdString();
}

// A run with the Use checks on and no team: the status bar's line says so
// before the run, its message after it, behind how the run ended, and the
// dialog under its command line.
TEST_F(TeamsFromTheList, ACheckedSideWithoutATeamIsToldBeforeAndAfterTheRun) {
    // Every run is answered at once with Ended, which is why the messages below give a time of
    // 0:00.
    platform.onRun = [](const testing::FakePlatform::Run&) {
        return RunResult{RunResult::Outcome::Ended, 0};
    };
    // "Clear All After Run" makes the first run empty both teams, which sets up the second run
    // without any further clicks.
    startWithTeams({"85cedarh.dat", "86ashgro.dat"},
                   "[Options]\r\nOption Type=Team\r\nClear All After Run=1\r\nTerminal=none\r\n"
                   "[ZMPVersions]\r\nLast Used=0\r\nSlot1File=/bin/true\r\n");
    auto* message = window->findChild<QLabel*>("StatusBar1");
    pick(1, Qt::Key_V);
    pick(0, Qt::Key_H);
    EXPECT_TRUE(statusLine().startsWith("ZMP command line: ")) << statusLine().toStdString();
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(platform.runs.size(), 1u);
    // Both teams were chosen when this run began, so its message carries no warning, although the
    // clearing has already emptied them.
    EXPECT_EQ(message->text(), "ZMP finished after 0:00");
    // Cleared after the run: both Use checks on, no team.
    const QString unchosen = "Visiting team not chosen; Home team not chosen";
    EXPECT_TRUE(statusLine().startsWith(unchosen + ". ZMP command line: ")) << statusLine().toStdString();
    EXPECT_TRUE(statusLine().contains(" /v: /h: /n:1 ")) << statusLine().toStdString();
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    // The missing teams are told but do not stop the run: a second one is recorded.
    ASSERT_EQ(platform.runs.size(), 2u);
    EXPECT_EQ(message->text(), "ZMP finished after 0:00. " + unchosen);
    whileOpenFromTheKeyboard([&](QWidget& dialog) {
        auto* warning = find<QLabel>(dialog, "CommandWarningLabel");
        ASSERT_NE(warning, nullptr);
        EXPECT_TRUE(warning->isVisible());
        EXPECT_EQ(warning->text(), unchosen);
        // Choosing the teams takes the words back.
        click(dialog, "NextButton");
        for (const char* box : {"VisitingTeamBox", "HomeTeamBox"}) {
            auto* teams = find<QComboBox>(dialog, box);
            teams->setFocus();
            // With nothing selected, Down moves to the first entry. Both boxes list 85cedarh
            // first, so both sides end up with that team in the command line.
            QTest::keyClick(teams, Qt::Key_Down);
        }
        QApplication::processEvents();
        EXPECT_FALSE(warning->isVisible());
        EXPECT_TRUE(
            find<QLineEdit>(dialog, "CommandPreviewBox")->text().contains(" /v:85cedarh /h:85cedarh "));
    });
}

// A team saved for a side but gone from the folder is named where the line is shown.
TEST_F(TeamsFromTheList, ASavedTeamGoneFromTheFolderIsNamed) {
    startWithTeams({"86ashgro.dat"},
                   "[Options]\r\nOption Type=Team\r\n[Team Options]\r\nUse Visiting Team=1\r\n"
                   "Visiting Team=85cedarh\r\n");
    const QString gone = "Visiting team 85cedarh is not in the team folder";
    whileOpenFromTheKeyboard([&](QWidget& dialog) {
        auto* warning = find<QLabel>(dialog, "CommandWarningLabel");
        ASSERT_NE(warning, nullptr);
        EXPECT_TRUE(warning->isVisible());
        EXPECT_EQ(warning->text(), gone);
        // The missing team's name is kept out of the command: /v: stays empty, and as no home team
        // is set, /dh follows it directly.
        EXPECT_TRUE(find<QLineEdit>(dialog, "CommandPreviewBox")->text().contains(" /v: /dh:n"));
    });
    EXPECT_TRUE(statusLine().startsWith(gone + ". ZMP command line: ")) << statusLine().toStdString();
}

} // namespace
} // namespace velmora
