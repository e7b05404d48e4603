#include "qt_platform.h"

#include "platform/posix_services.h"
#include "text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QUrl>
#include <sys/wait.h>

namespace velmora::gui {

QWidget* dialogParent() {
    if (QWidget* active = QApplication::activeModalWidget()) return active;
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "HomeForm") return top;
    return nullptr;
}

std::string QtPlatform::currentFolder() { return posix::currentFolder(); }

bool QtPlatform::setCurrentFolder(const std::string& folder) { return posix::setCurrentFolder(folder); }

std::optional<std::string> QtPlatform::browseForFolder(const std::string& title) {
    const QString folder = QFileDialog::getExistingDirectory(dialogParent(), toQt(title));
    if (folder.isEmpty()) return std::nullopt;
    return fromQtPath(folder);
}

std::optional<std::string> QtPlatform::runFileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(dialogParent(), toQt(request.title), toQt(request.initialFolder));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.patterns.empty()) {
        QStringList patterns;
        for (const std::string& p : request.patterns) patterns << toQt(p);
        dialog.setNameFilter(toQt(request.filterName) + " (" + patterns.join(' ') + ")");
    }
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(toQt(request.defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return fromQtPath(dialog.selectedFiles().first());
}

std::optional<std::string> QtPlatform::openFile(const FileDialogRequest& request) { return runFileDialog(request); }

std::optional<std::string> QtPlatform::openPicture(const FileDialogRequest& request) {
    return runFileDialog(request);
}

void QtPlatform::showMessage(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, toQt(title), toQt(text), QMessageBox::Ok, dialogParent());
    box.exec();
}

void QtPlatform::showError(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, toQt(title), toQt(text), QMessageBox::Ok, dialogParent());
    box.exec();
}

bool QtPlatform::openWithDesktop(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(path.c_str())));
}

std::string QtPlatform::findProgram(const std::string& program) { return posix::findProgram(program); }

bool QtPlatform::startProgram(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList args;
    for (const std::string& a : arguments) args << QFile::decodeName(a.c_str());
    return QProcess::startDetached(QFile::decodeName(program.c_str()), args);
}

bool QtPlatform::runAndWait(const std::vector<std::string>& words, const std::string& folder) {
    const int pid = posix::spawn(words, folder);
    if (pid < 0) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) break;
        // Repaint, but take no input: nothing else can start meanwhile.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(20);
    }
    QApplication::restoreOverrideCursor();
    return true;
}

std::string QtPlatform::shortPath(const std::string& path) { return posix::shortPath(path); }

} // namespace velmora::gui
