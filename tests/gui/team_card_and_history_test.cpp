#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "gui_fixture.h"
#include "launch/run_log.h"
#include "support/team_file_text.h"
#include "windows/main_window.h"

namespace velmora {
namespace {

// The main window over a team folder of three sample teams, shown.
class TeamCardAndHistory : public testing::GuiFixture<> {
protected:
    TeamCardAndHistory() {
        for (const char* name : {"85ashgro.dat", "85capelo.dat", "85cedarh.dat"})
            testing::writeFile(home / name,
                               testing::readFile(std::string(VELMORA_SOURCE_DIR "/data/demo/") + name));
        start(locationOnly());
        program->HomeForm->Show();
        window = dynamic_cast<gui::MainWindow*>(windows.windowOf(*program->HomeForm));
        list = window->teamList();
    }
    int row(const std::string& caption) const {
        const ShownRows rows = program->HomeForm->TeamList.rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].caption == caption) return static_cast<int>(i);
        return -1;
    }
    QPoint centreOf(int r) const { return list->visualRect(list->model()->index(r, 0)).center(); }

    gui::MainWindow* window = nullptr;
    QTableView* list = nullptr;
};

TEST_F(TeamCardAndHistory, ADoubleClickOpensTheTeamsCardWithItsTablesAndTotalsLast) {
    const int r = row("85ashgro.dat");
    ASSERT_GE(r, 0);
    // A double click is a click, then the second press as a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(r));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centreOf(r));
    TTeamCardForm* card = program->TeamCardForms.find(home / "85ashgro.dat");
    ASSERT_NE(card, nullptr);
    QWidget* shown = windows.windowOf(*card);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->windowTitle(), "Team Ashgrove (85ashgro.dat)");
    EXPECT_FALSE(shown->findChild<QLabel*>("StopLabel")->isVisible());

    auto* pitchers = shown->findChild<QTableView*>("PitchersTable");
    ASSERT_NE(pitchers, nullptr);
    QAbstractItemModel* model = pitchers->model();
    const int rows = model->rowCount();
    ASSERT_EQ(rows, 13);
    EXPECT_EQ(model->index(rows - 1, 1).data().toString(), "Totals");
    EXPECT_TRUE(model->index(rows - 1, 1).data(Qt::FontRole).value<QFont>().bold());
    // Sorted by innings, largest first, the totals stay last.
    const int ip = 2;
    ASSERT_EQ(model->headerData(ip, Qt::Horizontal).toString(), "IP");
    QTest::mouseClick(pitchers->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(pitchers->horizontalHeader()->sectionViewportPosition(ip) + 5, 5));
    EXPECT_EQ(model->index(0, ip).data().toString(), "248");
    EXPECT_EQ(model->index(rows - 1, 1).data().toString(), "Totals");
    EXPECT_EQ(pitchers->horizontalHeader()->sortIndicatorSection(), ip);

    // Enter on a row of the list opens that team's card, a second window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    list->setFocus();
    program->HomeForm->TeamList.userSelect(row("85capelo.dat"));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(program->TeamCardForms.size(), 2u);
    QWidget* second = windows.windowOf(*program->TeamCardForms.find(home / "85capelo.dat"));
    EXPECT_TRUE(second->isVisible());

    // Escape closes a card, and its form knows.
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_FALSE(second->isVisible());
    EXPECT_FALSE(program->TeamCardForms.find(home / "85capelo.dat")->visible());
}

TEST_F(TeamCardAndHistory, VAndHOnTheListChooseTheTeamsAndTheStatusBarShowsTheLine) {
    auto* status = window->findChild<QLabel*>("CommandLineStatus");
    ASSERT_NE(status, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(status->text().startsWith("ZMP command line: "));
    list->setFocus();
    program->HomeForm->TeamList.userSelect(row("85cedarh.dat"));
    QTest::keyClick(list, Qt::Key_V);
    program->HomeForm->TeamList.userSelect(row("85ashgro.dat"));
    QTest::keyClick(list, Qt::Key_H);
    EXPECT_EQ(program->OptionsForm->VisitingTeamBox.text(), "85cedarh");
    EXPECT_EQ(program->OptionsForm->HomeTeamBox.text(), "85ashgro");
    EXPECT_FALSE(program->OptionsForm->HomePitcherBox.items().empty());
    QApplication::processEvents();
    EXPECT_TRUE(status->text().contains(" /v:85cedarh /h:85ashgro")) << status->text().toStdString();
    // However long the line, it stays inside the window; its hint holds it whole.
    EXPECT_EQ(status->toolTip(), status->text());
    EXPECT_LE(status->mapTo(window, QPoint(status->width(), 0)).x(), window->width());
    EXPECT_EQ(status->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);

    // The context menu holds the same items.
    QStringList items;
    for (QAction* action : window->findChild<QMenu*>("TeamListPopup1")->actions())
        items << (action->isSeparator() ? QString("-") : action->text());
    EXPECT_EQ(items, (QStringList{"Team Card", "-", "Use as &Visiting Team", "Use as &Home Team"}));
}

TEST_F(TeamCardAndHistory, RunHistoryListsTheLogAndCopiesACommandLine) {
    appendRunRecord(runLogPath(home.path()), {"2026-12-22 10:30:00", "zmp", {"/n:2"}, true, 0, 1.5, {}});
    appendRunRecord(runLogPath(home.path()),
                    {"2026-12-22 10:40:00", "zmp", {"/n:3"}, true, std::nullopt, 2, {}});
    window->findChild<QAction*>("RunHistory1")->trigger();
    QWidget* history = windows.windowOf(*program->RunHistoryForm);
    ASSERT_TRUE(history->isVisible());
    auto* runs = history->findChild<QTableView*>("RunList");
    ASSERT_EQ(runs->model()->rowCount(), 2);
    EXPECT_EQ(runs->model()->index(0, 1).data().toString(), "zmp /n:3");
    EXPECT_EQ(runs->selectionModel()->selectedRows().size(), 1);
    QTest::mouseClick(runs->viewport(), Qt::LeftButton, {},
                      runs->visualRect(runs->model()->index(1, 0)).center());
    EXPECT_EQ(history->findChild<QLineEdit*>("CommandLineBox")->text(), "zmp /n:2");
    history->findChild<QPushButton*>("CopyButton")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "zmp /n:2");

    // Escape closes it, and its form knows.
    QTest::keyClick(runs, Qt::Key_Escape);
    EXPECT_FALSE(history->isVisible());
    EXPECT_FALSE(program->RunHistoryForm->visible());
}

} // namespace
} // namespace velmora
