/*
 * Sends real key and mouse events to the main window and its dialogs, then compares what the Qt
 * widgets show with what the forms hold. Tests begin with startWithTeams, which starts the
 * program, fills the team list and sets the window pointer that the helpers and later steps read.
 * The modal dialogs are driven from a zero-delay timer set before the click that opens them,
 * because that click does not return until the dialog closes. The timer's part therefore has to
 * close the dialog itself, and flags read after the click tell whether it got that far.
 */
#include "binders/up_down_widget.h"
#include "gui_fixture.h"
#include "windows/main_window.h"

#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace velmora {
namespace {

class Keyboard : public testing::GuiFixture<> {
protected:
    // The main window with rows named team000.dat up to the count given, in the
    // order of their names, shown and active.
    void startWithTeams(int count) {
        // The Home Directory doubles as the DAT Directory and holds no team file, so the rows come
        // from the loop below.
        start(locationOnly());
        // Padding to three digits keeps name order and number order the same: row 7 is team007.dat
        // and stands before team010.dat. The other 32 values are i % 7, so they repeat every seven
        // rows.
        for (int i = 0; i < count; ++i)
            program->HomeForm->TeamList.addRow({QString("team%1.dat").arg(i, 3, 10, QChar('0')).toStdString(),
                                                std::vector<std::string>(32, std::to_string(i % 7))});
        program->HomeForm->Show();
        window = dynamic_cast<gui::MainWindow*>(windows.windowOf(*program->HomeForm));
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        // Qt gives a widget the keyboard focus only in the active window, so the focus checks in
        // the tests depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Read from the form's own fields. shownLabels reads the Qt labels instead, so comparing the
    // two proves that a caption set on the form also reached the screen.
    std::vector<std::string> labels() const {
        const THomeForm& form = *program->HomeForm;
        return {form.PreviousTeamLabel.caption(), form.CurrentTeamLabel.caption(),
                form.NextTeamLabel.caption()};
    }
    // What the view shows: the highlighted row's caption and the three labels' texts.
    std::string highlighted() const {
        // selectedRows gives the index in column 0, which holds the file name. With nothing
        // selected the result is an empty string.
        const QModelIndexList rows = window->teamList()->selectionModel()->selectedRows();
        return rows.isEmpty() ? "" : rows.first().data().toString().toStdString();
    }
    std::vector<std::string> shownLabels() const {
        std::vector<std::string> texts;
        for (const char* name : {"PreviousTeamLabel", "CurrentTeamLabel", "NextTeamLabel"})
            texts.push_back(window->findChild<QLabel*>(name)->text().toStdString());
        return texts;
    }

    gui::MainWindow* window = nullptr;
};

TEST_F(Keyboard, TabAndShiftTabLeaveTheTeamList) {
    startWithTeams(5);
    QTableView* list = window->teamList();
    // A QTableView by default keeps Tab for moving between its cells, so leaving the list is
    // behaviour that has to be set up. Tab with Shift goes backwards through the focus chain.
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier}}) {
        // The pass before moved the focus away, so it is given back here.
        list->setFocus();
        ASSERT_TRUE(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Tab, modifiers);
        EXPECT_FALSE(list->hasFocus()) << int(modifiers);
        EXPECT_NE(QApplication::focusWidget(), nullptr);
    }
}

// However the selection moves, the labels name the highlighted row and its
// neighbours, as a click does.
TEST_F(Keyboard, TheTeamLabelsFollowTheKeysAndASort) {
    startWithTeams(30);
    QTableView* list = window->teamList();
    list->setFocus();
    // visualRect is in the viewport's coordinates, so the click goes to the viewport and not to
    // the list. The first row has no row above it, hence the empty previous label.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(labels(), (std::vector<std::string>{"", "team000.dat", "team001.dat"}));
    struct Step {
        Qt::Key key;
        const char* current;
    };
    // From row 0 the keys lead to rows 1, 29, 28 and 0. Home and End must change the row here,
    // where a plain QTableView moves along the columns. How far Page Down goes depends on the
    // height of the view, so that step names no row and just compares the labels with the
    // highlight.
    for (const Step& step : {Step{Qt::Key_Down, "team001.dat"}, Step{Qt::Key_End, "team029.dat"},
                             Step{Qt::Key_Up, "team028.dat"}, Step{Qt::Key_Home, "team000.dat"},
                             Step{Qt::Key_PageDown, nullptr}}) {
        QTest::keyClick(list, step.key);
        if (step.current) {
            EXPECT_EQ(highlighted(), step.current);
        }
        EXPECT_EQ(labels()[1], highlighted()) << step.key;
        EXPECT_EQ(shownLabels(), labels()) << step.key;
    }
    // A sort by name Z to A moves the row: its neighbours change sides.
    QTest::keyClick(list, Qt::Key_Home);
    // Row 1 is used because it has a neighbour on both sides, so a swap of previous and next shows
    // in both labels.
    QTest::keyClick(list, Qt::Key_Down);
    QHeaderView* header = list->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    // The highlight stays with the team, not with the row number.
    EXPECT_EQ(highlighted(), "team001.dat");
    EXPECT_EQ(labels(), (std::vector<std::string>{"team002.dat", "team001.dat", "team000.dat"}));
    EXPECT_EQ(shownLabels(), labels());
}

// The find box finds without the hidden menu mark, brings the row into sight,
// and keeps the focus for the next letter.
TEST_F(Keyboard, TheFindSelectsAndScrollsToTheRowWhileTheFocusStaysInTheBox) {
    startWithTeams(200);
    auto* find = window->findChild<QLineEdit*>("FindTeamBox");
    find->setFocus();
    QTest::keyClicks(find, "TEAM17");
    // The letters match whatever their case. Of team170.dat to team179.dat, the first is taken.
    EXPECT_EQ(highlighted(), "team170.dat");
    EXPECT_EQ(labels(), (std::vector<std::string>{"team169.dat", "team170.dat", "team171.dat"}));
    QTableView* list = window->teamList();
    // A row scrolled out of sight has a rectangle outside the viewport's, so an overlap means that
    // at least part of row 170 can be seen.
    const QRect row = list->visualRect(list->model()->index(170, 0));
    EXPECT_TRUE(list->viewport()->rect().intersects(row)) << row.y();
    EXPECT_TRUE(find->hasFocus());
    EXPECT_EQ(find->text(), "TEAM17");
    // The found row is drawn as selected while the list has no focus.
    const QPalette palette = list->palette();
    // Were the two colours equal, the selected row would look like any other while the find box
    // has the focus.
    EXPECT_NE(palette.color(QPalette::Inactive, QPalette::Highlight),
              palette.color(QPalette::Inactive, QPalette::Base));
}

TEST_F(Keyboard, UpDownsTakeTheFocusAndStepWithTheArrowKeys) {
    startWithTeams(0);
    TOptionsForm& options = *program->OptionsForm;
    bool ran = false;
    // Set before the click below, this runs inside the dialog's own event loop. Its captures by
    // reference stay valid because the click returns after the dialog has closed.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = windows.windowOf(options);
        options.NextButton.userClick();
        auto* upDown = dialog->findChild<gui::UpDownWidget*>("UseVisitingAutoManage");
        ASSERT_NE(upDown, nullptr);
        ASSERT_TRUE(upDown->isEnabled());
        // The policy is a set of bits, and the mask accepts any policy that includes Tab, such as
        // Qt::StrongFocus.
        EXPECT_EQ(upDown->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        const std::string before = options.VisitingAutoManageLabel.caption();
        upDown->setFocus();
        QTest::keyClick(upDown, Qt::Key_Up);
        const std::string up = options.VisitingAutoManageLabel.caption();
        // Compared with the caption read before, so the test does not depend on the starting
        // value; one step down must bring back exactly that caption.
        EXPECT_NE(up, before);
        QTest::keyClick(upDown, Qt::Key_Down);
        EXPECT_EQ(options.VisitingAutoManageLabel.caption(), before);
        EXPECT_EQ(dialog->findChild<QLabel*>("VisitingAutoManageLabel")->text().toStdString(), before);
        options.CancelButton.userClick();
        ran = true;
    });
    program->HomeForm->SetOptions1.userClick();
    // Stays false if an assertion ended the timer's part early or the part never ran.
    EXPECT_TRUE(ran);
}

// Typed into the filter box, the list shows the rows kept; Escape there empties it.
TEST_F(Keyboard, EscapeInTheFilterBoxClearsIt) {
    startWithTeams(12);
    auto* filter = window->findChild<QLineEdit*>("FilterBox");
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->accessibleName(), "Filter");
    filter->setFocus();
    QTest::keyClicks(filter, "team01");
    // Of team000.dat to team011.dat, just team010.dat and team011.dat contain the typed text.
    EXPECT_EQ(window->teamList()->model()->rowCount(), 2);
    QTest::keyClick(filter, Qt::Key_Escape);
    EXPECT_EQ(filter->text(), "");
    // The form's own text must be emptied too, not just the line edit's.
    EXPECT_EQ(program->HomeForm->FilterBox.text(), "");
    EXPECT_EQ(window->teamList()->model()->rowCount(), 12);
}

TEST_F(Keyboard, EscapeClosesTheHelpWindowAndTheFormKnows) {
    startWithTeams(0);
    program->HomeForm->Contents1.userClick();
    QWidget* help = windows.windowOf(*program->HelpForm);
    ASSERT_TRUE(help->isVisible());
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(program->HelpForm->visible());
    // Opening it again shows that Escape leaves the window usable: the same widget comes back.
    program->HomeForm->Contents1.userClick();
    EXPECT_TRUE(help->isVisible());
}

// The modal windows close on Escape too, and their forms know it.
TEST_F(Keyboard, EscapeClosesEditDirectoriesAndAbout) {
    startWithTeams(0);
    struct Case {
        const char* what;
        TForm& form;
        MenuItem& opens;
    };
    const Case cases[] = {
        {"Edit Directories", *program->DirectoriesForm, program->HomeForm->LaunchDirectories1},
        {"About", *program->AboutForm, program->HomeForm->About1},
    };
    for (const Case& c : cases) {
        bool shown = false;
        bool closed = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = windows.windowOf(c.form);
            // The widget and its form must both count as visible before the key is sent, so that
            // finding them closed afterwards is a real change.
            shown = dialog && dialog->isVisible() && c.form.visible();
            if (!shown) return;
            QTest::keyClick(dialog, Qt::Key_Escape);
            closed = !dialog->isVisible();
            // A dialog Escape left open must not hold up the other cases.
            if (!closed) c.form.Close();
        });
        c.opens.userClick();
        EXPECT_TRUE(shown) << c.what;
        EXPECT_TRUE(closed) << c.what;
        EXPECT_FALSE(c.form.visible()) << c.what;
    }
}

// Alt and a menu's access key opens that menu; "&&" marks no key.
TEST_F(Keyboard, TheMainMenuOpensOnItsAccessKeys) {
    startWithTeams(0);
    const std::pair<Qt::Key, const char*> menus[] = {
        {Qt::Key_F, "File1"},   {Qt::Key_E, "Edit1"}, {Qt::Key_O, "Options2"},
        {Qt::Key_A, "Action1"}, {Qt::Key_H, "Help1"},
    };
    for (const auto& [key, name] : menus) {
        QTest::keyClick(window, key, Qt::AltModifier);
        // An open menu is a popup, so the active popup tells which menu the key opened. It is
        // closed before the next key, or it would still be the active popup then.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_EQ(menu->objectName().toStdString(), name);
        menu->close();
    }
    QAction* exit = window->findChild<QAction*>("Exit1");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(QKeySequence::mnemonic(exit->text()), QKeySequence(Qt::ALT | Qt::Key_X));
    QAction* resetSave = window->findChild<QAction*>("ResetSaveOptions1");
    ASSERT_NE(resetSave, nullptr);
    EXPECT_TRUE(QKeySequence::mnemonic(resetSave->text()).isEmpty());
}

TEST_F(Keyboard, ExitClosesTheHelpWindowWithTheMainWindow) {
    startWithTeams(0);
    program->HomeForm->Contents1.userClick();
    QWidget* help = windows.windowOf(*program->HelpForm);
    ASSERT_TRUE(help->isVisible());
    // Triggers the action as choosing it in the menu would. The help window is checked as well
    // because it was opened separately and must not outlive the main window.
    window->findChild<QAction*>("Exit1")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(program->HelpForm->visible());
}

// An up-down with the focus is framed in the highlight's colour all round, as
// plainly as a line edit shows its focus; without it, no frame.
TEST_F(Keyboard, AnUpDownWithTheFocusIsFramed) {
    startWithTeams(0);
    TOptionsForm& options = *program->OptionsForm;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = windows.windowOf(options);
        QApplication::setActiveWindow(dialog);
        options.NextButton.userClick();
        auto* upDown = dialog->findChild<gui::UpDownWidget*>("UseVisitingAutoManage");
        ASSERT_NE(upDown, nullptr);
        const QColor highlight = upDown->palette().color(QPalette::Active, QPalette::Highlight);
        // Grabs the up-down as drawn and samples the middle of its four edges at the outermost
        // pixels. It is true when all four have the highlight colour, so a frame missing on one
        // side fails.
        auto framed = [&] {
            const QImage shown = upDown->grab().toImage();
            const int w = shown.width(), h = shown.height();
            for (const QPoint& p :
                 {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
                if (shown.pixelColor(p) != highlight) return false;
            return true;
        };
        EXPECT_FALSE(framed());
        // Reaches the up-down by Tab as a person would. The limit of 40 presses makes a tab order
        // that never gets there fail at the assertion below instead of looping for ever.
        for (int i = 0; i < 40 && QApplication::focusWidget() != upDown; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(upDown->hasFocus());
        EXPECT_TRUE(framed());
        options.CancelButton.userClick();
        ran = true;
    });
    program->HomeForm->SetOptions1.userClick();
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace velmora
