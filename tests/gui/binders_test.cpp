/*
 * Binds real Qt widgets to the core controls with gui::bind and checks both directions: input
 * given to a widget must reach the control and its handlers, and a change made on the control must
 * show in the widget. Counters in the handlers and spies on Qt's signals tell how often something
 * was raised, which is how an echo between the two sides would be noticed. The tests of the team
 * list compare rendered pictures and repainted regions instead of property values.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "binders/control_binders.h"
#include "binders/team_list_binder.h"
#include "binders/up_down_widget.h"
#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/edit_box.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/menu_item.h"
#include "controls/panel.h"
#include "controls/spin_edit.h"
#include "controls/up_down.h"
#include "teams/team_list_view.h"
#include "qt_app.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

// The widgets of each test go with its window, declared after the core
// controls so that the controls outlive them, as the program's forms do.
class Binders : public ::testing::Test {
protected:
    // Qt needs its application object before the first widget is made; as a fixture member it is
    // there before a test body starts.
    QApplication& app = testing::qtApp();
};

TEST_F(Binders, CheckBoxClickReachesTheRuleAndARuleShowsWithoutEcho) {
    CheckBox control(nullptr, "UseDelayCheck", "Delay");
    CheckBox other(nullptr, "Other");
    int clicks = 0;
    control.OnClick = [&] {
        // The rule changes a second control from within the first one's event, so the click has to
        // travel from one widget through both controls to the other widget.
        ++clicks;
        other.setChecked(control.checked());
    };
    QWidget window;
    auto* widget = new QCheckBox(&window);
    auto* otherWidget = new QCheckBox(&window);
    gui::bind(widget, control);
    gui::bind(otherWidget, other);
    EXPECT_EQ(widget->text(), "Delay");
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_TRUE(control.checked());
    EXPECT_TRUE(otherWidget->isChecked());
    EXPECT_EQ(clicks, 1);
    // A change made by code raises OnClick as well, so the count goes from 1 to 2. A third call
    // would mean that the widget had reported the change back.
    control.setChecked(false);
    EXPECT_FALSE(widget->isChecked());
    EXPECT_EQ(clicks, 2);
    control.setEnabled(false);
    EXPECT_FALSE(widget->isEnabled());
}

TEST_F(Binders, ComboBoxShowsItemsAndOnlyAUsersChoiceRaises) {
    ComboBox control(nullptr, "VisitingTeamBox");
    int changes = 0;
    control.OnChange = [&] { ++changes; };
    QWidget window;
    auto* widget = new QComboBox(&window);
    gui::bind(widget, control);
    // The second name is valid UTF-8. The third ends in a lone E9 byte, which is not, and has to
    // be read as Latin-1; both must show an accented e.
    control.setItems({"MILL87", "Caf\xC3\xA9", "Lat\xE9"});
    EXPECT_EQ(widget->count(), 3);
    EXPECT_EQ(widget->itemText(1), QString::fromUtf8("Café"));
    EXPECT_EQ(widget->itemText(2), QString::fromLatin1("Lat\xE9"));
    control.setItemIndex(1);
    EXPECT_EQ(widget->currentIndex(), 1);
    EXPECT_EQ(changes, 0);
    // Qt emits activated for a user's choice and not for setCurrentIndex, so emitting it by hand
    // plays the user. The control has to take the index the signal carries.
    emit widget->activated(2);
    EXPECT_EQ(control.itemIndex(), 2);
    EXPECT_EQ(changes, 1);
    // An index of -1 means that no item is chosen, on both sides.
    control.setItemIndex(-1);
    EXPECT_EQ(widget->currentIndex(), -1);
}

// A list of many thousands is one change of the view's model; choosing an item
// or disabling the box leaves the items as they are.
TEST_F(Binders, ComboBoxTakesANewListAsOneResetAndOtherChangesAsNone) {
    ComboBox control(nullptr, "VisitingTeamBox");
    QWidget window;
    auto* widget = new QComboBox(&window);
    gui::bind(widget, control);
    // Fetched after the binding, so the spies watch the model that the bound box really uses.
    QAbstractItemModel* model = widget->model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(model, &QAbstractItemModel::rowsInserted);
    std::vector<std::string> items;
    for (int i = 0; i < 5000; ++i)
        items.push_back("team" + std::to_string(i));
    control.setItems(items);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(widget->count(), 5000);
    EXPECT_EQ(widget->itemText(4999), "team4999");
    control.setItemIndex(7);
    control.setEnabled(false);
    control.setEnabled(true);
    // Still the one reset from setItems: neither choosing an item nor switching the box off and on
    // may rebuild the list. No inserted rows means the 5000 items did not arrive one by one.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(widget->currentIndex(), 7);
    // A single added item is taken as a whole new list too, so the resets go from 1 to 2, and the
    // new item stands at index 5000.
    control.addItem("last");
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(widget->itemText(5000), "last");
    control.clear();
    EXPECT_EQ(widget->count(), 0);
}

TEST_F(Binders, SpinBoxTypingKeepsTheTextAndEmptyCountsAsTheMinimum) {
    SpinEdit control(nullptr, "GamesBox", 1, 7000, 5);
    std::vector<int> seen;
    control.OnChange = [&] { seen.push_back(control.value()); };
    QWidget window;
    auto* widget = new QSpinBox(&window);
    gui::bind(widget, control);
    EXPECT_EQ(widget->value(), 5);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Backspace);
    QTest::keyClicks(widget, "12");
    // Emptying the field counts as the minimum, so 5 becomes 1. Typing "1" leaves the value at 1
    // and raises nothing, and the "2" after it makes 12.
    EXPECT_EQ(seen, (std::vector<int>{1, 12}));
    EXPECT_EQ(widget->cleanText(), "12");
    // A value set by code raises OnChange once, giving three entries in all; a fourth would be the
    // spin box reporting the new value back.
    control.setValue(3);
    EXPECT_EQ(widget->value(), 3);
    EXPECT_EQ(seen.back(), 3);
    EXPECT_EQ(seen.size(), 3u);
    QTest::keyClick(widget, Qt::Key_Up);
    EXPECT_EQ(control.value(), 4);
}

TEST_F(Binders, LineEditTypingIsLimitedAndCodeUpdatesIt) {
    EditBox control(nullptr, "StatFileBox", 8);
    int changes = 0;
    control.OnChange = [&] { ++changes; };
    QWidget window;
    auto* widget = new QLineEdit(&window);
    gui::bind(widget, control);
    widget->setFocus();
    QTest::keyClicks(widget, "season2026");
    EXPECT_EQ(control.text(), "season20");
    // Ten keys are typed but only the first eight are accepted, and each of those raises OnChange
    // once.
    EXPECT_EQ(changes, 8);
    control.setText("");
    EXPECT_EQ(widget->text(), "");

    // The limit binds typing only: a longer name from the settings file shows
    // whole, typing cannot lengthen it, and a deletion reaches the core.
    control.setText("season2026");
    EXPECT_EQ(widget->text(), "season2026");
    // Puts the cursor at the end without selecting anything; typing over a selection would replace
    // text instead of adding to it.
    widget->end(false);
    QTest::keyClicks(widget, "x");
    EXPECT_EQ(widget->text(), "season2026");
    EXPECT_EQ(control.text(), "season2026");
    // One deletion takes ten characters to nine, still over the limit of eight, so the next "xy"
    // is refused whole. Two more leave the seven of "season2", where the x fits as the eighth and
    // the y does not.
    QTest::keyClick(widget, Qt::Key_Backspace);
    EXPECT_EQ(control.text(), "season202");
    QTest::keyClicks(widget, "xy");
    EXPECT_EQ(control.text(), "season202");
    QTest::keyClick(widget, Qt::Key_Backspace);
    QTest::keyClick(widget, Qt::Key_Backspace);
    QTest::keyClicks(widget, "xy");
    EXPECT_EQ(control.text(), "season2x");
    EXPECT_EQ(widget->text(), "season2x");
}

TEST_F(Binders, UpDownButtonLabelListAndMenuItem) {
    UpDown upDown(nullptr, "UseVisitingAutoManage", 0, 2);
    Label letter(nullptr, "VisitingAutoManageLabel", "N");
    // The arrows only move a position from 0 to 2; this handler turns it into the letter, so the
    // label shows the result of each press.
    upDown.OnClick = [&] {
        letter.setCaption(upDown.position() == 1 ? "Y" : upDown.position() == 2 ? "C" : "N");
    };
    Label link(nullptr, "VisitingPitcherClearLabel", "Clear");
    int linkClicks = 0;
    link.OnClick = [&] { ++linkClicks; };
    Button button(nullptr, "RefreshButton", "Refresh List");
    int presses = 0;
    button.OnClick = [&] { ++presses; };
    ListBox list(nullptr, "VisitingBattersList");
    MenuItem item(nullptr, "ShowLoadingScreen1", "Show Loading Screen", "Ctrl+D");
    item.OnClick = [&] { item.setChecked(!item.checked()); };
    QWidget window;
    auto* arrows = new gui::UpDownWidget(&window);
    auto* letterWidget = new QLabel(&window);
    gui::bind(arrows, upDown);
    gui::bind(letterWidget, letter);
    QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
    EXPECT_EQ(letterWidget->text(), "Y");
    // The first of these presses takes the position from 1 to 2 and the second stops at the
    // maximum. Had it counted beyond, the one press down afterwards would not bring back "Y".
    QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
    QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
    EXPECT_EQ(letterWidget->text(), "C");
    QTest::mouseClick(arrows->downButton(), Qt::LeftButton);
    EXPECT_EQ(letterWidget->text(), "Y");

    auto* linkWidget = new QLabel(&window);
    gui::bind(linkWidget, link);
    // A QLabel has no clicked signal, so the binding itself has to turn the mouse event into
    // OnClick.
    QTest::mouseClick(linkWidget, Qt::LeftButton);
    EXPECT_EQ(linkWidget->text(), "Clear");
    EXPECT_EQ(linkClicks, 1);

    auto* buttonWidget = new QPushButton(&window);
    gui::bind(buttonWidget, button);
    EXPECT_EQ(buttonWidget->text(), "Refresh List");
    QTest::mouseClick(buttonWidget, Qt::LeftButton);
    button.setEnabled(false);
    // The click on the disabled button must be lost, leaving the single press from before.
    QTest::mouseClick(buttonWidget, Qt::LeftButton);
    EXPECT_EQ(presses, 1);

    auto* listWidget = new QListWidget(&window);
    gui::bind(listWidget, list);
    list.addItem("one");
    list.addItem("two");
    EXPECT_EQ(listWidget->count(), 2);
    list.clear();
    EXPECT_EQ(listWidget->count(), 0);

    auto* action = new QAction(&window);
    // Set before the binding, which has to carry the property over to the action.
    item.setCheckable(true);
    gui::bind(action, item);
    EXPECT_TRUE(action->isCheckable());
    EXPECT_EQ(action->shortcut(), QKeySequence("Ctrl+D"));
    // Triggering flips the checkable action itself, and the handler flips the item. Were the
    // action's new state copied into the item before the handler ran, the handler would flip it
    // back to unchecked.
    action->trigger();
    EXPECT_TRUE(item.checked());
    EXPECT_TRUE(action->isChecked());
    item.setEnabled(false);
    EXPECT_FALSE(action->isEnabled());
}

TEST_F(Binders, PanelFollowsItsCaptionAndImageItsPicture) {
    Panel header(nullptr, "HeaderPanel1", "Option Types");
    Image image(nullptr, "Image1");
    int imageClicks = 0;
    image.OnClick = [&] { ++imageClicks; };
    testing::TempFolder folder;
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const std::string path = folder / "park <1>.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "PNG"));

    QWidget window;
    auto* headerWidget = new QLabel(&window);
    gui::bind(headerWidget, header);
    EXPECT_EQ(headerWidget->text(), "Option Types");
    // The angle brackets look like a markup tag. Unless the label is set to plain text, Qt guesses
    // the format from the text and could swallow the word.
    header.setCaption("Team <Options>");
    EXPECT_EQ(headerWidget->text(), "Team <Options>");
    EXPECT_EQ(headerWidget->textFormat(), Qt::PlainText);

    auto* imageWidget = new QLabel(&window);
    imageWidget->setPixmap(QPixmap(8, 8));
    gui::bind(imageWidget, image);
    EXPECT_EQ(imageWidget->pixmap().size(), QSize(8, 8)) << "no file: the window's own picture stays";
    // The given size has to become the label's own size as well, not only that of the picture in
    // it.
    image.setPicture(path, {30, 20});
    EXPECT_EQ(imageWidget->pixmap().size(), QSize(30, 20));
    EXPECT_EQ(imageWidget->size(), QSize(30, 20));
    // Only the left button counts as a click on the picture; the right one must leave the counter
    // at 0.
    QTest::mouseClick(imageWidget, Qt::RightButton);
    EXPECT_EQ(imageClicks, 0);
    QTest::mouseClick(imageWidget, Qt::LeftButton);
    EXPECT_EQ(imageClicks, 1);
}

// Counts the user actions that reach its controls, as a form runs them.
class CountingOwner : public ComponentOwner {
public:
    int userActions = 0;
    // An event that passes through here is counted and then run; without the call to action the
    // control's handler would be lost.
    void dispatchUserEvent(const Event& action) override {
        ++userActions;
        action();
    }
    // The test keeps its controls as locals, so no list of them is needed here.
    void addComponent(Component&) override {}
};

// A change made by the core shows in the widget, and the widget says nothing
// back: no signal of its own, so no user action and no second event.
TEST_F(Binders, ACoreChangeShowsWithoutEchoingBack) {
    // Declared first because the controls hold a pointer to it; locals are destroyed in reverse
    // order, so it outlives them.
    CountingOwner owner;
    SpinEdit games(&owner, "GamesBox", 1, 7000, 5);
    ComboBox teams(&owner, "VisitingTeamBox");
    EditBox statFile(&owner, "StatFileBox", 8);
    CheckBox useDelay(&owner, "UseDelayCheck", "Delay");
    UpDown automation(&owner, "UseVisitingAutoManage", 0, 2);
    int events = 0;
    // Every control gets its own copy of the handler, but all copies count in the same variable. A
    // case can therefore check one total, whichever control it changes.
    games.OnChange = teams.OnChange = statFile.OnChange = [&] { ++events; };
    useDelay.OnClick = automation.OnClick = [&] { ++events; };

    QWidget window;
    auto* spin = new QSpinBox(&window);
    auto* combo = new QComboBox(&window);
    auto* edit = new QLineEdit(&window);
    auto* check = new QCheckBox(&window);
    auto* arrows = new gui::UpDownWidget(&window);
    gui::bind(spin, games);
    gui::bind(combo, teams);
    gui::bind(edit, statFile);
    gui::bind(check, useDelay);
    gui::bind(arrows, automation);
    // Made after the binding, so signals from filling the widgets for the first time are not
    // counted. The spies are held by pointer because a QSignalSpy can be neither copied nor moved
    // as the vector grows.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    auto spy = [&spies](auto* widget, auto signal) {
        spies.push_back(std::make_unique<QSignalSpy>(widget, signal));
    };
    spy(spin, &QSpinBox::valueChanged);
    spy(spin, &QSpinBox::textChanged);
    // The spin box keeps an inner line edit for its text, which has to be found as a child. Its
    // textEdited comes from typing only, so one here would mean that the change passed for user
    // input.
    spy(spin->findChild<QLineEdit*>(), &QLineEdit::textEdited);
    spy(combo, &QComboBox::currentIndexChanged);
    spy(combo, &QComboBox::activated);
    spy(edit, &QLineEdit::textChanged);
    spy(edit, &QLineEdit::textEdited);
    spy(check, &QCheckBox::toggled);
    spy(check, &QCheckBox::clicked);
    spy(arrows, &gui::UpDownWidget::stepped);

    // One change made on a control: what to do, how to tell that the widget shows it, and how many
    // core events it raises by itself. Numbers, texts and check marks raise one, while the combo
    // box and the arrows raise none.
    struct Case {
        const char* change;
        std::function<void()> make;
        std::function<bool()> shown;
        int events;
    };
    // The order matters, as each case builds on the state left by those before it: choosing index
    // 1 needs the two items set just above.
    const Case cases[] = {
        {"SpinEdit::setValue", [&] { games.setValue(12); }, [&] { return spin->value() == 12; }, 1},
        {"ComboBox::setItems",
         [&] {
             teams.setItems({"MILL87", "NYY27"});
         },
         [&] { return combo->count() == 2; }, 0},
        {"ComboBox::setItemIndex", [&] { teams.setItemIndex(1); }, [&] { return combo->currentIndex() == 1; },
         0},
        {"EditBox::setText", [&] { statFile.setText("season"); }, [&] { return edit->text() == "season"; },
         1},
        {"CheckBox::setChecked", [&] { useDelay.setChecked(true); }, [&] { return check->isChecked(); }, 1},
        // The arrows show no position of their own; the letter beside them does.
        {"UpDown::setPosition",
         [&] {
             automation.setPosition(2);
             automation.setEnabled(false);
         },
         [&] { return automation.position() == 2 && !arrows->isEnabled(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Counter and spies start from zero for each case, so an unexpected signal is charged to
        // the change that caused it.
        events = 0;
        for (auto& s : spies)
            s->clear();
        c.make();
        // Silence alone proves nothing, since a widget that was never updated sends no signals
        // either; the new state has to be visible too.
        EXPECT_TRUE(c.shown());
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(owner.userActions, 0);
        for (size_t i = 0; i < spies.size(); ++i)
            EXPECT_EQ(spies[i]->count(), 0) << "signal " << spies[i]->signal().constData();
    }
}

// A team list view of the given size in the window, bound to the list.
QTableView* boundTeamList(QWidget& window, TeamListView& list, QSize size) {
    // The window owns the view, so the caller must not delete it, and the list has to outlive the
    // window.
    auto* view = new QTableView(&window);
    view->resize(size);
    gui::bind(view, list);
    return view;
}

// The list draws its cells itself for speed, keeping the texts it laid out;
// what it draws must be what the style's own delegate draws: left and right
// aligned texts, texts cut short, an empty cell, the selected row, each time
// a kept text is drawn again in a window that changed, in both styles whose
// drawing it repeats.
TEST_F(Binders, TeamListCellsLookAsTheStyleDrawsThem) {
    TeamListView list(nullptr, "TeamList");
    // Qt does not take ownership in setStyle. Declared before the window, the style is destroyed
    // after the view that uses it.
    const std::unique_ptr<QStyle> windowsStyle(QStyleFactory::create("Windows"));
    ASSERT_NE(windowsStyle, nullptr);
    QWidget window;
    QTableView* view = boundTeamList(window, list, {700, 160});
    list.beginUpdate();
    // This row holds a text too long for its column, an empty one and a short figure; the next row
    // overflows in every column.
    std::vector<std::string> figures(32, "12");
    figures[0] = "Harbour City Gulls of the Long Eastern Shore";
    figures[4] = "";
    figures[5] = ".250";
    list.addRow({"gulls.dat", figures});
    list.addRow(
        {"a-team-file-name-far-too-long-for-its-column.dat", std::vector<std::string>(32, "1234567890")});
    list.addRow({"x.dat", std::vector<std::string>(32, "0")});
    list.endUpdate();
    list.setSelected(1);
    window.show();

    // Draws the same view with Qt's standard delegate to get the expected picture. The view does
    // not own its delegates, so the list's own survives the exchange and the temporary one is
    // deleted by hand, after the view has stopped using it.
    auto drawnByStyle = [&] {
        auto* styles = new QStyledItemDelegate(view);
        QAbstractItemDelegate* own = view->itemDelegate();
        view->setItemDelegate(styles);
        const QImage expected = view->grab().toImage();
        view->setItemDelegate(own);
        delete styles;
        return expected;
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"inactive window", [] {}},
        {"focused",
         [&] {
             // The window has to be active before the view can really hold the focus, and styles
             // may draw a selected row differently then.
             window.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
             view->setFocus();
         }},
        {"columns narrowed and widened",
         [&] {
             // Texts kept for the old widths no longer fit: column 5 must cut its texts shorter
             // and column 6 has room for more.
             view->horizontalHeader()->resizeSection(5, 30);
             view->horizontalHeader()->resizeSection(6, 90);
         }},
        {"bigger font",
         [&] {
             QFont font = view->font();
             font.setPointSizeF(font.pointSizeF() * 1.5);
             view->setFont(font);
         }},
        {"the other built-in style", [&] { view->setStyle(windowsStyle.get()); }},
    };
    std::vector<QImage> pictures;
    for (const auto& step : steps) {
        step.change();
        // Grabbed before the reference, so the list's own drawing meets each change with the texts
        // it kept from the step before.
        pictures.push_back(view->grab().toImage());
        EXPECT_TRUE(pictures.back() == drawnByStyle()) << step.name;
    }
    // Each step showed something new, and the pictures show the texts: an
    // empty list looks otherwise.
    for (size_t i = 1; i < pictures.size(); ++i)
        EXPECT_FALSE(pictures[i] == pictures[i - 1]) << steps[i].name;
    list.clear();
    EXPECT_FALSE(view->grab().toImage() == pictures.back());
}

// A selection the core makes shows at once: the view redraws the rows it
// leaves and the row it takes.
TEST_F(Binders, TeamListRedrawsTheRowsACoreSelectionChanges) {
    TeamListView list(nullptr, "TeamList");
    QWidget window;
    QTableView* view = boundTeamList(window, list, {400, 200});
    list.beginUpdate();
    for (const char* name : {"a.dat", "b.dat", "c.dat", "d.dat"})
        list.addRow({name, std::vector<std::string>(32, "0")});
    list.endUpdate();
    window.show();
    // The first drawing of the window has to be over, or it could be taken for a redraw caused by
    // a selection.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Gathers the areas of all paint events since the region was last emptied. Returning false
    // passes the event on, so the view still draws itself.
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } painted;
    // A table view draws its cells on its viewport, so the paint events to watch are sent there
    // and not to the view.
    view->viewport()->installEventFilter(&painted);
    // The row's area in viewport coordinates, the same ones the gathered paint regions use.
    auto rowRect = [&](int row) {
        return QRect(0, view->rowViewportPosition(row), view->viewport()->width(), view->rowHeight(row));
    };
    const struct {
        int select;
        // Each step starts from the selection the last one left. Going from 1 to 3 touches both
        // rows, -1 selects nothing and only clears row 3, and 0 then has no old row to clear.
        std::vector<int> redrawn;
    } steps[] = {{1, {1}}, {3, {1, 3}}, {-1, {3}}, {0, {0}}};
    for (const auto& step : steps) {
        painted.region = {};
        list.setSelected(step.select);
        // A view only asks for a redraw when its selection changes; the paint event comes once the
        // event loop runs.
        QCoreApplication::processEvents();
        for (int row : step.redrawn)
            EXPECT_TRUE(painted.region.contains(rowRect(row))) << "select " << step.select << ", row " << row;
        // With nothing selected, value() returns an invalid index, whose row is -1, so the same
        // comparison covers the step that clears the selection.
        EXPECT_EQ(view->selectionModel()->selectedRows().value(0, {}).row(), step.select);
    }
}

} // namespace
} // namespace velmora
