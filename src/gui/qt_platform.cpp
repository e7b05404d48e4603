#include "qt_platform.h"

#include <algorithm>
#include <memory>
#include <sys/wait.h>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QThread>
#include <QUrl>

#include "platform/folder_events.h"
#include "platform/posix_services.h"
#include "platform/program_search.h"
#include "text.h"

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

// Velmora never writes team files, so its choosers offer no delete, rename or
// new folder: Qt's own dialog deletes a folder on Ctrl+D, Velmora's Launch
// Directories key. ReadOnly binds only Qt's own dialog; a desktop's native one
// ignores it, so Qt's is always used.
constexpr QFileDialog::Options ChooserOptions = QFileDialog::ReadOnly | QFileDialog::DontUseNativeDialog;

namespace {

// Moves a window, frame and all, to the middle of the screen it is on.
void centreOnScreen(QWidget* window) {
    const QScreen* shown = window->screen() ? window->screen() : QApplication::primaryScreen();
    if (!shown) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(shown->availableGeometry().center());
    window->move(frame.topLeft());
}

// A chooser with no window shown to stand over, as the first start's folder
// prompt before the main window appears, stands in the middle of the screen
// rather than in its corner.
class Chooser : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        if (!parentWidget() || !parentWidget()->isVisible()) centreOnScreen(this);
    }
};

} // namespace

std::optional<std::string> QtPlatform::browseForFolder(const std::string& title) {
    Chooser dialog(dialogParent(), toQt(title));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | ChooserOptions);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString folder = dialog.selectedFiles().first();
    if (folder.isEmpty()) return std::nullopt;
    return fromQtPath(folder);
}

std::optional<std::string> QtPlatform::runFileDialog(const FileDialogRequest& request) {
    Chooser dialog(dialogParent(), toQt(request.title), toQt(request.initialFolder));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOptions(ChooserOptions);
    if (!request.patterns.empty()) {
        QStringList patterns;
        // Some desktops' dialogs match patterns case by case; Windows names do not.
        for (const std::string& p : request.patterns) {
            patterns << toQt(p);
            if (toQt(p).toUpper() != toQt(p)) patterns << toQt(p).toUpper();
        }
        dialog.setNameFilter(toQt(request.filterName) + " (" + patterns.join(' ') + ")");
    }
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(toQt(request.defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return fromQtPath(dialog.selectedFiles().first());
}

std::optional<std::string> QtPlatform::openFile(const FileDialogRequest& request) {
    return runFileDialog(request);
}

std::vector<std::string> picturePatterns() {
    std::vector<std::string> patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.push_back("*." + format.toStdString());
    return patterns;
}

std::optional<std::string> QtPlatform::openPicture(const FileDialogRequest& request) {
    if (!request.patterns.empty()) return runFileDialog(request);
    FileDialogRequest withFormats = request;
    withFormats.patterns = picturePatterns();
    return runFileDialog(withFormats);
}

namespace {

// A plain message stands in the middle of the screen, not over the window it
// interrupts; it keeps that window as its parent so that it stays modal to it.
class ScreenCentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        // The box takes its final size here, before it appears.
        QMessageBox::showEvent(event);
        centreOnScreen(this);
    }
};

// Texts name paths and team files, which may hold "<" or "&": show them as they are.
void runBox(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void QtPlatform::showMessage(const std::string& title, const std::string& text) {
    ScreenCentredMessageBox box(QMessageBox::NoIcon, toQt(title), toQt(text), QMessageBox::Ok,
                                dialogParent());
    runBox(box);
}

void QtPlatform::showError(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, toQt(title), toQt(text), QMessageBox::Ok, dialogParent());
    runBox(box);
}

bool QtPlatform::openWithDesktop(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(path.c_str())));
}

std::string QtPlatform::findProgram(const std::string& program) {
    return velmora::findProgram(program, searchPath());
}

bool QtPlatform::startProgram(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList args;
    for (const std::string& a : arguments)
        args << QFile::decodeName(a.c_str());
    return QProcess::startDetached(QFile::decodeName(program.c_str()), args);
}

namespace {

// For as long as it lives, what a person does to any window is dropped. Qt's
// own exclusion of input only postpones it: a Ctrl+R pressed during a run would
// start another run the moment this one ends.
class InputDropper : public QObject {
public:
    InputDropper() { QApplication::instance()->installEventFilter(this); }
    ~InputDropper() override { QApplication::instance()->removeEventFilter(this); }
    InputDropper(const InputDropper&) = delete;
    InputDropper& operator=(const InputDropper&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: // taken as the focus's own, so no shortcut is looked for
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::NativeGesture:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            // Accepted, so that Qt makes no mouse events of an unhandled touch or pen.
            event->accept();
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            // Refused, so no text dragged from elsewhere lands in a box.
            event->ignore();
            return true;
        case QEvent::Close:
            // Only the desktop's close box; a close by code is no input.
            if (!event->spontaneous()) return false;
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

} // namespace

RunResult QtPlatform::runAndWait(const RunRequest& request) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The main window says what it waits for, as a console window's title would.
    QPointer<QWidget> home;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "HomeForm") home = top;
    const QString title = home ? home->windowTitle() : QString();
    if (home) home->setWindowTitle("Velmora - ZMP is running");
    RunResult result;
    {
        // Every event is handled, input included, so that input is dropped now
        // rather than left queued; paints, timers and resizes go on as usual.
        const InputDropper dropper;
        result = posix::runAndWait(request, [] { QApplication::processEvents(QEventLoop::AllEvents, 20); });
    }
    if (home) home->setWindowTitle(title);
    QApplication::restoreOverrideCursor();
    return result;
}

std::optional<std::string> QtPlatform::runForOutput(const std::vector<std::string>& words) {
    // Wine may take seconds to answer; the window waits as it does for ZMP.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<std::string> output;
    {
        const InputDropper dropper;
        output = posix::runForOutput(words, std::chrono::seconds(10),
                                     [] { QApplication::processEvents(QEventLoop::AllEvents, 20); });
    }
    QApplication::restoreOverrideCursor();
    return output;
}


std::optional<ScreenRoom> QtPlatform::screenRoom() {
    QWidget* home = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "HomeForm") home = top;
    const QScreen* screen = home && home->screen() ? home->screen() : QApplication::primaryScreen();
    if (!screen) return std::nullopt;
    // Another program counts in the screen's own pixels, not in Qt's scaled ones.
    const double ratio = screen->devicePixelRatio();
    const QSize room = screen->availableGeometry().size() * ratio;
    return ScreenRoom{room.width(), room.height(), screen->logicalDotsPerInchY() * ratio};
}

} // namespace velmora::gui

namespace velmora::gui {

namespace {

// The decoders' own warnings while one picture is read: a cut JPEG still
// decodes, grey where data is missing, and says so only as a warning.
QString decoderWarning;
QtMessageHandler previousHandler = nullptr;

void catchDecoderWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && context.category &&
        QByteArray(context.category).startsWith("qt.gui.imageio")) {
        if (decoderWarning.isEmpty()) decoderWarning = message;
        return;
    }
    if (previousHandler) previousHandler(type, context, message);
}

} // namespace

std::optional<PictureSize> QtPlatform::loadPicture(const std::string& path, std::string& error) {
    // The whole picture is decoded, so a damaged or cut file fails here.
    QImageReader reader(QFile::decodeName(path.c_str()));
    decoderWarning.clear();
    previousHandler = qInstallMessageHandler(catchDecoderWarnings);
    const QImage image = reader.read();
    qInstallMessageHandler(previousHandler);
    if (image.isNull()) {
        error = fromQt(reader.errorString());
        return std::nullopt;
    }
    if (!decoderWarning.isEmpty()) {
        error = "Damaged picture " + path + ": " + fromQt(decoderWarning.trimmed());
        return std::nullopt;
    }
    return PictureSize{image.width(), image.height()};
}

namespace {

// A folder's changes gathered as they come: told once none came for a moment,
// or soon after the first at the latest, so that a burst of writes is one
// telling, well within a second of its start.
class FolderChangeGatherer : public QObject {
public:
    static constexpr int QuietMs = 150;
    static constexpr int LatestMs = 600;

    FolderChangeGatherer(const std::string& folder, FolderChangeSink changed)
        : events_(folder), changed_(std::move(changed)) {}

    bool start() {
        if (events_.fd() < 0) return false;
        notifier_ = std::make_unique<QSocketNotifier>(events_.fd(), QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { read(); });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { tell(); });
        return true;
    }
    // The watch went: nothing more is told, even from a telling under way.
    void stop() {
        changed_ = {};
        timer_.stop();
        if (notifier_) notifier_->setEnabled(false);
    }

private:
    void read() {
        if (!events_.readInto(pending_)) notifier_->setEnabled(false);
        if (pending_.empty()) return;
        if (!first_.isValid()) first_.start();
        timer_.start(static_cast<int>(std::clamp<qint64>(LatestMs - first_.elapsed(), 0, QuietMs)));
    }
    void tell() {
        first_.invalidate();
        const FolderChanges changes = std::exchange(pending_, {});
        // A copy: the telling may end the watch, and so this sink.
        if (const FolderChangeSink changed = changed_) changed(changes);
    }

    FolderEvents events_;
    // Made after the reports' descriptor, and so gone before it closes.
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer timer_;
    QElapsedTimer first_;
    FolderChanges pending_;
    FolderChangeSink changed_;
};

class QtFolderWatch : public FolderWatch {
public:
    explicit QtFolderWatch(FolderChangeGatherer* gatherer) : gatherer_(gatherer) {}
    // Let go at the next turn of the loop: the watch may end inside its own telling.
    ~QtFolderWatch() override {
        gatherer_->stop();
        gatherer_->deleteLater();
    }

private:
    FolderChangeGatherer* gatherer_;
};

} // namespace

std::unique_ptr<FolderWatch> QtPlatform::watchFolder(const std::string& folder, FolderChangeSink changed) {
    auto* gatherer = new FolderChangeGatherer(folder, std::move(changed));
    if (!gatherer->start()) {
        delete gatherer;
        return nullptr;
    }
    return std::make_unique<QtFolderWatch>(gatherer);
}

} // namespace velmora::gui
