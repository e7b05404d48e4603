#pragma once

#include <QApplication>

namespace velmora::testing {

// The one QApplication of a test executable, made on first use.
inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "velmora_gui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace velmora::testing
