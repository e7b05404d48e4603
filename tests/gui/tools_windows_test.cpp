#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "fakes/fake_platform.h"
#include "gui_fixture.h"
#include "qt_platform.h"
#include "tools/about_form.h"
#include "tools/ballparks_form.h"
#include "windows/ballparks_window.h"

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
            open = about().visible() && windows.windowOf(about())->isVisible();
            about().Close();
        });
        program->HomeForm->About1.userClick();
        return open;
    }
};

TEST_F(AboutBox, AClickOnALabelIsOneClickAndAnyLeftClickCloses) {
    int labelClicks = 0;
    about().Label2.OnClick = [&] { ++labelClicks; };
    EXPECT_TRUE(stillOpenAfter([](QWidget* box) {
        QTest::mouseClick(box->findChild<QLabel*>("Label2"), Qt::LeftButton);
    })) << "the label's click also reached the box";
    EXPECT_EQ(labelClicks, 1);

    for (const char* name : {"Label5", "Image1", ""})
        EXPECT_FALSE(stillOpenAfter([name](QWidget* box) {
            QWidget* target = *name ? box->findChild<QWidget*>(name) : box;
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
        })) << name;
}

TEST_F(AboutBox, ARightClickLeavesItOpen) {
    EXPECT_TRUE(stillOpenAfter([](QWidget* box) {
        for (const char* name : {"Label3", "Image1"})
            QTest::mouseClick(box->findChild<QWidget*>(name), Qt::RightButton, {}, QPoint(4, 4));
        QTest::mouseClick(box, Qt::RightButton, {}, QPoint(4, 4));
        QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(4, 4));
    }));
}

} // namespace
} // namespace velmora
