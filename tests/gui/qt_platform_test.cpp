#include <QCursor>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/home_form.h"
#include "qt_app.h"
#include "qt_platform.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

// While ZMP runs the window keeps repainting (timers and paint events run) under
// a busy cursor, and the run returns only when the program has ended.
TEST(QtPlatformRun, WaitsForTheProgramUnderABusyCursorAndKeepsTheLoopTurning) {
    testing::qtApp();
    testing::TempFolder folder;
    gui::QtPlatform platform;
    bool busy = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (QApplication::overrideCursor())
            busy = busy || QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    timer.start(20);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(platform.runAndWait({"sh", "-c", "sleep 0.3; pwd > where"}, folder.path()));
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_TRUE(busy);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(platform.runAndWait({"no-such-program-velmora"}, folder.path()));
}

// What a message box showed, read while it is open.
struct ShownBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QRect frame;
    bool modal = false;
};

template <class Show> ShownBox shownBox(Show show) {
    ShownBox shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        shown = {box->windowTitle(), label ? label->text() : QString(),
                 label ? label->textFormat() : Qt::AutoText, box->frameGeometry(), box->isModal()};
        box->accept();
    });
    show();
    return shown;
}

// A path is shown as it is, never as markup, and a plain message stands in the
// middle of the screen however the main window lies.
TEST(QtPlatformMessages, ShowTheirTextAsItIsAndAPlainOneStandsMidScreen) {
    testing::qtApp();
    QWidget main;
    main.setObjectName("HomeForm");
    main.setGeometry(20, 30, 240, 120);
    main.show();
    const std::string path = "/home/zmp/<b>league</b>/velmora.ini & more";
    gui::QtPlatform platform;

    const ShownBox message = shownBox([&] { platform.showMessage("Velmora", "Could not open " + path); });
    EXPECT_EQ(message.title, "Velmora");
    EXPECT_EQ(message.text, QString::fromStdString("Could not open " + path));
    EXPECT_EQ(message.format, Qt::PlainText);
    EXPECT_TRUE(message.modal);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((message.frame.center() - screen.center()).manhattanLength(), 1)
        << message.frame.x() << "," << message.frame.y();

    const ShownBox error = shownBox([&] { platform.showError("Velmora", "Cannot open file " + path); });
    EXPECT_EQ(error.text, QString::fromStdString("Cannot open file " + path));
    EXPECT_EQ(error.format, Qt::PlainText);
}

// The ballpark picture dialog names no formats of its own: the platform offers
// every one its image readers load, in either letter case.
TEST(QtPlatformPictures, TheDialogOffersEveryFormatTheReadersLoad) {
    testing::qtApp();
    gui::QtPlatform platform;
    QStringList filters;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        filters = dialog->nameFilters();
        dialog->reject();
    });
    EXPECT_EQ(platform.openPicture(THomeForm::OpenPictureDialog1()), std::nullopt);
    ASSERT_EQ(filters.size(), 1) << filters.join('|').toStdString();
    const QString inside = filters[0].section('(', 1).chopped(1);
    const QStringList offered = inside.split(' ');
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    EXPECT_TRUE(formats.contains("jpg") && formats.contains("bmp"));
    for (const QByteArray& format : formats) {
        EXPECT_TRUE(offered.contains("*." + QString::fromLatin1(format))) << format.toStdString();
        EXPECT_TRUE(offered.contains("*." + QString::fromLatin1(format).toUpper())) << format.toStdString();
    }
}

} // namespace
} // namespace velmora
