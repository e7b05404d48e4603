// Every control of every window and page, found by what it is rather than
// listed: Tab reaches each in reading order and each has a name a screen
// reader reads. A control added later is held to both without a change here.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "gui_fixture.h"
#include "launch/run_log.h"
#include "support/team_file_text.h"

namespace velmora {
namespace {

// What a screen reader takes for a control a person acts on.
bool actedOn(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::Link:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

QAccessible::Role roleOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->role() : QAccessible::NoRole;
}

// The control a widget is, or is part of (a spin box's text, an up-down's
// arrows), or null for a widget that is none.
QWidget* controlOf(QWidget* widget, QWidget* window) {
    QWidget* control = nullptr;
    for (QWidget* w = widget; w && w != window; w = w->parentWidget())
        if (actedOn(roleOf(w))) control = w;
    return control;
}

std::string nameOf(const QWidget* w) {
    const std::string name = w->objectName().toStdString();
    return name.empty() ? w->metaObject()->className() : name;
}

QRect placeOf(QWidget* w, QWidget* window) { return {w->mapTo(window, QPoint()), w->size()}; }

// Reading order: a control on the same row (the two overlap from top to
// bottom) further right, or one below.
bool readsAfter(const QRect& a, const QRect& b) {
    const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
    return sameRow ? b.left() > a.left() : b.top() >= a.bottom() - 2;
}

// Walks what the window shows now as a person would: every control enabled,
// so that the order of those enabled later shows too, then Tab from the first
// until it comes round again.
void expectReachedInOrderAndNamed(QWidget* window, const std::string& where) {
    std::vector<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisibleTo(window) && controlOf(w, window) == w)
            controls.push_back(w);
    ASSERT_FALSE(controls.empty()) << where;
    for (QWidget* c : controls)
        c->setEnabled(true);

    window->activateWindow();
    QApplication::setActiveWindow(window);
    // The walk starts at the control none reads before.
    QWidget* first = controls.front();
    for (QWidget* c : controls)
        if (std::none_of(controls.begin(), controls.end(), [&](QWidget* other) {
                return other != c && readsAfter(placeOf(other, window), placeOf(c, window));
            }))
            first = c;
    first->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> reached;
    for (int step = 0; step < 300; ++step) {
        QWidget* focus = QApplication::focusWidget();
        QWidget* control = focus ? controlOf(focus, window) : nullptr;
        if (!control) {
            ADD_FAILURE() << where << ": Tab came to " << (focus ? nameOf(focus) : "nothing") << " after "
                          << (reached.empty() ? "the start" : nameOf(reached.back()));
            break;
        }
        if (!reached.empty() && control == reached.front()) break;
        if (std::find(reached.begin(), reached.end(), control) != reached.end()) {
            ADD_FAILURE() << where << ": Tab came back to " << nameOf(control) << " before the first control";
            break;
        }
        reached.push_back(control);
        QTest::keyClick(focus, Qt::Key_Tab);
    }

    for (size_t i = 1; i < reached.size(); ++i)
        EXPECT_TRUE(readsAfter(placeOf(reached[i - 1], window), placeOf(reached[i], window)))
            << where << ": " << nameOf(reached[i - 1]) << " then " << nameOf(reached[i]);
    const std::set<QWidget*> seen(reached.begin(), reached.end());
    for (QWidget* c : controls) {
        EXPECT_TRUE(seen.count(c)) << where << ": Tab never reaches " << nameOf(c);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c);
        EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
            << where << ": " << nameOf(c) << " has no name for a screen reader";
    }
}

class EveryControl : public testing::GuiFixture<> {
protected:
    EveryControl() {
        testing::writeFile(home / "85ashgro.dat", testing::teamFileText({5, 5, 5, 5, 5}));
        testing::writeFile(home / "85capelo.dat", testing::teamFileText({5, 5, 5, 5}));
        testing::writeFile(home / "spring.sch", "");
        start(locationOnly() + "[Options]\r\nOption Type=Team\r\n");
        appendRunRecord(runLogPath(home.path()), {"2026-12-22 10:30:00", "zmp", {"/n:2"}, true, 0, 1.5, {}});
        program->HomeForm->Show();
    }
    THomeForm& homeForm() { return *program->HomeForm; }
};

TEST_F(EveryControl, TheMainWindowAndTheWindowsBesideIt) {
    expectReachedInOrderAndNamed(windows.windowOf(homeForm()), "main window");
    homeForm().TeamList.userDoubleClick(0);
    TTeamCardForm* card = program->TeamCardForms.find(home.path() + "/85ashgro.dat");
    ASSERT_NE(card, nullptr);
    expectReachedInOrderAndNamed(windows.windowOf(*card), "team card");
    homeForm().RunHistory1.userClick();
    expectReachedInOrderAndNamed(windows.windowOf(*program->RunHistoryForm), "Run History");
    homeForm().StatisticFiles1.userClick();
    expectReachedInOrderAndNamed(windows.windowOf(*program->StatisticFilesForm), "Statistic Files");
}

TEST_F(EveryControl, TheDialogs) {
    struct Case {
        const char* what;
        TForm& form;
        MenuItem& opens;
    };
    const Case cases[] = {
        {"Edit Directories", *program->DirectoriesForm, homeForm().LaunchDirectories1},
        {"About", *program->AboutForm, homeForm().About1},
    };
    for (const Case& c : cases)
        whileModal(c.opens, [&] {
            expectReachedInOrderAndNamed(windows.windowOf(c.form), c.what);
            c.form.Close();
        });
}

TEST_F(EveryControl, EveryPageOfTheOptionsDialogOnBothPaths) {
    TOptionsForm& options = *program->OptionsForm;
    whileModal(homeForm().SetOptions1, [&] {
        QWidget* dialog = windows.windowOf(options);
        // The dialog opens on its first control, whichever had the focus last.
        QWidget* focus = dialog->focusWidget();
        EXPECT_EQ(focus ? focus->objectName().toStdString() : "", "OptionTypeBox");
        expectReachedInOrderAndNamed(dialog, "Option Types");
        options.AddVersionButton.userClick();
        expectReachedInOrderAndNamed(dialog, "Option Types with the version slots");
        options.CancelSetVersionsButton.userClick();
        for (const char* page :
             {"Team Options", "Misc Options", "Statistic File Options", "Program Options"}) {
            options.NextButton.userClick();
            expectReachedInOrderAndNamed(dialog, page);
        }
        for (int i = 0; i < 4; ++i)
            options.PreviousButton.userClick();
        options.OptionTypeBox.userSelect(1);
        options.NextButton.userClick();
        expectReachedInOrderAndNamed(dialog, "Schedule Options");
        options.CancelButton.userClick();
    });
}

// The bottom bar's access keys press its buttons, whose captions read as
// before with one letter marked.
TEST_F(EveryControl, TheBottomBarsAccessKeys) {
    TOptionsForm& options = *program->OptionsForm;
    whileModal(homeForm().SetOptions1, [&] {
        QWidget* dialog = windows.windowOf(options);
        QApplication::setActiveWindow(dialog);
        struct Key {
            const char* button;
            const char* reads;
            Qt::Key key;
        };
        for (const Key& k :
             {Key{"PreviousButton", "<< Back", Qt::Key_B}, Key{"NextButton", "Next >>", Qt::Key_N},
              Key{"DoneButton", "Done", Qt::Key_D}, Key{"CancelButton", "Cancel", Qt::Key_C}}) {
            auto* button = dialog->findChild<QAbstractButton*>(k.button);
            ASSERT_NE(button, nullptr) << k.button;
            EXPECT_EQ(QString(button->text()).remove('&'), k.reads);
            EXPECT_EQ(QKeySequence::mnemonic(button->text()), QKeySequence(Qt::ALT | k.key)) << k.button;
        }
        // A key's click shows the button pressed for a moment before it acts.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return options.PageControl1.activePage() == 1; }, 2000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return options.PageControl1.activePage() == 0; }, 2000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !options.visible(); }, 2000));
        if (options.visible()) options.Close();
    });
}

} // namespace
} // namespace velmora
