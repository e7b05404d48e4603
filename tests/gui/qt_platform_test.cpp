#include <functional>
#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/home_form.h"
#include "qt_app.h"
#include "qt_platform.h"
#include "support/files.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

// Looks every 20 ms, while the message loop turns, whether the wait cursor is up.
struct WaitCursorWatch {
    WaitCursorWatch() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QApplication::overrideCursor())
                seen = seen || QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        timer.start(20);
    }
    bool seen = false;
    QTimer timer;
};

// While ZMP runs the window keeps repainting (timers and paint events run) under
// a busy cursor, and the run returns only when the program has ended.
// A burst of writes is told once, well within a second of its start; the
// watch gone, nothing more is told.
TEST(QtPlatformWatch, GathersABurstOfChangesIntoOneTelling) {
    testing::qtApp();
    testing::TempFolder dat;
    gui::QtPlatform platform;
    std::vector<FolderChanges> told;
    std::unique_ptr<FolderWatch> watch =
        platform.watchFolder(dat.path(), [&](const FolderChanges& changes) { told.push_back(changes); });
    ASSERT_NE(watch, nullptr);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 40; ++i)
        testing::writeFile(dat / ("t" + std::to_string(i) + ".dat"), "*x\r\n");
    while (told.empty() && clock.elapsed() < 5000)
        QTest::qWait(10);
    EXPECT_LT(clock.elapsed(), 1000);
    QTest::qWait(300);
    ASSERT_EQ(told.size(), 1u);
    for (int i = 0; i < 40; ++i) {
        const std::string name = "t" + std::to_string(i) + ".dat";
        EXPECT_NE(std::find(told[0].names.begin(), told[0].names.end(), name), told[0].names.end()) << name;
    }
    watch.reset();
    testing::writeFile(dat / "late.dat", "*x\r\n");
    QTest::qWait(300);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(platform.watchFolder(dat / "none", [](const FolderChanges&) {}), nullptr);
}

TEST(QtPlatformRun, WaitsForTheProgramUnderABusyCursorAndKeepsTheLoopTurning) {
    testing::qtApp();
    testing::TempFolder folder;
    gui::QtPlatform platform;
    WaitCursorWatch busy;
    QElapsedTimer clock;
    clock.start();
    const RunResult ran =
        platform.runAndWait({{"/bin/sh", "-c", "sleep 0.3; pwd > where; exit 5"}, folder.path(), {}});
    EXPECT_EQ(ran.outcome, RunResult::Outcome::Ended);
    EXPECT_EQ(ran.exitStatus, 5);
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_TRUE(busy.seen);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(platform.runAndWait({{"no-such-program-velmora"}, folder.path(), {}}).started());
}

// Asking Wine for a short path may take seconds: the window waits busy, as for ZMP.
TEST(QtPlatformRun, WaitsForAnAnswerUnderABusyCursor) {
    testing::qtApp();
    gui::QtPlatform platform;
    WaitCursorWatch busy;
    EXPECT_EQ(platform.runForOutput({"/bin/sh", "-c", "sleep 0.3; echo ZMP~1"}), "ZMP~1\n");
    EXPECT_TRUE(busy.seen);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A window with something to type into, a button, a Ctrl+R action and a
// count of its paints.
class InputWindow : public QWidget {
public:
    InputWindow() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(edit);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        run->setShortcut(QKeySequence("Ctrl+R"));
        QObject::connect(run, &QAction::triggered, [this] { ++runs; });
        addAction(run);
    }
    QLineEdit* edit = new QLineEdit(this);
    QPushButton* button = new QPushButton("Go", this);
    QAction* run = new QAction("Run", this);
    int clicks = 0;
    int runs = 0;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The desktop's close box, as the window system delivers it.
void requestClose(QWidget& window) {
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(window.windowHandle(), &close);
}

struct InputCase {
    const char* name;
    std::function<void(InputWindow&)> give;
    std::function<bool(const InputWindow&)> tookEffect;
};

const InputCase inputCases[] = {
    {"typing", [](InputWindow& w) { QTest::keyClicks(w.edit, "abc"); },
     [](const InputWindow& w) { return !w.edit->text().isEmpty(); }},
    {"Ctrl+R", [](InputWindow& w) { QTest::keyClick(w.edit, Qt::Key_R, Qt::ControlModifier); },
     [](const InputWindow& w) { return w.runs > 0; }},
    {"a click", [](InputWindow& w) { QTest::mouseClick(w.button, Qt::LeftButton); },
     [](const InputWindow& w) { return w.clicks > 0; }},
    {"the close box", [](InputWindow& w) { requestClose(w); },
     [](const InputWindow& w) { return !w.isVisible(); }},
};

// What a person does while ZMP runs is dropped, not kept for later, so nothing
// else can start; the window still repaints, and takes input again afterwards.
TEST(QtPlatformRun, DropsInputWhileTheProgramRunsAndTakesItAgainAfterwards) {
    testing::qtApp();
    testing::TempFolder folder;
    gui::QtPlatform platform;
    InputWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.edit->setFocus();

    std::vector<std::string> effective;
    bool repainted = false;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(QApplication::overrideCursor(), nullptr) << "not inside the run";
        for (const InputCase& input : inputCases) {
            input.give(window);
            if (input.tookEffect(window)) effective.push_back(input.name);
        }
        const int paints = window.paints;
        window.update();
        // The program ends only once the window has repainted.
        auto* poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, [&, paints, poll] {
            if (window.paints == paints) return;
            repainted = true;
            poll->stop();
            testing::writeFile(folder.path() + "/go", "");
        });
        poll->start(5);
    });
    ASSERT_TRUE(
        platform
            .runAndWait({{"/bin/sh", "-c",
                          "i=0; while [ ! -e go ] && [ $i -lt 500 ]; do sleep 0.01; i=$((i+1)); done"},
                         folder.path(),
                         {}})
            .started());
    EXPECT_TRUE(repainted);
    EXPECT_EQ(effective, std::vector<std::string>{});

    for (const InputCase& input : inputCases) {
        input.give(window);
        EXPECT_TRUE(input.tookEffect(window)) << input.name << " after the run";
    }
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

// The folder browser and the open dialog offer no delete: a folder selected in
// them survives its context menu and the Delete key, with every "Are you sure?"
// answered Yes. Both are Qt's own dialog, as a desktop's native one would offer
// delete and rename whatever Velmora asks.
TEST(QtPlatformChoosers, OfferNoDeleteAction) {
    testing::qtApp();
    testing::TempFolder folder;
    const std::string dat = folder / "dat";
    gui::QtPlatform platform;
    const std::function<void()> choosers[] = {
        [&] { platform.browseForFolder("Select Your ZMP .DAT File Folder:"); },
        [&] {
            platform.openFile(
                {"Load a command line file", folder.path(), "ZMP command line file", {"*.zmpb"}, ""});
        },
    };
    for (size_t i = 0; i < std::size(choosers); ++i) {
        mkdir(dat.c_str(), 0755);
        testing::writeFile(dat + "/TEAMA98.dat", "*team\r\n");
        bool menuShown = false;
        bool deleteOffered = false;
        bool qtsOwn = false;
        // Answers what the dialog puts up: its context menu by choosing Delete
        // when it is there, a question by Yes.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menuShown = true;
                for (QAction* action : menu->actions())
                    if (action->objectName() == "qt_delete_action" && action->isEnabled() &&
                        action->isVisible()) {
                        deleteOffered = true;
                        QTimer::singleShot(0, action, &QAction::trigger);
                    }
                menu->close();
            } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
            }
        });
        answer.start(20);
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            qtsOwn = dialog->testOption(QFileDialog::DontUseNativeDialog) &&
                     dialog->testOption(QFileDialog::ReadOnly);
            dialog->setDirectory(QString::fromStdString(folder.path()));
            auto* list = dialog->findChild<QListView*>("listView");
            auto* model = dialog->findChild<QFileSystemModel*>();
            QModelIndex index;
            QElapsedTimer waited;
            waited.start();
            while (list && model && waited.elapsed() < 5000 &&
                   (!(index = model->index(QString::fromStdString(dat))).isValid() ||
                    list->visualRect(index).isEmpty()))
                QTest::qWait(10);
            if (index.isValid()) {
                dialog->activateWindow();
                list->setFocus();
                list->setCurrentIndex(index);
                emit list->customContextMenuRequested(list->visualRect(index).center());
                QTest::qWait(100);
                QTest::keyClick(list, Qt::Key_Delete);
                QTest::qWait(100);
            }
            dialog->reject();
        });
        choosers[i]();
        EXPECT_TRUE(menuShown) << "chooser " << i;
        EXPECT_FALSE(deleteOffered) << "chooser " << i;
        EXPECT_TRUE(qtsOwn) << "chooser " << i;
        EXPECT_TRUE(testing::fileExists(dat + "/TEAMA98.dat")) << "chooser " << i;
    }
}

// A chooser with no window shown to stand over (the first start's folder
// prompt) stands in the middle of the screen; one over the shown main window
// is left where Qt puts it, over that window.
TEST(QtPlatformChoosers, OneWithNoWindowShownStandsMidScreen) {
    testing::qtApp();
    QWidget main;
    main.setObjectName("HomeForm");
    main.setGeometry(20, 30, 240, 120);
    gui::QtPlatform platform;
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    for (const bool mainShown : {false, true}) {
        main.setVisible(mainShown);
        QRect frame;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            frame = dialog->frameGeometry();
            dialog->reject();
        });
        EXPECT_EQ(platform.browseForFolder("Select Your ZMP .DAT File Folder:"), std::nullopt);
        ASSERT_FALSE(frame.isNull()) << "no chooser was shown";
        const int offCentre = (frame.center() - screen.center()).manhattanLength();
        if (mainShown)
            EXPECT_GT(offCentre, 1) << "over the main window";
        else
            EXPECT_LE(offCentre, 1) << frame.x() << "," << frame.y();
    }
}

// Reading a watched folder's file is no change; a telling may end its own
// watch, after which nothing is told.
TEST(QtPlatformWatch, AReadingIsNoChangeAndATellingMayEndItsWatch) {
    testing::qtApp();
    testing::TempFolder folder;
    testing::writeFile(folder / "box1", "one\r\n");
    gui::QtPlatform platform;
    int told = 0;
    std::unique_ptr<FolderWatch> watch;
    watch = platform.watchFolder(folder.path(), [&](const FolderChanges&) { ++told; });
    ASSERT_NE(watch, nullptr);
    testing::writeFile(folder / "box1", "two\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(told, 1, 5000);
    EXPECT_EQ(testing::readFile(folder / "box1"), "two\r\n");
    QTest::qWait(300);
    EXPECT_EQ(told, 1);

    watch = platform.watchFolder(folder.path(), [&](const FolderChanges&) {
        ++told;
        watch.reset();
    });
    testing::writeFile(folder / "card1", "card\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(told, 2, 5000);
    EXPECT_EQ(watch, nullptr);
    testing::writeFile(folder / "star1", "star\r\n");
    QTest::qWait(300);
    EXPECT_EQ(told, 2);
}

} // namespace
} // namespace velmora
