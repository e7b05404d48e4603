#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "gui_fixture.h"
#include "support/team_file_text.h"

namespace velmora {
namespace {

// Records what the loading window shows at each of its repaints.
class RecordingHost : public gui::QtWindowHost {
public:
    struct Shown {
        std::string processing;
        std::string progress;
        int bar;
        bool visible;
    };
    std::vector<Shown> repaints;

    void repaintForm(TForm& form) override {
        QtWindowHost::repaintForm(form);
        QWidget* window = windowOf(form);
        repaints.push_back({window->findChild<QLabel*>("Label3")->text().toStdString(),
                            window->findChild<QLabel*>("Label5")->text().toStdString(),
                            window->findChild<QProgressBar*>("ProgressBar1")->value(), window->isVisible()});
    }
};

using LoadingWindow = testing::GuiFixture<testing::FakePlatform, RecordingHost>;

TEST_F(LoadingWindow, EachRepaintShowsTheScansLatestProgress) {
    const std::string dat = home / "dat";
    ASSERT_EQ(mkdir(dat.c_str(), 0755), 0);
    for (const char* name : {"A.DAT", "b.dat", "c.dat"})
        testing::writeFile(dat + "/" + name, testing::teamFileText(std::vector<int>{5, 5}));
    start("[Location]\r\nDAT Directory=" + dat + "\r\n");

    ASSERT_EQ(windows.repaints.size(), 3u);
    std::vector<std::string> progress;
    for (const RecordingHost::Shown& shown : windows.repaints) {
        EXPECT_TRUE(shown.visible);
        EXPECT_EQ(shown.processing.rfind("Processing:  ", 0), 0u) << shown.processing;
        EXPECT_NE(shown.processing.find(" -- Line 15 of 16"), std::string::npos) << shown.processing;
        progress.push_back(shown.progress + " " + std::to_string(shown.bar));
    }
    EXPECT_EQ(progress, (std::vector<std::string>{"Loading process is 33% complete 3333",
                                                  "Loading process is 66% complete 6666",
                                                  "Loading process is 100% complete 10000"}));
    // The name is shown in small letters, whatever its case in the folder.
    EXPECT_TRUE(
        std::any_of(windows.repaints.begin(), windows.repaints.end(), [](const RecordingHost::Shown& s) {
            return s.processing.find(" a.dat ") != std::string::npos;
        }));
    EXPECT_EQ(program->HomeForm->TeamList.count(), 3u);
}

TEST_F(LoadingWindow, EachControlHasItsPlaceAndSize) {
    start(locationOnly());
    // The one made at start-up is laid out as every scan's is.
    QWidget* window = windows.windowOf(*program->LoadingScreen);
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
