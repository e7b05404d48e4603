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
public:
    Binding(QObject* target, Component& component);
    ~Binding() override;

    // Brings the widget up to date with the control.
    void refresh();

protected:
    // Listens to further observers of the control (a list's rows, say).
    void listen(Observers& observers);
    virtual void sync() = 0;
    Component& component() { return component_; }

private:
    Component& component_;
    std::vector<std::pair<Observers*, int>> subscriptions_;
};

// The state every widget shares with its control: enabled, visible, hint.
void syncCommon(QWidget* widget, const Component& component);

} // namespace velmora::gui
