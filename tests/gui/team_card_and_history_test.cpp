#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "gui_fixture.h"
#include "launch/run_log.h"
#include "launch/statistic_files_form.h"
#include "support/team_file_text.h"
#include "windows/main_window.h"
#include "windows/status_texts.h"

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

// The status bar's texts start at its left end. A line longer than its room
// gives way in its middle, keeping its start and its teams in sight; the whole
// line is its tooltip and what Copy in its context menu copies. A message
// beside it takes at most half the bar.
TEST_F(TeamCardAndHistory, TheStatusBarShowsItsTextsFromTheLeftAndALongLineWhole) {
    auto* line = window->findChild<gui::StatusLabel*>("CommandLineStatus");
    auto* message = window->findChild<gui::StatusLabel*>("StatusBar1");
    ASSERT_NE(line, nullptr);
    ASSERT_NE(message, nullptr);
    program->HomeForm->TeamList.userSelect(row("85cedarh.dat"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_V);
    QApplication::processEvents();
    const QString whole = line->text();
    EXPECT_EQ(line->shownText(), whole) << "a line with room enough shows whole";
    EXPECT_LE(line->mapTo(window, QPoint()).x(), 12) << "an empty message leaves its place to the line";

    // In a narrow window a long message squeezes the line: its start and its
    // end stay in sight.
    program->HomeForm->StatusBar1.setCaption("Team folder not found: /" + std::string(300, 'x'));
    window->setFixedWidth(line->fontMetrics().horizontalAdvance(whole) * 3 / 2);
    QApplication::processEvents();
    EXPECT_LE(message->width(), window->width() / 2 + 1);
    EXPECT_GT(line->width(), 0);
    const QString shown = line->shownText();
    EXPECT_NE(shown, whole);
    EXPECT_TRUE(shown.startsWith(whole.left(8))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(whole.right(8))) << shown.toStdString();
    EXPECT_NE(message->shownText(), message->text());

    for (gui::StatusLabel* label : {line, message}) {
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label, &help);
        EXPECT_EQ(QToolTip::text(), label->text()) << label->objectName().toStdString();
        QToolTip::hideText();
        auto* copy = label->findChild<QAction*>("CopyStatus");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(label->contextMenuPolicy(), Qt::ActionsContextMenu);
        EXPECT_EQ(copy->text(), "Copy");
        copy->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), label->text()) << label->objectName().toStdString();
    }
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

// The history shows what a person reads, no line numbers, and a run that failed
// carries a warning sign beside its result in words.
TEST_F(TeamCardAndHistory, RunHistoryMarksTheRunsThatFailed) {
    const std::string log = runLogPath(home.path());
    appendRunRecord(log, {"2026-12-22 10:30:00", "zmp", {"/n:2"}, true, 0, 1.5, {}});
    appendRunRecord(log, {"2026-12-22 10:40:00", "zmp", {"/n:3"}, true, 5, 2, {}});
    appendRunRecord(log, {"2026-12-22 10:50:00", "zmp", {}, false, std::nullopt, 0, {}});
    window->findChild<QAction*>("RunHistory1")->trigger();
    auto* runs = windows.windowOf(*program->RunHistoryForm)->findChild<QTableView*>("RunList");
    QStringList captions;
    for (int c = 0; c < runs->model()->columnCount(); ++c)
        captions << runs->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{"Time", "Command line", "Result", "Seconds"}));
    const std::pair<QString, bool> expected[] = {
        {"not started", true}, {"exit status 5", true}, {"finished", false}};
    ASSERT_EQ(runs->model()->rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(runs->model()->index(r, 2).data().toString(), expected[r].first);
        const QVariant sign = runs->model()->index(r, 0).data(Qt::DecorationRole);
        EXPECT_EQ(sign.canConvert<QIcon>() && !sign.value<QIcon>().isNull(), expected[r].second) << r;
        EXPECT_FALSE(runs->model()->index(r, 1).data(Qt::DecorationRole).isValid()) << r;
    }
    program->RunHistoryForm->Close();
}

// The Statistic Files window shows a DOS box score in a fixed-pitch font, read
// only; Ctrl+F goes to the find, whose match is selected in the text; coming
// back to the window shows what was written meanwhile.
TEST_F(TeamCardAndHistory, StatisticFilesShowTheChosenTextAndFindInIt) {
    TOptionsForm& options = *program->OptionsForm;
    options.openWithoutShowing();
    options.UseBoxScoreCheck.setChecked(true);
    options.BoxScoreBox.setText("box1");
    testing::writeFile(home / "box1", "\xb3 M\x81ller \xb3\r\n\xb3 Dahl   \xb3\r\n");
    window->findChild<QAction*>("StatisticFiles1")->trigger();
    QWidget* files = windows.windowOf(*program->StatisticFilesForm);
    ASSERT_TRUE(files && files->isVisible());
    files->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(files));

    auto* text = files->findChild<QPlainTextEdit*>("FileText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), "│ Müller │\n│ Dahl   │\n");
    EXPECT_TRUE(text->isReadOnly());
    // Fixed pitch as a person sees it: Qt tells some monospace faces (Noto Sans
    // Mono) as not fixed-pitch, so the letters' widths are compared instead.
    const QFontMetrics letters(text->font());
    EXPECT_EQ(letters.horizontalAdvance('i'), letters.horizontalAdvance('W'));

    QTest::keyClick(files, Qt::Key_F, Qt::ControlModifier);
    auto* find = files->findChild<QLineEdit*>("FindBox");
    EXPECT_EQ(QApplication::focusWidget(), find);
    QTest::keyClicks(find, "dahl");
    EXPECT_EQ(text->textCursor().selectedText(), "Dahl");
    EXPECT_EQ(text->textCursor().selectionStart(), 13);

    testing::writeFile(home / "box1", "\xb3 Dahl 2-4 \xb3\r\n");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QApplication::processEvents();
    files->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(files));
    QApplication::processEvents();
    EXPECT_EQ(text->toPlainText(), "│ Dahl 2-4 │\n");
}

} // namespace
} // namespace velmora
