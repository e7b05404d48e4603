#pragma once

#include <QApplication>

namespace velmora::bench {

// The one QApplication of a benchmark program, drawing offscreen.
inline QApplication& offscreenApp() {
    static int argc = 1;
    static char name[] = "velmora_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // The same figures on a desktop and on a machine without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The offscreen platform's notes (no raise(), say) would break up the table.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return new QApplication(argc, argv);
    }();
    return *app;
}

} // namespace velmora::bench
