#include "qt_window_host.h"

#include "controls/form.h"
#include "binders/binding.h"
#include "windows/accessible.h"
#include "windows/plain_window.h"
#include "windows/window_size.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>

namespace velmora::gui {

namespace {

// Turns the window's close box into the form's own close, so the form decides;
// and tells the form when its window becomes active.
class CloseFilter : public QObject {
public:
    CloseFilter(QWidget* window, TForm& form) : QObject(window), form_(form) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // The form learns that its window became the active one, and decides.
        if (event->type() == QEvent::WindowActivate) {
            form_.userActivate();
            return false;
        }
        if (event->type() != QEvent::Close || !form_.visible()) return false;
        event->ignore();
        form_.userClose();
        return true;
    }

private:
    TForm& form_;
};

} // namespace

void QtWindowHost::registerWindow(const std::string& formName, Factory factory) {
    factories_[formName] = std::move(factory);
}

QWidget* QtWindowHost::windowOf(TForm& form) const {
    auto found = windows_.find(&form);
    return found == windows_.end() ? nullptr : found->second.data();
}

void QtWindowHost::formCreated(TForm& form) {
    auto factory = factories_.find(form.name());
    QWidget* window =
        factory != factories_.end() ? factory->second(form, main_) : new PlainWindow(form, main_);
    window->setObjectName(QString::fromStdString(form.name()));
    if (!main_) main_ = window;
    // Whatever controls a window was given, Tab reads them in order.
    tabInReadingOrder(window);
    new CloseFilter(window, form);
    // Escape ends a dialog shown beside the main window without a close event:
    // it counts as the close box, as it does for a modal one.
    if (auto* dialog = qobject_cast<QDialog*>(window))
        QObject::connect(dialog, &QDialog::finished, dialog, [this, &form] {
            if (!modal_.count(&form) && form.visible()) form.userClose();
        });
    windows_[&form] = window;
}

void QtWindowHost::formDestroyed(TForm& form) {
    auto found = windows_.find(&form);
    if (found == windows_.end()) return;
    delete found->second.data();
    windows_.erase(found);
    modal_.erase(&form);
    drawn_.erase(&form);
}

void QtWindowHost::showForm(TForm& form) {
    QWidget* window = windowOf(form);
    if (!window) return;
    QWidget* over = window != main_ ? main_.data() : nullptr;
    if (!window->property(KeepsItsPlace).toBool()) placeWindow(window, over);
    flushBindings(window);
    window->show();
    window->raise();
    // A window shown outside the message loop needs one turn to appear.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    keepOnScreen(window, over);
}

void QtWindowHost::runModal(TForm& form) {
    auto* dialog = qobject_cast<QDialog*>(windowOf(form));
    if (!dialog) return;
    placeWindow(dialog, main_);
    QTimer::singleShot(0, dialog, [this, dialog] {
        keepOnScreen(dialog, main_);
        // Each opening starts at its first control, not where the last one ended.
        if (QWidget* first = tabInReadingOrder(dialog)) first->setFocus(Qt::TabFocusReason);
    });
    modal_.insert(&form);
    dialog->exec();
    modal_.erase(&form);
    // Escape ends the dialog without a close event: treat it as the close box.
    if (form.visible()) form.userClose();
}

void QtWindowHost::hideForm(TForm& form) {
    QWidget* window = windowOf(form);
    if (!window) return;
    // The program ends with its main window: the windows open beside it go too.
    if (window == main_)
        for (auto& [other, shown] : windows_)
            if (other != &form) other->Close();
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog && modal_.count(&form))
        dialog->done(QDialog::Accepted);
    else
        window->close();
}

void QtWindowHost::repaintForm(TForm& form) {
    QWidget* window = windowOf(form);
    if (!window || !window->isVisible()) return;
    const Clock::time_point time = now();
    auto drawn = drawn_.find(&form);
    if (drawn != drawn_.end() && time - drawn->second.at < RepaintInterval) {
        // Should no later request come before the message loop runs (a message
        // box in a scan, say), the loop draws the latest state; a window hidden
        // by then needs nothing. The timer lives with its window.
        QPointer<QTimer>& catchUp = drawn->second.catchUp;
        if (!catchUp) {
            catchUp = new QTimer(window);
            catchUp->setSingleShot(true);
            catchUp->setInterval(0);
            QObject::connect(catchUp, &QTimer::timeout, window, [window] {
                if (!window->isVisible()) return;
                flushBindings(window);
                window->update();
            });
        }
        if (!catchUp->isActive()) catchUp->start();
        return;
    }
    if (drawn == drawn_.end()) drawn = drawn_.emplace(&form, Drawn{}).first;
    drawn->second.at = time;
    if (drawn->second.catchUp) drawn->second.catchUp->stop();
    flushBindings(window);
    window->repaint();
}

} // namespace velmora::gui
