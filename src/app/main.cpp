#include "app/program.h"
#include "qt_platform.h"
#include "qt_window_host.h"
#include "windows/window_registry.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <exception>

int main(int argc, char** argv) {
    // Velmora takes no arguments of its own; Qt's are for Qt.
    QApplication application(argc, argv);
    QApplication::setApplicationName("Velmora");
    QApplication::setDesktopFileName("org.velmora.Velmora");
    Q_INIT_RESOURCE(velmora);
    QIcon icon = QIcon::fromTheme("org.velmora.Velmora");
    if (icon.isNull())
        for (int size : {32, 64, 256}) icon.addFile(QString(":/icons/velmora-%1.png").arg(size));
    QApplication::setWindowIcon(icon);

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
