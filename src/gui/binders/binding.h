#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace velmora {
class Component;
class Observers;
} // namespace velmora

namespace velmora::gui {

// Joins one widget to one core control, both ways: the widget's user signals
// call the control's user action; a change of the control updates the widget
// with its signals blocked, so nothing echoes back. Lives as a child of the
// widget and stops listening when the widget goes.
class Binding : public QObject {
    Q_OBJECT
public:
    Binding(QObject* target, Component& component);
    ~Binding() override;

    // Brings the widget up to date with the control.
    void refresh();
    // The widget or action bound, and its control: a test compares the two.
    QObject* target() const { return parent(); }
    const Component& control() const { return component_; }

    // A deferred binding shows changes only when flushed: a window that code
    // repaints outside the message loop takes the texts of its last state at
    // each repaint, not every one of its thousands of changes.
    void setDeferred(bool deferred) { deferred_ = deferred; }
    // A binding shown at the next turn of the message loop takes only the last
    // of the changes code makes meanwhile, as a count a scan sets per entry.
    void setShownAtNextTurn(bool atNextTurn) { atNextTurn_ = atNextTurn; }
    void flush();

protected:
    // Listens to further observers of the control (a list's rows, say).
    void listen(Observers& observers);
    virtual void sync() = 0;
    Component& component() { return component_; }

private:
    void changed();

    Component& component_;
    bool deferred_ = false;
    bool atNextTurn_ = false;
    bool pending_ = false;
    std::vector<std::pair<Observers*, int>> subscriptions_;
};

// The state every widget shares with its control: enabled, visible, hint.
void syncCommon(QWidget* widget, const Component& component);

// Shows a widget's control at the next turn of the message loop.
void showAtNextTurn(QWidget* widget);

// Defers, or flushes, every binding of the widgets of a window.
void deferBindings(QWidget* window);
void flushBindings(QWidget* window);

} // namespace velmora::gui
