#include "gui_fixture.h"
#include "fakes/fake_platform.h"
#include "qt_platform.h"
#include "tools/ballparks_form.h"
#include "windows/ballparks_window.h"

#include <QImage>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// The fake platform, with pictures loaded by the real loader.
class PicturePlatform : public testing::FakePlatform {
public:
    std::optional<PictureSize> loadPicture(const std::string& path, std::string& error) override {
        return qt.loadPicture(path, error);
    }
    gui::QtPlatform qt;
};

class BallparkPictures : public testing::GuiFixture<PicturePlatform> {
protected:
    BallparkPictures() { start(locationOnly()); }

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
        QTimer::singleShot(0, [&] {
            QWidget* window = windows.windowOf(*program->BallparksForm);
            size = window->size();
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
    auto* window = dynamic_cast<gui::BallparksWindow*>(windows.windowOf(*program->BallparksForm));
    EXPECT_EQ(window->picture()->pixmap().size(), QSize(640, 480));
    EXPECT_TRUE(platform.errorTexts().empty());
}

TEST_F(BallparkPictures, ADamagedPictureIsAnErrorAndTheWindowStaysHidden) {
    const std::string whole = jpeg("whole.jpg", 400, 300);
    const std::string bytes = testing::readFile(whole);
    testing::writeFile(home / "cut.jpg", bytes.substr(0, bytes.size() / 3));
    testing::writeFile(home / "notes.jpg", "these are notes, not a picture\n");
    for (const char* name : {"cut.jpg", "notes.jpg"}) {
        platform.messages.clear();
        platform.pictureAnswers = {home / name};
        program->HomeForm->BallparkPictures1.userClick();
        ASSERT_EQ(platform.errorTexts().size(), 1u) << name;
        EXPECT_FALSE(program->BallparksForm->visible()) << name;
        EXPECT_FALSE(windows.windowOf(*program->BallparksForm)->isVisible()) << name;
    }
}

} // namespace
} // namespace velmora
