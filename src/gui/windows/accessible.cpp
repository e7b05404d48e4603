/*
 * Gives controls their spoken names and windows their Tab order. For the order, two functions call
 * each other down the tree of layouts and widgets, adding focusable widgets to one shared list,
 * which is then chained pair by pair. A widget that no layout or scroll area holds is not reached.
 */
#include "windows/accessible.h"

#include <algorithm>
#include <vector>

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStatusBar>

namespace velmora::gui {

QLabel* nameBy(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    // The buddy names it only beside it; a control in a box of its own needs the words.
    QString words = label->text();
    // Drops the mnemonic mark but keeps a doubled one as a single sign: "&Name:" ends as "Name",
    // "R&&D" as "R&D".
    words.remove(QRegularExpression("&(?!&)"));
    if (words.endsWith(':')) words.chop(1);
    control->setAccessibleName(words.trimmed());
    return label;
}

namespace {

void collectStops(QLayout* layout, std::vector<QWidget*>& stops);

void collectStops(QWidget* widget, std::vector<QWidget*>& stops) {
    if (widget->isWindow()) return;
    if (widget->focusPolicy() & Qt::TabFocus) stops.push_back(widget);
    // A scroll area holds its content as a widget, not in a layout, so it is entered through
    // widget().
    if (auto* area = qobject_cast<QScrollArea*>(widget)) {
        if (area->widget()) collectStops(area->widget(), stops);
    } else if (widget->layout()) {
        collectStops(widget->layout(), stops);
    }
}

void collectStops(QLayout* layout, std::vector<QWidget*>& stops) {
    struct Placed {
        int row;
        int column;
        QLayoutItem* item;
    };
    std::vector<Placed> items;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    auto* box = qobject_cast<QBoxLayout*>(layout);
    const bool backwards =
        box && (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop);
    for (int i = 0; i < layout->count(); ++i) {
        int row = i, column = 0, rows = 1, columns = 1;
        if (grid) grid->getItemPosition(i, &row, &column, &rows, &columns);
        // Negated indexes turn the order round: three items get rows 0, -1 and -2, so the last one
        // added is read first.
        if (backwards) row = -i;
        items.push_back({row, column, layout->itemAt(i)});
    }
    // Stable, so items that share a grid cell stay in the order they were added.
    std::stable_sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    for (const Placed& placed : items) {
        if (QWidget* widget = placed.item->widget())
            collectStops(widget, stops);
        else if (QLayout* inner = placed.item->layout())
            collectStops(inner, stops);
    }
}

} // namespace

QWidget* tabInReadingOrder(QWidget* window) {
    std::vector<QWidget*> stops;
    // A main window's own layout holds its bars and docks in an order of its own.
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        if (main->centralWidget()) collectStops(main->centralWidget(), stops);
        if (main->statusBar()) collectStops(main->statusBar(), stops);
    } else if (window->layout()) {
        collectStops(window->layout(), stops);
    }
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    // isVisibleTo asks whether the control would show once the window does, so this also works
    // before the window is shown.
    for (QWidget* stop : stops)
        if (stop->isVisibleTo(window) && stop->isEnabled()) return stop;
    return nullptr;
}

} // namespace velmora::gui
