#pragma once

#include <QFont>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QWidget;

namespace velmora {
class Button;
class CheckBox;
class ComboBox;
class EditBox;
class Label;
class ListBox;
class Panel;
class SpinEdit;
class UpDown;
} // namespace velmora

// Widgets made for a core control, named after it and bound to it.
namespace velmora::gui {

class UpDownWidget;

QCheckBox* checkBox(QWidget* parent, CheckBox& control);
QComboBox* comboBox(QWidget* parent, ComboBox& control);
QSpinBox* spinBox(QWidget* parent, SpinEdit& control);
QLineEdit* lineEdit(QWidget* parent, EditBox& control);
QListWidget* listWidget(QWidget* parent, ListBox& control);
UpDownWidget* upDown(QWidget* parent, UpDown& control);
QPushButton* button(QWidget* parent, Button& control);
QLabel* label(QWidget* parent, Label& control);
// A label of the layout only, with no state of its own.
QLabel* caption(QWidget* parent, const QString& text);
// A label that names a control: a screen reader reads its words for the control.
QLabel* caption(QWidget* parent, const QString& text, QWidget* names);
// The header panel at the top of a page, showing its caption in the colours of
// an edit box: white under a light palette, and as readable under a dark one.
QLabel* headerPanel(QWidget* parent, Panel& control);
// The fixed-pitch font of the pitcher and batter columns.
QFont fixedPitchFont();

} // namespace velmora::gui
