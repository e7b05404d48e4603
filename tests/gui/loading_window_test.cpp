#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <deque>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "gui_fixture.h"
#include "support/team_file_text.h"
#include "teams/loading_screen.h"

namespace velmora {
namespace {

// Whether a window was painted while it lived.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* window) : window_(window) { window->installEventFilter(this); }
    ~PaintSpy() override { window_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
    bool painted = false;

private:
    QWidget* window_;
};

// Records what the loading window shows at each repaint request, on a clock of
// its own: each request comes one repaint interval after the last unless a
// test gives the gaps before the first requests.
class RecordingHost : public gui::QtWindowHost {
public:
    struct Shown {
        std::string processing;
        std::string progress;
        int bar;
        bool visible;
        bool painted;
        Qt::WindowFlags flags;
        QPoint centre;
        QPoint mainCentre;
    };
    std::vector<Shown> repaints;
    std::deque<std::chrono::milliseconds> gaps;

    void repaintForm(TForm& form) override {
        QWidget* window = windowOf(form);
        if (gaps.empty()) {
            time_ += RepaintInterval;
        } else {
            time_ += gaps.front();
            gaps.pop_front();
        }
        PaintSpy spy(window);
        QtWindowHost::repaintForm(form);
        repaints.push_back({window->findChild<QLabel*>("Label3")->text().toStdString(),
                            window->findChild<QLabel*>("Label5")->text().toStdString(),
                            window->findChild<QProgressBar*>("ProgressBar1")->value(), window->isVisible(),
                            spy.painted, window->windowFlags(), window->frameGeometry().center(),
                            mainWindow()->frameGeometry().center()});
    }

protected:
    Clock::time_point now() const override { return time_; }

private:
    Clock::time_point time_;
};

class LoadingWindow : public testing::GuiFixture<testing::FakePlatform, RecordingHost> {
protected:
    // A DAT Directory of `count` small team files.
    std::string teamFolder(int count) {
        const std::string dat = home / "dat";
        EXPECT_EQ(mkdir(dat.c_str(), 0755), 0);
        for (int i = 0; i < count; ++i)
            testing::writeFile(dat + "/" + std::string(1, (i + 1 == count ? 'A' : 'a') + i) +
                                   (i + 1 == count ? ".DAT" : ".dat"),
                               testing::teamFileText(std::vector<int>{5, 5}));
        return "[Location]\r\nDAT Directory=" + dat + "\r\n";
    }
    // What each repaint request showed of the progress, from the first that
    // showed any: until the count is in, the window shows only the file read.
    std::vector<std::string> progressShown() const {
        std::vector<std::string> progress;
        for (const RecordingHost::Shown& shown : windows.repaints)
            if (!progress.empty() || shown.progress != "Loading process is xxx% complete.")
                progress.push_back(shown.progress + " " + std::to_string(shown.bar));
        return progress;
    }
};

TEST_F(LoadingWindow, EachRepaintShowsTheScansLatestProgress) {
    start(teamFolder(3));

    for (const RecordingHost::Shown& shown : windows.repaints) {
        EXPECT_TRUE(shown.visible);
        EXPECT_TRUE(shown.painted);
        EXPECT_EQ(shown.processing.rfind("Processing:  ", 0), 0u) << shown.processing;
        EXPECT_NE(shown.processing.find(" -- Line 15 of 16"), std::string::npos) << shown.processing;
    }
    EXPECT_EQ(progressShown(), (std::vector<std::string>{"Loading process is 33% complete 3333",
                                                         "Loading process is 66% complete 6666",
                                                         "Loading process is 100% complete 10000"}));
    // The name is shown in small letters, whatever its case in the folder. The
    // last file's line is told however the pool's reading went.
    EXPECT_TRUE(
        std::any_of(windows.repaints.begin(), windows.repaints.end(), [](const RecordingHost::Shown& s) {
            return s.processing.find(" c.dat ") != std::string::npos;
        }));
    EXPECT_EQ(program->HomeForm->TeamList.count(), 3u);
}

// A request within an interval of the last drawing is skipped; the next one at
// or after the interval draws the state of its own time, not the skipped one's.
TEST_F(LoadingWindow, RepaintsAtMostOnceAnIntervalAndThenTheLatestState) {
    using std::chrono::milliseconds;
    start(locationOnly());
    const FormPtr<TLoadingScreen> window = createForm<TLoadingScreen>(program->app);
    TLoadingScreen& loading = *window;
    loading.Show();
    windows.repaints.clear();
    // Half an interval after a drawing, then the rest of it, a quarter, then two.
    const auto interval = RecordingHost::RepaintInterval;
    windows.gaps = {milliseconds(0), interval / 2, interval - interval / 2, interval / 4, interval * 2};
    for (const char* file : {"a.dat", "b.dat", "c.dat", "d.dat", "e.dat"}) {
        loading.Label3.setCaption(file);
        loading.Repaint();
    }

    std::vector<bool> painted;
    std::vector<std::string> files;
    for (const RecordingHost::Shown& shown : windows.repaints) {
        painted.push_back(shown.painted);
        files.push_back(shown.processing);
    }
    EXPECT_EQ(painted, (std::vector<bool>{true, false, true, false, true}));
    // A skipped request leaves the state drawn before it.
    EXPECT_EQ(files, (std::vector<std::string>{"a.dat", "a.dat", "c.dat", "c.dat", "e.dat"}));
}

// A skipped request that no other follows is drawn when the message loop runs.
TEST_F(LoadingWindow, ASkippedRepaintIsDrawnWhenTheMessageLoopRuns) {
    start(locationOnly());
    const FormPtr<TLoadingScreen> window = createForm<TLoadingScreen>(program->app);
    TLoadingScreen& loading = *window;
    loading.Show();
    auto* progress = windows.windowOf(loading)->findChild<QLabel*>("Label5");
    windows.gaps = {std::chrono::milliseconds(0), std::chrono::milliseconds(0)};
    loading.Label5.setCaption("first");
    loading.Repaint();
    loading.Label5.setCaption("latest");
    loading.Repaint();
    EXPECT_EQ(progress->text().toStdString(), "first");
    EXPECT_TRUE(QTest::qWaitFor([&] { return progress->text() == "latest"; }, 1000));
}

// The window of a scan the user starts has no title bar and stands over the
// main window, wherever that is.
TEST_F(LoadingWindow, IsFramelessAndCentredOverTheMainWindowInARefresh) {
    start(teamFolder(2));
    program->HomeForm->Show();
    windows.mainWindow()->move(40, 30);
    windows.repaints.clear();
    program->HomeForm->RefreshButton.userClick();

    ASSERT_GE(windows.repaints.size(), 2u);
    for (const RecordingHost::Shown& shown : windows.repaints) {
        EXPECT_TRUE(shown.flags.testFlag(Qt::FramelessWindowHint));
        EXPECT_LE((shown.centre - shown.mainCentre).manhattanLength(), 1)
            << shown.centre.x() << "," << shown.centre.y() << " over " << shown.mainCentre.x() << ","
            << shown.mainCentre.y();
    }
}

TEST_F(LoadingWindow, EachControlHasItsPlaceAndSize) {
    start(locationOnly());
    const FormPtr<TLoadingScreen> loading = createForm<TLoadingScreen>(program->app);
    QWidget* window = windows.windowOf(*loading);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(298, 107));
    const std::pair<const char*, QRect> places[] = {
        {"Panel1", QRect(0, 0, 298, 107)}, {"Label1", QRect(4, 3, 292, 19)},
        {"Label2", QRect(4, 33, 292, 14)}, {"Label3", QRect(4, 33, 292, 14)},
        {"Label5", QRect(4, 62, 292, 14)}, {"ProgressBar1", QRect(4, 87, 290, 16)},
    };
    for (const auto& [name, place] : places) {
        QWidget* control = window->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->geometry(), place) << name;
    }
}

} // namespace
} // namespace velmora
