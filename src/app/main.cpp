#include "app/program.h"
#include "app_icon.h"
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
    QApplication::setDesktopFileName("org.velmora.Velmora");
    QApplication::setWindowIcon(velmora::gui::applicationIcon());

    velmora::gui::QtPlatform platform;
    velmora::gui::QtWindowHost windows;
    velmora::gui::registerWindows(windows);
    try {
        velmora::Program program(platform, windows);
        program.createForms();
        program.HomeForm->Show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        platform.showError("Velmora", velmora::errorBoxText(error.what()));
        return 1;
    }
}
