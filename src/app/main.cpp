#include "app/program.h"
#include "qt_platform.h"
#include "qt_window_host.h"
#include "windows/window_registry.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

int main(int argc, char** argv) {
    // Velmora takes no arguments of its own; Qt's are for Qt.
    QApplication application(argc, argv);
    QApplication::setApplicationName("Velmora");
    QApplication::setApplicationDisplayName("Velmora");

    velmora::gui::QtPlatform platform;
    velmora::gui::QtWindowHost windows;
    velmora::gui::registerWindows(windows);
    try {
        velmora::Program program(platform, windows);
        program.CreateForms();
        program.HomeForm->Show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        platform.showError("Velmora", velmora::errorBoxText(error.what()));
        return 1;
    }
}
