#include "app/program.h"
#include "app/start_arguments.h"
#include "app_icon.h"
#include "platform/paths.h"
#include "platform/posix_services.h"
#include "platform/report_folder.h"
#include "qt_platform.h"
#include "qt_window_host.h"
#include "windows/window_registry.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    // Our own words are read before Qt's, so that help, the version and a wrong
    // folder need no display.
    const velmora::StartArguments arguments = velmora::parseStartArguments({argv + 1, argv + argc});
    switch (arguments.action) {
    case velmora::StartArguments::Action::Help:
        std::fputs(velmora::startHelpText().c_str(), stdout);
        return 0;
    case velmora::StartArguments::Action::Version:
        std::fputs(velmora::startVersionText().c_str(), stdout);
        return 0;
    case velmora::StartArguments::Action::UsageError:
        std::fprintf(stderr, "velmora: %s\n%s", arguments.error.c_str(), velmora::startHelpText().c_str());
        return 2;
    case velmora::StartArguments::Action::Start:
        break;
    }
    if (!arguments.folder.empty()) {
        // The folder becomes the current one, so start-up takes it as the Home Directory.
        if (!velmora::isFolder(arguments.folder) || !velmora::posix::setCurrentFolder(arguments.folder)) {
            std::fprintf(stderr, "velmora: no such folder: %s\n", arguments.folder.c_str());
            return 2;
        }
    }
    // The report folders of runs a killed Velmora left behind.
    velmora::removeAbandonedReportFolders();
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
