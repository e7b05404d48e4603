#pragma once

#include <QString>

class QLabel;
class QWidget;

// What a person who does not use the mouse, or does not see the screen, needs
// of a window's controls: a name for each, and Tab in reading order.
namespace velmora::gui {

// The label names the control: a screen reader reads its words for it.
QLabel* nameBy(QLabel* label, QWidget* control);
// The words a screen reader reads for a control no label names, as a check box
// without a caption saying what it switches on.
template <class W> W* named(W* control, const QString& name) {
    control->setAccessibleName(name);
    return control;
}
// Makes Tab go through the controls of a window in reading order: as its
// layouts place them, rows top to bottom and left to right within a row.
// Returns the first of them that takes the focus now, or null.
QWidget* tabInReadingOrder(QWidget* window);

} // namespace velmora::gui
