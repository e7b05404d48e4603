// Run once per screen size, each on an offscreen screen of its own (see
// CMakeLists.txt): every window lies on the screen at close to its form's size,
// and what does not fit scrolls with its buttons in sight.
#include "gui_fixture.h"
#include "windows/window_size.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QHeaderView>
#include <cmath>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmora {
namespace {

QRect room() { return QApplication::primaryScreen()->availableGeometry(); }

// The configuration file of the run's screen is named after it:
// screen-1366x768.json, or screen-1280x1024-large.json for a run in a large font.
QRegularExpressionMatch screenOfThisRun() {
    const QString platform = QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"));
    return QRegularExpression("screen-(\\d+x\\d+)(-large)?\\.json").match(platform);
}
bool largeFont() { return !screenOfThisRun().captured(2).isEmpty(); }

// The screen this run was given is the one Qt reports.
TEST(ScreenOfThisRun, IsTheOneConfigured) {
    testing::qtApp();
    const QRegularExpressionMatch named = screenOfThisRun();
    ASSERT_TRUE(named.hasMatch()) << qgetenv("QT_QPA_PLATFORM").toStdString();
    EXPECT_EQ(QString("%1x%2").arg(room().width()).arg(room().height()), named.captured(1));
}

class ScreenFit : public testing::GuiFixture<> {
protected:
    ScreenFit() {
        // A run may take a larger font, to see the windows at their largest.
        if (largeFont()) {
            QFont font = QApplication::font();
            font.setPixelSize(18);
            QApplication::setFont(font);
        }
        start("[Location]\r\nHome Directory=" + home.path() +
              "\r\nDAT Directory=" VELMORA_SOURCE_DIR
              "/data/demo\r\n[Options]\r\nOption Type=Team\r\n[Team Options]\r\nUse Visiting Team=1\r\n"
              "Visiting Team=87saltma\r\nUse Home Team=1\r\nHome Team=87ashgro\r\n");
        program->HomeForm->Show();
    }

    static void expectOnScreen(const QWidget* window) {
        EXPECT_TRUE(room().contains(window->frameGeometry()))
            << window->objectName().toStdString() << " at " << window->frameGeometry().x() << ","
            << window->frameGeometry().y() << " " << window->frameGeometry().width() << "x"
            << window->frameGeometry().height();
    }

    // Within 1.3 times the form's size either way; smaller only where the screen is.
    static void expectNearFormSize(const QWidget* window, QSize client, QSize form) {
        const std::string name = window->objectName().toStdString();
        EXPECT_LE(client.width(), std::ceil(form.width() * gui::MaxFontFactor)) << name;
        EXPECT_LE(client.height(), std::ceil(form.height() * gui::MaxFontFactor)) << name;
        const QSize screenRoom = room().size() - (window->frameGeometry().size() - window->size());
        if (screenRoom.width() >= form.width()) {
            EXPECT_GE(client.width(), std::floor(form.width() / gui::MaxFontFactor)) << name;
        }
        if (screenRoom.height() >= form.height()) {
            EXPECT_GE(client.height(), std::floor(form.height() / gui::MaxFontFactor)) << name;
        }
    }

    // Every shown button outside a scrolling page lies wholly inside the window.
    static void expectButtonsInSight(const QWidget* window) {
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(window)) continue;
            bool scrolls = false;
            for (const QWidget* w = button; w && w != window; w = w->parentWidget())
                scrolls = scrolls || qobject_cast<const QScrollArea*>(w);
            if (scrolls) continue;
            const QRect place(button->mapTo(window, QPoint()), button->size());
            EXPECT_TRUE(window->rect().contains(place)) << button->objectName().toStdString();
        }
    }

    // The scrolling area of the page that holds the named widget.
    QScrollArea* pageArea(QWidget* dialog, const char* name) {
        for (QWidget* w = dialog->findChild<QWidget*>(name); w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) return area;
        ADD_FAILURE() << name << " is on no scrolling page";
        return nullptr;
    }
};

// The run with the larger font has the largest factor, so its Options dialog
// shows the Team Options page, the tallest, whole at 1.3 times the form's size.
TEST_F(ScreenFit, ALargeFontGivesTheLargestFactor) {
    if (!largeFont()) GTEST_SKIP() << "run in the tests' own font";
    EXPECT_DOUBLE_EQ(gui::fontFactor().x, gui::MaxFontFactor);
    EXPECT_DOUBLE_EQ(gui::fontFactor().y, gui::MaxFontFactor);
}

TEST_F(ScreenFit, TheMainWindowLiesOnTheScreenNearItsFormSize) {
    auto* window = qobject_cast<QMainWindow*>(windows.windowOf(*program->HomeForm));
    ASSERT_NE(window, nullptr);
    expectOnScreen(window);
    expectNearFormSize(window, window->centralWidget()->size(), {688, 434});
    expectButtonsInSight(window);
}

// The Options dialog keeps its size as it pages; a page scrolls only when the
// screen is too small for the dialog, and its buttons stay in sight.
TEST_F(ScreenFit, TheOptionsDialogLiesOnTheScreenAndScrollsOnlyWhenTheScreenIsSmall) {
    TOptionsForm& options = *program->OptionsForm;
    whileModal(program->HomeForm->SetOptions1, [&] {
        QWidget* dialog = windows.windowOf(options);
        expectOnScreen(dialog);
        expectNearFormSize(dialog, dialog->size(), {444, 614});
        const QSize scaled = gui::scaledClientSize(444, 614);
        const bool screenHoldsIt = dialog->size() == scaled;
        for (const char* page :
             {"OptionTypeBox", "VisitingBattersList", "DelayBox", "StatFileBox", "SaveOptionsCheck"}) {
            if (std::string(page) != "OptionTypeBox") options.NextButton.userClick();
            QCoreApplication::processEvents();
            expectButtonsInSight(dialog);
            QScrollArea* area = pageArea(dialog, page);
            ASSERT_NE(area, nullptr);
            if (screenHoldsIt) {
                EXPECT_EQ(area->verticalScrollBar()->maximum(), 0)
                    << page << " scrolls at the dialog's own size";
            }
        }
        // A netbook's screen is lower than the dialog in the tests' font.
        if (room().height() <= 600) {
            EXPECT_FALSE(screenHoldsIt);
        }
        if (!screenHoldsIt) {
            options.PreviousButton.userClick();
            options.PreviousButton.userClick();
            options.PreviousButton.userClick();
            QCoreApplication::processEvents();
            EXPECT_GT(pageArea(dialog, "VisitingBattersList")->verticalScrollBar()->maximum(), 0);
            auto* done = dialog->findChild<QPushButton*>("DoneButton");
            EXPECT_TRUE(done->isVisible());
        }
        options.CancelButton.userClick();
    });
}

TEST_F(ScreenFit, TheSmallDialogsLieOnTheScreenAtTheirFormSize) {
    struct Case {
        TForm* form;
        MenuItem* opener;
        QSize size;
    };
    const Case cases[] = {
        {program->DirectoriesForm.get(), &program->HomeForm->LaunchDirectories1, {259, 155}},
        {program->AboutForm.get(), &program->HomeForm->About1, {345, 150}}};
    for (const Case& c : cases) {
        whileModal(*c.opener, [&] {
            QWidget* window = windows.windowOf(*c.form);
            expectOnScreen(window);
            expectNearFormSize(window, window->size(), c.size);
            expectButtonsInSight(window);
            c.form->Close();
        });
    }
}

TEST_F(ScreenFit, TheHelpWindowOpensAtAReadingSizeOnTheScreen) {
    program->HomeForm->Contents1.userClick();
    QWidget* help = windows.windowOf(*program->HelpForm);
    expectOnScreen(help);
    const QFontMetrics metrics(help->findChild<QWidget*>("HelpText")->font());
    EXPECT_GE(help->width(), std::min(60 * metrics.averageCharWidth(), room().width() - 40));
    EXPECT_GE(help->height(), std::min(25 * metrics.lineSpacing(), room().height() - 60));
}

// A team card is as wide as its widest table where the screen allows, and each
// further card opens a step on from the one before, all wholly on the screen.
TEST_F(ScreenFit, TeamCardsTakeTheirTablesWidthAndStepOnFromEachOther) {
    std::vector<QWidget*> cards;
    for (const char* name : {"85ashgro.dat", "85capelo.dat", "85cedarh.dat"}) {
        program->app.showTeamCard(VELMORA_SOURCE_DIR "/data/demo/" + std::string(name));
        cards.push_back(windows.windowOf(
            *program->TeamCardForms.find(VELMORA_SOURCE_DIR "/data/demo/" + std::string(name))));
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        QWidget* card = cards[i];
        ASSERT_TRUE(card->isVisible());
        expectOnScreen(card);
        int widest = 0;
        for (const QTableView* table : card->findChildren<QTableView*>())
            widest = std::max(widest, table->horizontalHeader()->length());
        const int screenRoom = room().width() - (card->frameGeometry().width() - card->width());
        // (Less what the frame, guessed before the first show, may differ by.)
        EXPECT_GE(card->width(), std::min(widest, screenRoom - 8)) << i;
        EXPECT_LE(card->width(), widest + 80) << i;
        if (i == 0) continue;
        // A step down and right of the one before, unless that leaves the screen.
        const QPoint stepped = cards[i - 1]->pos() + QPoint(28, 28);
        if (room().contains(QRect(stepped, card->frameGeometry().size()))) {
            EXPECT_EQ(card->pos(), stepped) << i;
        } else {
            EXPECT_NE(card->pos(), cards[i - 1]->pos()) << i;
        }
    }
}

// A picture larger than the screen: the window takes the screen, the picture scrolls.
TEST_F(ScreenFit, ABallparkPictureLargerThanTheScreenScrolls) {
    const std::string path = home / "big.png";
    QPixmap big(2400, 1600);
    big.fill(Qt::darkGreen);
    ASSERT_TRUE(big.save(QString::fromStdString(path)));
    platform.pictureAnswers.push_back(path);
    platform.pictures[path] = {PictureSize{2400, 1600}, {}};
    whileModal(program->HomeForm->BallparkPictures1, [&] {
        QWidget* window = windows.windowOf(*program->BallparksForm);
        expectOnScreen(window);
        auto* area = window->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
        EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
        program->BallparksForm->Close();
    });
}

// Names of no breaking point (a statistics file named in velmora.ini by hand,
// a folder of one long word) leave the Statistic Files window on the screen,
// its Close button in sight.
TEST_F(ScreenFit, StatisticFilesOfLongNamesLieOnTheScreen) {
    const std::string folder = home / std::string(250, 'f');
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string name(200, 'n');
    testing::writeFile(folder + "/" + name, "");
    TOptionsForm& options = *program->OptionsForm;
    options.openWithoutShowing();
    options.UseStatFilePathCheck.setChecked(true);
    options.StatFilePathBox.setText(folder);
    options.UseBoxScoreCheck.setChecked(true);
    options.BoxScoreBox.setText(name);
    program->HomeForm->StatisticFiles1.userClick();
    QWidget* window = windows.windowOf(*program->StatisticFilesForm);
    ASSERT_TRUE(window && window->isVisible());
    expectOnScreen(window);
    expectButtonsInSight(window);
}

} // namespace
} // namespace velmora
