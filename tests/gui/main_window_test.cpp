#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

#include "gui_fixture.h"
#include "windows/main_window.h"
#include "windows/window_memory.h"
#include "windows/window_size.h"

namespace velmora {
namespace {

class MainWindowTest : public testing::GuiFixture<> {
protected:
    // Start-up has to come first, since it creates the form that is shown here. The Home Directory
    // is new and holds no team files, so the list begins empty and a test adds the rows it needs.
    MainWindowTest() {
        start(locationOnly());
        program->HomeForm->Show();
        window = dynamic_cast<gui::MainWindow*>(windows.windowOf(*program->HomeForm));
    }

    // Stays null if the host's window for the form is not a MainWindow, since the cast then fails.
    gui::MainWindow* window = nullptr;
};

TEST_F(MainWindowTest, ShowsTheFoldersAndTheMenusState) {
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Velmora");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<QLabel*>("HomeDirectoryLabel")->text(), QString::fromStdString(home.path()));
    EXPECT_EQ(window->findChild<QLabel*>("HomeDirectoryLabel")->toolTip(),
              QString::fromStdString(home.path()));
    EXPECT_EQ(window->findChild<QLabel*>("TeamNumberLabel")->text(), "0");
    EXPECT_FALSE(window->findChild<QAction*>("StatFileViewer1")->isEnabled());
    auto* loading = window->findChild<QAction*>("ShowLoadingScreen1");
    EXPECT_TRUE(loading->isCheckable());
    EXPECT_TRUE(loading->isChecked());
    EXPECT_EQ(window->findChild<QAction*>("ViewdatStats1"), nullptr);
}

// What a person reads in the menu bar and in each menu, in order, "-" for a
// separator line: the one place these texts are written out, to catch a slip.
TEST_F(MainWindowTest, EachMenuShowsItsItemsInOrder) {
    using Menus = std::vector<std::vector<std::string>>;
    const Menus expected{
        {"&File", "Load ZMPB", "-", "Restore Velmora.ini", "-", "E&xit"},
        {"&Edit", "Teams", "Baseball.cfg File", "velmora.ini file", "-", "Team File Directory",
         "Launch Directories"},
        {"View", "Ballpark Pictures", "Statistic Files"},
        {"&Options", "Set Options", "-", "Reset Options", "Reset && Save Options", "-",
         "Show Loading Screen"},
        {"Launch", "Stat File Viewer", "Schedule Editor", "Team Editor 1.4", "Team Editor 2", "Auto Schedule",
         "ZMP Playoffs"},
        {"&Action", "Run ZMP", "Run Again", "Run History"},
        {"&Help", "Contents", "-", "About"},
    };
    Menus shown;
    for (QAction* bar : window->menuBar()->actions()) {
        ASSERT_NE(bar->menu(), nullptr) << bar->text().toStdString();
        std::vector<std::string> menu{bar->text().toStdString()};
        for (QAction* action : bar->menu()->actions()) {
            if (!action->isVisible()) continue;
            // A separator with a text would be drawn as a heading reading "-".
            if (action->isSeparator()) EXPECT_TRUE(action->text().isEmpty()) << action->text().toStdString();
            menu.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        }
        shown.push_back(menu);
    }
    EXPECT_EQ(shown, expected);
}

// Each shortcut, pressed as a person presses it while the main window is active,
// raises its item's event, the one its handler is bound to, and no other item's;
// no item has a shortcut not pressed here.
TEST_F(MainWindowTest, EachShortcutReachesItsItem) {
    THomeForm& form = *program->HomeForm;
    const std::pair<QKeySequence, MenuItem*> shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_D), &form.LaunchDirectories1},
        {QKeySequence(Qt::CTRL | Qt::Key_F10), &form.SetOptions1},
        {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R), &form.ResetOptions1},
        {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), &form.ResetSaveOptions1},
        {QKeySequence(Qt::CTRL | Qt::Key_R), &form.RunZMP1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), &form.RunAgain1},
    };
    // The handlers are stood in for: several would open a modal window.
    std::vector<std::string> reached;
    for (const MenuEntry& menu : form.MainMenu1())
        for (MenuItem* item : menu.items) {
            item->OnClick = [&reached, item] { reached.push_back(item->name()); };
            if (item->shortcut().empty()) continue;
            EXPECT_TRUE(std::any_of(std::begin(shortcuts), std::end(shortcuts),
                                    [item](const auto& shortcut) { return shortcut.second == item; }))
                << item->name() << " has the shortcut " << item->shortcut();
        }
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const auto& [keys, item] : shortcuts) {
        reached.clear();
        QTest::keySequence(window, keys);
        EXPECT_EQ(reached, std::vector<std::string>{item->name()}) << keys.toString().toStdString();
    }
}

TEST_F(MainWindowTest, TeamListHasItsColumns) {
    // The alignment of cells is read from row 0 further down, so the list needs one row. Its name
    // and 32 values fill the 33 columns.
    program->HomeForm->TeamList.addRow({"a.dat", std::vector<std::string>(32, "1")});
    QTableView* list = window->teamList();
    ASSERT_EQ(list->model()->columnCount(), 33);
    const QStringList captions{"Filename", "Year", "Lg",   "Div", "ID",  "AB",  "H",  "BA", "2B",
                               "3B",       "HR",   "HRP",  "TB",  "SLG", "ISO", "BB", "SO", "RBI",
                               "SB",       "CS",   "SBP",  "INN", "H",   "2B",  "3B", "HR", "BB",
                               "SO",       "BA",   "WHIP", "W",   "L",   "S"};
    // Widths by column before scaling. captions and widths are both read by column number, so a
    // column added or moved must change both lists alike.
    const std::vector<int> widths{112, 40, 30, 30, 120, 45, 40, 40, 30, 30, 30, 40, 40, 40, 40, 40, 40,
                                  40,  40, 40, 40, 45,  40, 30, 30, 30, 40, 40, 40, 45, 30, 30, 30};
    const QHeaderView* header = list->horizontalHeader();
    const int arrow = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    QSet<QString> titles;
    for (int i = 0; i < 33; ++i) {
        // Captions repeat, such as "H" in columns 6 and 22, so a column is identified by its
        // number and never by its caption.
        EXPECT_EQ(list->model()->headerData(i, Qt::Horizontal).toString(), captions[i]);
        // As wide as drawn for the form's font, and room for the caption and the sort arrow.
        EXPECT_GE(header->sectionSize(i), gui::scaledClientSize(widths[static_cast<size_t>(i)], 0).width())
            << i;
        EXPECT_GE(header->sectionSize(i), header->fontMetrics().horizontalAdvance(captions[i]) + arrow) << i;
        // A set keeps equal texts once, so its size is 33 at the end only if no two columns share
        // a tooltip.
        titles << list->model()->headerData(i, Qt::Horizontal, Qt::ToolTipRole).toString();
        const auto align =
            list->model()->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
        // Columns 0 to 4 are aligned left and the rest right, except column 13, SLG, which is also
        // left. The header and the cells must follow the same rule.
        const bool right = i >= 5 && i != 13;
        EXPECT_EQ(bool(align & Qt::AlignRight), right) << i;
        const auto cell = list->model()->index(0, i).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        EXPECT_EQ(bool(cell & Qt::AlignRight), right) << i;
        EXPECT_EQ(bool(cell & Qt::AlignLeft), !right) << i;
    }
    // The captions the batting and pitching groups share are told apart in full.
    EXPECT_EQ(titles.size(), 33);
    EXPECT_EQ(list->model()->headerData(6, Qt::Horizontal, Qt::ToolTipRole).toString(), "Batting: hits");
    EXPECT_EQ(list->model()->headerData(22, Qt::Horizontal, Qt::ToolTipRole).toString(),
              "Pitching: hits allowed");
}

// Rows changed in place, above the view and in it, leave the same row at its top
// and the selection where it is, with no scrolling to it.
TEST_F(MainWindowTest, RowsReplacedInPlaceKeepTheViewWhereItWas) {
    TeamListView& list = program->HomeForm->TeamList;
    auto name = [](int i) { return QString("t%1.dat").arg(i, 3, 10, QChar('0')).toStdString(); };
    list.beginUpdate();
    for (int i = 0; i < 300; i += 2)
        list.addRow({name(i), std::vector<std::string>(32, "0")});
    list.endUpdate();
    list.sort(0, 0);
    list.setSelected(10);
    QTableView* view = window->teamList();
    view->scrollTo(view->model()->index(100, 0), QAbstractItemView::PositionAtTop);
    QCoreApplication::processEvents();
    const QString top = view->model()->index(view->rowAt(0), 0).data().toString();
    ASSERT_EQ(top.toStdString(), name(200));

    list.replaceRows({name(1), name(3), name(4), name(202)},
                     {{name(1), std::vector<std::string>(32, "1")},
                      {name(3), std::vector<std::string>(32, "1")},
                      {name(202), std::vector<std::string>(32, "1")}});
    QCoreApplication::processEvents();
    EXPECT_EQ(view->model()->index(view->rowAt(0), 0).data().toString(), top);
    // The top row itself changed where it stands.
    list.replaceRows({name(200)}, {{name(200), std::vector<std::string>(32, "2")}});
    QCoreApplication::processEvents();
    EXPECT_EQ(view->model()->index(view->rowAt(0), 0).data().toString(), top);
    EXPECT_EQ(view->selectionModel()->selectedRows().value(0).data().toString().toStdString(), name(20));
}

TEST_F(MainWindowTest, RowsAndSelectionFollowTheCore) {
    TeamListView& list = program->HomeForm->TeamList;
    list.beginUpdate();
    for (const char* name : {"a.dat", "b.dat", "c.dat"})
        list.addRow({name, std::vector<std::string>(32, "0")});
    // Rows added between beginUpdate and endUpdate are held back from the view, so the three
    // arrive together at endUpdate.
    EXPECT_EQ(window->teamList()->model()->rowCount(), 0);
    list.endUpdate();
    EXPECT_EQ(window->teamList()->model()->rowCount(), 3);
    list.setSelected(1);
    // value(0) gives an invalid index with row -1 when nothing is selected, so a lost selection
    // fails the check instead of reading past an empty list.
    EXPECT_EQ(window->teamList()->selectionModel()->selectedRows().value(0).row(), 1);
    list.clear();
    EXPECT_EQ(window->teamList()->model()->rowCount(), 0);
    EXPECT_TRUE(window->teamList()->selectionModel()->selectedRows().isEmpty());
}

// The header shows the sort the list applied, whatever the settings file holds.
struct SortCase {
    // The name becomes part of the test's name, so it must be unique and made of letters and
    // digits. The options are lines for the [Options] section, and the last two fields are the
    // sort mark they should lead to.
    const char* name;
    const char* options;
    int section;
    Qt::SortOrder order;
};

// GoogleTest finds this function by the type of its argument and uses it to print a case by its
// name instead of its raw bytes.
void PrintTo(const SortCase& c, std::ostream* out) { *out << c.name; }

// Derives from GuiFixture and not from MainWindowTest, whose constructor would already have
// started the program with the plain settings.
class SortIndicator : public testing::GuiFixture<>, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortIndicator, MarksTheColumnAndDirectionTheListWasSortedBy) {
    start(locationOnly() + "[Options]\r\n" + GetParam().options);
    program->HomeForm->Show();
    auto* window = dynamic_cast<gui::MainWindow*>(windows.windowOf(*program->HomeForm));
    ASSERT_NE(window, nullptr);
    const QHeaderView* header = window->teamList()->horizontalHeader();
    EXPECT_EQ(header->sortIndicatorSection(), GetParam().section);
    EXPECT_EQ(header->sortIndicatorOrder(), GetParam().order);
}

// A column outside 0 to 32, such as 40 or -3, falls back to column 0, but the stored order still
// counts: -3 with order 1 gives column 0 descending. With no order stored, a text column sorts
// ascending and a number column descending. Order 1 turns a text column round, and 7 turns number
// column 13 to ascending.
INSTANTIATE_TEST_SUITE_P(
    Settings, SortIndicator,
    ::testing::Values(
        SortCase{"NothingStored", "", 0, Qt::AscendingOrder},
        SortCase{"SortByPastTheLastColumn", "Sort By=40\r\n", 0, Qt::AscendingOrder},
        SortCase{"NegativeSortByReversed", "Sort By=-3\r\nSort Order=1\r\n", 0, Qt::DescendingOrder},
        SortCase{"TextColumnReversed", "Sort By=1\r\nSort Order=1\r\n", 1, Qt::DescendingOrder},
        SortCase{"NumberColumnLargestFirst", "Sort By=5\r\n", 5, Qt::DescendingOrder},
        SortCase{"NumberColumnAnyOtherOrder", "Sort By=13\r\nSort Order=7\r\n", 13, Qt::AscendingOrder}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AHeaderClickMovesTheSortIndicator) {
    QHeaderView* header = window->teamList()->horizontalHeader();
    // The clicks build on each other. The first click on a column gives its natural order, largest
    // first for number column 5 and A to Z for text column 2, and a second click on the same
    // column reverses it.
    for (auto [section, order] : {std::pair{5, Qt::DescendingOrder}, std::pair{5, Qt::AscendingOrder},
                                  std::pair{2, Qt::AscendingOrder}, std::pair{2, Qt::DescendingOrder}}) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
        EXPECT_EQ(header->sortIndicatorSection(), section);
        EXPECT_EQ(header->sortIndicatorOrder(), order) << section;
    }
}

// The core takes the selection the view shows after each click or key, so a
// deselection is not lost and the labels never name a row no longer highlighted.
TEST_F(MainWindowTest, ADeselectionInTheViewReachesTheCore) {
    THomeForm& form = *program->HomeForm;
    for (const char* name : {"a.dat", "b.dat", "c.dat"})
        form.TeamList.addRow({name, std::vector<std::string>(32, "0")});
    QTableView* view = window->teamList();
    auto click = [view](int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                          view->visualRect(view->model()->index(row, 0)).center());
    };
    auto shown = [&] {
        return form.PreviousTeamLabel.caption() + " " + form.CurrentTeamLabel.caption() + " " +
               form.NextTeamLabel.caption() + " " + form.FindTeamBox.text();
    };

    click(1);
    EXPECT_EQ(form.TeamList.selected(), 1);
    EXPECT_EQ(shown(), "a.dat b.dat c.dat b");
    click(1, Qt::ControlModifier);
    EXPECT_TRUE(view->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(form.TeamList.selected(), -1);
    EXPECT_EQ(shown(), "   b");

    click(2);
    EXPECT_EQ(shown(), "b.dat c.dat  c");
    QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(view->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(form.TeamList.selected(), -1);
    EXPECT_EQ(shown(), "   c");
    // Selecting again from the keyboard names the row again; the find box is a click's.
    QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(form.TeamList.selected(), 2);
    EXPECT_EQ(shown(), "b.dat c.dat  c");

    // A click beside the rows leaves none selected either.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(2, 0)).bottomLeft() + QPoint(4, 20));
    EXPECT_TRUE(view->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(form.TeamList.selected(), -1);
    EXPECT_EQ(shown(), "   c");
}

// What a person sees after "Refresh List": the highlighted row is the one the
// labels name, kept while its file is there, and neither once it is gone.
TEST_F(MainWindowTest, AfterRefreshListTheHighlightAndTheLabelsAgree) {
    for (const char* name : {"a.dat", "b.dat", "c.dat"})
        testing::writeFile(home / name, "*X\r\n");
    QTableView* view = window->teamList();
    auto* refresh = window->findChild<QPushButton*>("RefreshButton");
    QTest::mouseClick(refresh, Qt::LeftButton);
    ASSERT_EQ(view->model()->rowCount(), 3);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(1, 0)).center());
    const auto seen = [&] {
        const QModelIndexList rows = view->selectionModel()->selectedRows();
        std::string text = rows.isEmpty() ? "none" : rows.first().data().toString().toStdString();
        for (const char* name : {"PreviousTeamLabel", "CurrentTeamLabel", "NextTeamLabel"})
            text += " [" + window->findChild<QLabel*>(name)->text().toStdString() + "]";
        return text;
    };
    EXPECT_EQ(seen(), "b.dat [a.dat] [b.dat] [c.dat]");
    testing::writeFile(home / "0first.dat", "*X\r\n");
    QTest::mouseClick(refresh, Qt::LeftButton);
    EXPECT_EQ(seen(), "b.dat [a.dat] [b.dat] [c.dat]");
    EXPECT_EQ(view->selectionModel()->selectedRows().value(0).row(), 2);
    std::remove((home / "b.dat").c_str());
    QTest::mouseClick(refresh, Qt::LeftButton);
    EXPECT_EQ(seen(), "none [] [] []");
}

// A long team file name in a value label takes no room from any caption of its row.
TEST_F(MainWindowTest, CaptionsShowWholeBesideLongTeamNames) {
    const std::string name = std::string(36, 'W') + ".dat";
    THomeForm& form = *program->HomeForm;
    for (Label* value : {&form.PreviousTeamLabel, &form.CurrentTeamLabel, &form.NextTeamLabel})
        value->setCaption(name);
    // The count as a filter shows it at its longest.
    form.TeamNumberLabel.setCaption("100000 of 100000");
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    for (const char* caption :
         {"Label7", "TeamNumberLabel", "Label9", "Label12", "Label10", "Label14", "Label15"}) {
        auto* label = window->findChild<QLabel*>(caption);
        ASSERT_NE(label, nullptr) << caption;
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << caption;
    }
    // The value keeps the whole name; only its drawing is shortened.
    EXPECT_EQ(window->findChild<QLabel*>("CurrentTeamLabel")->text().toStdString(), name);
}

// The count a scan sets after every entry is drawn once, with its last value,
// when the message loop next turns.
TEST_F(MainWindowTest, TheTeamCountShowsItsLastValueAtTheNextTurn) {
    auto* count = window->findChild<QLabel*>("TeamNumberLabel");
    for (const char* text : {"1", "2", "3"})
        program->HomeForm->TeamNumberLabel.setCaption(text);
    // The core has taken three captions by now, but the Qt label still holds the text from
    // start-up. Reading it before events are processed shows that the update is put off.
    EXPECT_EQ(count->text(), "0");
    QCoreApplication::processEvents();
    EXPECT_EQ(count->text(), "3");
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
    // Triggers the action directly, with no menu open. Both the Qt window and the core's form must
    // then report that they are hidden.
    window->findChild<QAction*>("Exit1")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(program->HomeForm->visible());
}

// A person may resize and maximise the window. A larger one gives all its room
// to the list; the controls above it keep their places.
TEST_F(MainWindowTest, ALargerWindowGivesItsRoomToTheList) {
    EXPECT_LT(window->minimumWidth(), window->maximumWidth());
    EXPECT_LT(window->minimumHeight(), window->maximumHeight());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const char* above[] = {"HomeDirectoryLabel", "TeamNumberLabel", "FindTeamBox",   "PreviousTeamLabel",
                           "CurrentTeamLabel",   "NextTeamLabel",   "RefreshButton", "SelectNoneButton"};
    auto places = [&] {
        std::vector<QRect> shown;
        for (const char* name : above) {
            auto* widget = window->findChild<QWidget*>(name);
            shown.emplace_back(widget->mapTo(window, QPoint()), name == above[0] ? QSize() : widget->size());
        }
        return shown;
    };
    // At least its form's size first: the screen of the tests is smaller.
    window->resize(window->size() + QSize(200, 0));
    QApplication::processEvents();
    const std::vector<QRect> before = places();
    const QSize list = window->teamList()->size();
    window->resize(window->size() + QSize(240, 120));
    QApplication::processEvents();
    EXPECT_EQ(places(), before);
    EXPECT_EQ(window->teamList()->size(), list + QSize(240, 120));
}

// Size, place and column widths are kept in the person's own config folder for
// the next start, never in velmora.ini; a maximised window opens maximised.
TEST_F(MainWindowTest, KeepsItsSizePlaceAndColumnWidthsForTheNextStart) {
    const QString kept = gui::windowMemoryPath();
    EXPECT_TRUE(kept.startsWith(QString::fromStdString(configHome.path() + "/"))) << kept.toStdString();
    EXPECT_FALSE(QFile::exists(kept)) << "kept before the window closed";
    const QRect place(30, 40, 760, 480);
    window->setGeometry(place);
    window->teamList()->horizontalHeader()->resizeSection(4, 150);
    program->HomeForm->Close();
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_EQ(testing::readFile(home / "velmora.ini").find("Geometry"), std::string::npos);

    auto startAgain = [&] {
        program.reset();
        start(locationOnly());
        program->HomeForm->Show();
        return dynamic_cast<gui::MainWindow*>(windows.windowOf(*program->HomeForm));
    };
    gui::MainWindow* again = startAgain();
    EXPECT_EQ(again->geometry(), place);
    EXPECT_EQ(again->teamList()->horizontalHeader()->sectionSize(4), 150);

    again->showMaximized();
    QApplication::processEvents();
    program->HomeForm->Close();
    gui::MainWindow* maximised = startAgain();
    EXPECT_TRUE(maximised->isMaximized());
    maximised->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(maximised->geometry(), place);
}

// What was kept is taken only when it makes sense now: a damaged file, or a
// place partly or wholly off the screens there are, opens the window as a
// first start does; column widths of another count are passed over alone.
TEST_F(MainWindowTest, ADamagedOrOffScreenKeptPlaceIsPassedOver) {
    const QRect fresh = window->geometry();
    const int freshColumn = window->teamList()->horizontalHeader()->sectionSize(4);
    const QString columns33 = "ColumnWidths=" + QStringList(33, "60").join(", ") + "\n";
    struct Case {
        const char* what;
        QString text;
        bool placeTaken;
        bool columnsTaken;
    };
    const Case cases[] = {
        {"not a settings file", "\x01[[[\xff\n=\n", false, false},
        {"no place", "[MainWindow]\n" + columns33, false, false},
        {"off every screen", "[MainWindow]\nGeometry=@Rect(5000 5000 760 480)\n" + columns33, false, false},
        {"partly off", "[MainWindow]\nGeometry=@Rect(-300 40 760 480)\n" + columns33, false, false},
        {"no size", "[MainWindow]\nGeometry=@Rect(30 40 0 480)\n" + columns33, false, false},
        {"a place, columns of another count",
         "[MainWindow]\nGeometry=@Rect(30 40 760 480)\nColumnWidths=60, 60\n", true, false},
        {"a place, a column of no width",
         "[MainWindow]\nGeometry=@Rect(30 40 760 480)\n" + QString(columns33).replace("60\n", "0\n"), true,
         false},
        {"a place and its columns", "[MainWindow]\nGeometry=@Rect(30 40 760 480)\n" + columns33, true, true},
    };
    for (const Case& c : cases) {
        program.reset();
        QDir().mkpath(QFileInfo(gui::windowMemoryPath()).path());
        QFile file(gui::windowMemoryPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text.toLatin1());
        file.close();
        start(locationOnly());
        program->HomeForm->Show();
        auto* shown = dynamic_cast<gui::MainWindow*>(windows.windowOf(*program->HomeForm));
        EXPECT_EQ(shown->geometry(), c.placeTaken ? QRect(30, 40, 760, 480) : fresh) << c.what;
        EXPECT_EQ(shown->teamList()->horizontalHeader()->sectionSize(4), c.columnsTaken ? 60 : freshColumn)
            << c.what;
    }
}

} // namespace
} // namespace velmora
