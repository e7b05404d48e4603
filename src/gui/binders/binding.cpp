/*
 * Carries changes of a control to its widget, at once or held back. A notification ends in
 * changed(), which either refreshes or marks the binding pending until flush() runs, so many
 * changes cost one repaint. The observers are kept by pointer for the destructor to unsubscribe,
 * so they must outlive the binding.
 */
#include "binders/binding.h"

#include "controls/component.h"
#include "text.h"

#include <QSignalBlocker>

namespace velmora::gui {

// No refresh here: sync() is still pure virtual during this constructor, so the derived class
// makes the first one.
Binding::Binding(QObject* target, Component& component) : QObject(target), component_(component) {
    listen(component.viewObservers());
}

Binding::~Binding() {
    for (auto& [observers, id] : subscriptions_)
        observers->unsubscribe(id);
}

void Binding::listen(Observers& observers) {
    subscriptions_.emplace_back(&observers, observers.subscribe([this] { changed(); }));
}

void Binding::changed() {
    // Tested before pending_ is set, so three changes in one turn queue a single flush.
    if (atNextTurn_ && !pending_) QMetaObject::invokeMethod(this, &Binding::flush, Qt::QueuedConnection);
    if (deferred_ || atNextTurn_)
        pending_ = true;
    else
        refresh();
}

void Binding::flush() {
    if (!pending_) return;
    // Cleared first, so that a change arriving during the refresh is marked anew and not lost.
    pending_ = false;
    refresh();
}

void Binding::refresh() {
    const QSignalBlocker blocker(parent());
    sync();
}

void syncCommon(QWidget* widget, const Component& component) {
    widget->setEnabled(component.enabled());
    if (widget->parentWidget()) {
        // isVisibleTo gives the widget's own state even while its window is hidden, where
        // isVisible would be false.
        if (widget->isVisibleTo(widget->parentWidget()) != component.visible())
            widget->setVisible(component.visible());
    } else {
        // A widget not yet placed must not open as a window of its own: a hidden
        // one stays hidden when a layout takes it, a shown one is shown by it.
        if (!component.visible())
            widget->hide();
        else
            widget->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    }
    const QString hint = toQt(component.hint());
    if (widget->toolTip() != hint) widget->setToolTip(hint);
}

} // namespace velmora::gui

namespace velmora::gui {

void showAtNextTurn(QWidget* widget) {
    // Direct children only: the widget's own bindings, not those of widgets inside it.
    for (Binding* binding : widget->findChildren<Binding*>(Qt::FindDirectChildrenOnly))
        binding->setShownAtNextTurn(true);
}

void deferBindings(QWidget* window) {
    for (Binding* binding : window->findChildren<Binding*>())
        binding->setDeferred(true);
}

void flushBindings(QWidget* window) {
    for (Binding* binding : window->findChildren<Binding*>())
        binding->flush();
}

} // namespace velmora::gui
