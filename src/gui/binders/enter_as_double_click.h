#pragma once

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace velmora::gui {

// Enter on the selected row of a row list counts as a double click on it. Rows is
// a core control with selected() and userDoubleClick(row).
template <class Rows> class EnterAsDoubleClick : public QObject {
public:
    EnterAsDoubleClick(QAbstractItemView* view, Rows& rows) : QObject(view), rows_(rows) {
        view->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || rows_.selected() < 0) return false;
        rows_.userDoubleClick(rows_.selected());
        return true;
    }

private:
    Rows& rows_;
};

} // namespace velmora::gui
