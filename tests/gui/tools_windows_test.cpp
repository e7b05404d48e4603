/*
 * Drives the ballpark picture, About and launch directory windows as a person would, with clicks
 * and keys on the real widgets, while a fake platform supplies the chosen files and folders and
 * records the messages. The first two windows and the directories dialog are modal: the menu click
 * that opens one does not return until its form is closed. So a test queues its part on a zero
 * timer before the click, and that part runs inside the window's own event loop and closes the
 * form at its end. What it saw goes into locals, checked once the click has returned.
 */
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QScrollArea>
#include <gtest/gtest.h>

#include "fakes/fake_platform.h"
#include "gui_fixture.h"
#include "qt_platform.h"
#include "tools/about_form.h"
#include "tools/ballparks_form.h"
#include "tools/directories_form.h"
#include "windows/ballparks_window.h"

namespace velmora {
namespace {

// The fake platform, with pictures loaded by the real loader.
class PicturePlatform : public testing::FakePlatform {
public:
    // Only loading goes to the real platform object. Which file the person picks and what messages
    // appear stay with the fake, so tests still set pictureAnswers and read errorTexts.
    std::optional<PictureSize> loadPicture(const std::string& path, std::string& error) override {
        return qt.loadPicture(path, error);
    }
    gui::QtPlatform qt;
};

class BallparkPictures : public testing::GuiFixture<PicturePlatform> {
protected:
    BallparkPictures() { start(locationOnly()); }

    // Writes a one-colour JPEG of exactly this size into the test's home folder and returns its
    // path. A failed save is recorded with EXPECT, since ASSERT cannot be used in a function that
    // returns a value; the path comes back either way.
    std::string jpeg(const std::string& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const std::string path = home / name;
        EXPECT_TRUE(image.save(QString::fromStdString(path), "JPEG"));
        return path;
    }

    // Shows a picture and reads the window's client size while it is open.
    QSize shownSize(const std::string& path) {
        platform.pictureAnswers = {path};
        QSize size;
        // Queued before the click below, which blocks until the form closes. The path must name a
        // picture that loads, because the lambda writes to this function's locals and has to run
        // while the click is still waiting.
        QTimer::singleShot(0, [&] {
            QWidget* window = windows.windowOf(*program->BallparksForm);
            size = window->size();
            // Ends the modal loop; without it the click would never return.
            program->BallparksForm->Close();
        });
        program->HomeForm->BallparkPictures1.userClick();
        return size;
    }
};

TEST_F(BallparkPictures, TheWindowTakesEachPicturesSize) {
    EXPECT_EQ(shownSize(jpeg("fenway.jpg", 300, 200)), QSize(300, 200));
    EXPECT_EQ(program->BallparksForm->caption(), "Viewing fenway.jpg");
    EXPECT_EQ(shownSize(jpeg("wrigley.jpg", 640, 480)), QSize(640, 480));
    // The pixmap is read after the form was closed: the window object outlives its closing and
    // still holds the last picture. Its size shows that the second picture replaced the first at
    // full size, not just that the window grew.
    auto* window = dynamic_cast<gui::BallparksWindow*>(windows.windowOf(*program->BallparksForm));
    EXPECT_EQ(window->picture()->pixmap().size(), QSize(640, 480));
    EXPECT_TRUE(platform.errorTexts().empty());
}

// A picture bigger than the screen opens a window the screen can hold, which
// scrolls; the next, smaller picture fits its window again.
TEST_F(BallparkPictures, APictureBeyondTheScreenScrollsInAWindowTheScreenHolds) {
    const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
    // Twice the usable area in both directions, so that neither side can fit: an area of 1366x768
    // gives a picture of 2732x1536.
    const QSize big = screen * 2;
    platform.pictureAnswers = {jpeg("big.jpg", big.width(), big.height())};
    QSize size;
    bool scrolls = false;
    QTimer::singleShot(0, [&] {
        auto* window = dynamic_cast<gui::BallparksWindow*>(windows.windowOf(*program->BallparksForm));
        size = window->size();
        const auto* area = window->findChild<QScrollArea*>();
        // A scroll bar's maximum is above zero only when the content is larger than the view in
        // that direction, so both must be. A window without a scroll area fails the expectation
        // below instead of crashing here.
        scrolls =
            area && area->horizontalScrollBar()->maximum() > 0 && area->verticalScrollBar()->maximum() > 0;
        program->BallparksForm->Close();
    });
    program->HomeForm->BallparkPictures1.userClick();
    EXPECT_LE(size.width(), screen.width());
    EXPECT_LE(size.height(), screen.height());
    EXPECT_TRUE(scrolls);
    EXPECT_EQ(shownSize(jpeg("small.jpg", 200, 100)), QSize(200, 100));
}

// Two kinds of bad file: one that begins as a real JPEG but loses two thirds of its bytes, and one
// that is plain text under a picture's name. No timer closes the form here, since the click has to
// return by itself when nothing opens.
TEST_F(BallparkPictures, ADamagedPictureIsAnErrorAndTheWindowStaysHidden) {
    const std::string whole = jpeg("whole.jpg", 400, 300);
    const std::string bytes = testing::readFile(whole);
    testing::writeFile(home / "cut.jpg", bytes.substr(0, bytes.size() / 3));
    testing::writeFile(home / "notes.jpg", "these are notes, not a picture\n");
    for (const char* name : {"cut.jpg", "notes.jpg"}) {
        // Emptied for each file, so that the single error counted below belongs to this one.
        platform.messages.clear();
        platform.pictureAnswers = {home / name};
        program->HomeForm->BallparkPictures1.userClick();
        ASSERT_EQ(platform.errorTexts().size(), 1u) << name;
        EXPECT_FALSE(program->BallparksForm->visible()) << name;
        EXPECT_FALSE(windows.windowOf(*program->BallparksForm)->isVisible()) << name;
    }
}

class AboutBox : public testing::GuiFixture<> {
protected:
    AboutBox() {
        start(locationOnly());
        program->HomeForm->Show();
    }
    TAboutForm& about() { return *program->AboutForm; }

    // Opens the box as "About" does, acts on it, and tells whether it was still
    // open afterwards.
    template <class Act> bool stillOpenAfter(Act act) {
        bool open = false;
        QTimer::singleShot(0, [&] {
            act(windows.windowOf(about()));
            // Read before the Close below, which would otherwise hide the answer. The form's own
            // flag and the widget on screen must both say open. Close then runs in either case, so
            // that the click returns even when the act left the box up.
            open = about().visible() && windows.windowOf(about())->isVisible();
            about().Close();
        });
        program->HomeForm->About1.userClick();
        return open;
    }
};

// The box's texts, each on a label a person sees whole inside the box: the one
// place they are written out, to catch a slip.
TEST_F(AboutBox, ShowsItsTextsWhereAPersonReadsThem) {
    const struct {
        QString text;
        bool whole; // the label's whole text, else a part of it
    } texts[] = {
        {"Velmora", true},
        {"Version " + QString::fromUtf8(VelmoraVersion.data(), VelmoraVersion.size()), true},
        {"Build:  April 24, 2005", true},
        {"4.5", false}, // the first version of ZMP it serves, in a notice of our own words
    };
    whileModal(program->HomeForm->About1, [&] {
        QWidget* box = windows.windowOf(about());
        EXPECT_EQ(box->windowTitle(), "About Velmora...");
        for (const auto& t : texts) {
            bool seen = false;
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                // Hidden labels and labels with other text do not count; one label that passes all
                // the checks is enough for a text.
                if (!label->isVisible() ||
                    (t.whole ? label->text() != t.text : !label->text().contains(t.text)))
                    continue;
                const QRect place(label->mapTo(box, QPoint()), label->size());
                // A wrapping label may break its text over lines, so its width proves nothing and
                // is not tested. Any other label must be at least as wide inside its margins as
                // its text is when drawn.
                const bool fits = label->wordWrap() || label->fontMetrics().horizontalAdvance(
                                                           label->text()) <= label->contentsRect().width();
                seen = seen || (box->rect().contains(place) && fits);
            }
            EXPECT_TRUE(seen) << t.text.toStdString();
        }
        about().Close();
    });
}

TEST_F(AboutBox, AClickOnALabelIsOneClickAndAnyLeftClickCloses) {
    int labelClicks = 0;
    // Gives this label a click of its own. If the label also passed the press on to its parent,
    // the box would close and the expectation below would fail.
    about().Label2.OnClick = [&] { ++labelClicks; };
    EXPECT_TRUE(stillOpenAfter([](QWidget* box) {
        QTest::mouseClick(box->findChild<QLabel*>("Label2"), Qt::LeftButton);
    })) << "the label's click also reached the box";
    EXPECT_EQ(labelClicks, 1);

    for (const char* name : {"Label5", "Image1", ""})
        EXPECT_FALSE(stillOpenAfter([name](QWidget* box) {
            // Without a name the click goes to the box itself, beside the label and the picture
            // that have no handler set here.
            QWidget* target = *name ? box->findChild<QWidget*>(name) : box;
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
        })) << name;
}

TEST_F(AboutBox, ARightClickLeavesItOpen) {
    // All four clicks happen in one opening, so any one of them that closed the box would make
    // this false.
    EXPECT_TRUE(stillOpenAfter([](QWidget* box) {
        for (const char* name : {"Label3", "Image1"})
            QTest::mouseClick(box->findChild<QWidget*>(name), Qt::RightButton, {}, QPoint(4, 4));
        QTest::mouseClick(box, Qt::RightButton, {}, QPoint(4, 4));
        QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(4, 4));
    }));
}

class EditDirectories : public testing::GuiFixture<> {
protected:
    EditDirectories() {
        // The added line gives the Stat File Viewer a folder from the start, while the Schedule
        // Editor has none. The tests below rely on this pair of one working and one greyed item.
        start(locationOnly() + "Stat File Viewer=/opt/stats\r\n");
        program->HomeForm->Show();
    }
};

TEST_F(EditDirectories, AProgramShowsItsFolderAndChangeAndClearStoreIt) {
    // The folder the person will pick when Change asks for one.
    platform.folderAnswers = {std::string("/opt/schedule")};
    std::vector<std::string> shown;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = windows.windowOf(*program->DirectoriesForm);
        auto* programs = dialog->findChild<QComboBox*>("ProgramBox");
        auto* folder = dialog->findChild<QLabel*>("DirectoryLabel");
        auto show = [&] { shown.push_back(folder->text().toStdString()); };
        QTest::keyClick(programs, Qt::Key_Down);
        show();
        QTest::keyClick(programs, Qt::Key_Down);
        show();
        QTest::mouseClick(dialog->findChild<QPushButton*>("ChangeButton"), Qt::LeftButton);
        show();
        QTest::keyClick(programs, Qt::Key_Up);
        show();
        QTest::mouseClick(dialog->findChild<QPushButton*>("ClearButton"), Qt::LeftButton);
        show();
        program->DirectoriesForm->Close();
    });
    program->HomeForm->LaunchDirectories1.userClick();

    // Step by step: Down reaches the Stat File Viewer with /opt/stats, Down again the Schedule
    // Editor with no folder, Change gives that one /opt/schedule, Up returns to /opt/stats, and
    // Clear empties it.
    EXPECT_EQ(shown, (std::vector<std::string>{"/opt/stats", "", "/opt/schedule", "/opt/stats", ""}));
    // One prompt in all: Change asks once, naming the selected program, and Clear does not ask.
    EXPECT_EQ(platform.folderPrompts,
              std::vector<std::string>{"Select The Location Of The Schedule Editor:"});
    // This local hides the fixture's home folder, which is why the settings file below is reached
    // through this->home.
    THomeForm& home = *program->HomeForm;
    EXPECT_EQ(program->app.state().CompanionFolders[0], "");
    EXPECT_EQ(program->app.state().CompanionFolders[1], "/opt/schedule");
    const std::string settings = testing::readFile(this->home / "velmora.ini");
    EXPECT_NE(settings.find("Schedule Editor=/opt/schedule"), std::string::npos) << settings;
    // A cleared program keeps its key with nothing after the equals sign; the line end in the
    // search text makes sure of that.
    EXPECT_NE(settings.find("Stat File Viewer=\r\n"), std::string::npos) << settings;
    QWidget* main = windows.windowOf(home);
    // The reverse of how the fixture began: the open main window's items have followed the change
    // without a restart.
    EXPECT_FALSE(main->findChild<QAction*>("StatFileViewer1")->isEnabled());
    EXPECT_TRUE(main->findChild<QAction*>("ScheduleEditor1")->isEnabled());
}

// Close and Escape each end the dialog as its close box does, and it opens again.
TEST_F(EditDirectories, CloseAndEscapeEachCloseIt) {
    for (const bool escape : {false, true}) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = windows.windowOf(*program->DirectoriesForm);
            shown = dialog->isVisible();
            auto* close = dialog->findChild<QPushButton*>("CloseButton");
            ASSERT_NE(close, nullptr);
            EXPECT_EQ(close->text(), "Close");
            if (escape)
                QTest::keyClick(dialog->findChild<QComboBox*>("ProgramBox"), Qt::Key_Escape);
            else
                QTest::mouseClick(close, Qt::LeftButton);
            // A dialog still up after either is closed here, so that the test goes on.
            if (dialog->isVisible()) {
                ADD_FAILURE() << (escape ? "Escape" : "Close") << " left the dialog open";
                program->DirectoriesForm->Close();
            }
        });
        program->HomeForm->LaunchDirectories1.userClick();
        // Proves the dialog really came up, since the form being hidden afterwards would also hold
        // if it had never opened.
        EXPECT_TRUE(shown) << escape;
        EXPECT_FALSE(program->DirectoriesForm->visible()) << escape;
    }
}

// A greyed Launch item says, as its tooltip and in the status bar, where its
// folder is set; one that works has no such hint.
TEST_F(EditDirectories, AGreyedLaunchItemSaysWhereItsFolderIsSet) {
    QWidget* main = windows.windowOf(*program->HomeForm);
    auto* greyed = main->findChild<QAction*>("ScheduleEditor1");
    auto* working = main->findChild<QAction*>("StatFileViewer1");
    EXPECT_FALSE(greyed->isEnabled());
    EXPECT_EQ(greyed->toolTip(), "Set its folder with Edit > Launch Directories");
    EXPECT_EQ(greyed->statusTip(), "Set its folder with Edit > Launch Directories");
    EXPECT_TRUE(working->isEnabled());
    // Only the status tip is compared for the working item: a QAction with no tooltip of its own
    // answers with one made from its text, so that would not be empty.
    EXPECT_EQ(working->statusTip(), "");
    auto* menu = main->findChild<QMenu*>("Launch1");
    // A QMenu does not show its items' tooltips unless this is switched on.
    EXPECT_TRUE(menu->toolTipsVisible());
    // Pointed at in the open menu, it says so in the status bar, and stops when left.
    auto* bar = static_cast<QMainWindow*>(main)->statusBar();
    // Unlike the modal dialogs above, popup returns at once, so the test can go on without a
    // timer.
    menu->popup(main->mapToGlobal(QPoint(20, 20)));
    QTest::mouseMove(menu, menu->actionGeometry(greyed).center());
    EXPECT_EQ(bar->currentMessage(), "Set its folder with Edit > Launch Directories");
    QTest::mouseMove(menu, menu->actionGeometry(working).center());
    EXPECT_EQ(bar->currentMessage(), "");
    menu->close();
    // Reached by the arrow keys as well, for a person without a mouse: the
    // working item first, then the greyed one after it.
    menu->popup(main->mapToGlobal(QPoint(20, 20)));
    // The menu was closed and opened afresh, so no item is active and the first Down lands on the
    // first one that can be reached.
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(menu->activeAction(), working);
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(menu->activeAction(), greyed);
    EXPECT_EQ(bar->currentMessage(), "Set its folder with Edit > Launch Directories");
    // Enter on it starts nothing and leaves the menu open.
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Up);
    EXPECT_EQ(bar->currentMessage(), "");
    menu->close();
}

} // namespace
} // namespace velmora
