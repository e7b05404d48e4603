#pragma once

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QSpinBox;
class QStackedWidget;
class QTableView;
class QWidget;

namespace velmora {
class Button;
class CheckBox;
class ComboBox;
class EditBox;
class Image;
class Label;
class ListBox;
class MenuItem;
class PageControl;
class Panel;
class ProgressBar;
class SpinEdit;
class TableView;
class TextView;
class TForm;
class UpDown;
} // namespace velmora

// One binder per kind of control. Each keeps the widget showing the control's
// state and turns only the signals that mean a person acted into the control's
// user action.
namespace velmora::gui {

class UpDownWidget;

void bind(QCheckBox* widget, CheckBox& control);
void bind(QComboBox* widget, ComboBox& control);
void bind(QSpinBox* widget, SpinEdit& control);
void bind(QLineEdit* widget, EditBox& control);
void bind(QListWidget* widget, ListBox& control);
void bind(UpDownWidget* widget, UpDown& control);
void bind(QAbstractButton* widget, Button& control);
// A label shows its caption as plain text; a label with a click event reacts
// to a click like a link.
void bind(QLabel* widget, Label& control);
// A label shown in a read-only line, so that its text can be selected and
// copied; a new text shows from its start.
void bind(QLineEdit* widget, Label& control);
// A read-only text of many lines, unwrapped, with its selection shown and
// scrolled to; a person may select and copy in it.
void bind(QPlainTextEdit* widget, TextView& control);

// An item's hint is its tooltip and its status tip.
void bind(QAction* action, MenuItem& control);
// A panel follows its shown state; one that shows its caption, as a page's
// header does, follows the caption too.
void bind(QWidget* widget, Panel& control);
void bind(QLabel* widget, Panel& control);
// An image draws its picture file at its natural size from the top-left corner;
// one without a file keeps what the window put in it (the About box's icon). An
// image with a click event takes a left click.
void bind(QLabel* widget, Image& control);
void bind(QProgressBar* widget, ProgressBar& control);
void bind(QStackedWidget* widget, PageControl& control);
// A table sorts by a click on a caption; a double click or Enter on a row is the
// control's double click. A flagged row shows a warning sign.
void bind(QTableView* view, TableView& control);
// The window's title follows the form's caption.
void bindCaption(QWidget* window, TForm& form);

} // namespace velmora::gui
