#include "qt_app.h"
#include "qt_platform.h"
#include "support/temp_folder.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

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

} // namespace
} // namespace velmora
