/*
 * Builds Qt widgets for the core controls of a form and returns them ready to be placed in a
 * layout. Most factories go through made(), which creates the widget, names it after its control
 * and binds the two; a few then adjust the result for their use. The captions have no control
 * behind them and take a fixed text instead. The header panel and the fixed-pitch font are worked
 * out here from the current style and application font, so pages share one look.
 */
#include "windows/form_widgets.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

#include "binders/control_binders.h"
#include "binders/up_down_widget.h"
#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/edit_box.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/panel.h"
#include "controls/spin_edit.h"
#include "controls/up_down.h"
#include "windows/accessible.h"

namespace velmora::gui {

namespace {

// The object name is set before bind() runs, and the core control is the source of both. C is
// deduced from the argument, so a caller names only the widget class.
template <class W, class C> W* made(QWidget* parent, C& control) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromStdString(control.name()));
    bind(widget, control);
    return widget;
}

} // namespace

QCheckBox* checkBox(QWidget* parent, CheckBox& control) { return made<QCheckBox>(parent, control); }
QComboBox* comboBox(QWidget* parent, ComboBox& control) {
    QComboBox* box = made<QComboBox>(parent, control);
    // With this policy the width follows the minimum contents length a page sets, not the longest
    // entry in the list.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}
QSpinBox* spinBox(QWidget* parent, SpinEdit& control) { return made<QSpinBox>(parent, control); }
QLineEdit* lineEdit(QWidget* parent, EditBox& control) { return made<QLineEdit>(parent, control); }
QListWidget* listWidget(QWidget* parent, ListBox& control) {
    QListWidget* list = made<QListWidget>(parent, control);
    list->setFont(fixedPitchFont());
    list->setSelectionMode(QAbstractItemView::NoSelection);
    return list;
}
UpDownWidget* upDown(QWidget* parent, UpDown& control) { return made<UpDownWidget>(parent, control); }
QPushButton* button(QWidget* parent, Button& control) {
    QPushButton* b = made<QPushButton>(parent, control);
    // An auto-default button takes over Enter while it has the focus; switching that off leaves
    // Enter to the dialog's default button.
    b->setAutoDefault(false);
    return b;
}
QLabel* label(QWidget* parent, Label& control) { return made<QLabel>(parent, control); }

QLabel* caption(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    // Plain text keeps a caption with angle brackets from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* caption(QWidget* parent, const QString& text, QWidget* names) {
    return nameBy(caption(parent, text), names);
}

QLabel* headerPanel(QWidget* parent, Panel& control) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(QString::fromStdString(control.name()));
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);
    panel->setForegroundRole(QPalette::Text);
    QFont font = panel->font();
    font.setBold(true);
    // A font sized in pixels reports a point size of -1, so the enlargement has to go by whichever
    // unit is set: 10 points become 13, 20 pixels become 26.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.3);
    else
        font.setPixelSize(qRound(font.pixelSize() * 1.3));
    panel->setFont(font);
    // The room a layout would leave around the caption.
    const QStyle* style = panel->style();
    panel->setContentsMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, panel),
                              style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, panel),
                              style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, panel),
                              style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, panel));
    bind(panel, control);
    return panel;
}

QFont fixedPitchFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The pages are laid out for lines of this font no taller than the dialog's own
    // lines; some fixed-pitch fonts run taller at the same size, so step down for them.
    const int lineLimit = QFontMetrics(QApplication::font()).height() - 1;
    int size = 11;
    font.setPixelSize(size);
    while (size > 8 && QFontMetrics(font).height() > lineLimit)
        font.setPixelSize(--size);
    return font;
}

} // namespace velmora::gui
