/*
 * Lays the dialog out at fixed pixel positions, without a layout, in a window of the form's client
 * size. Icon and labels are tied to the form's controls, and a released left button is passed on
 * to the form, which decides what follows.
 */
#include "windows/about_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "binders/control_binders.h"
#include "tools/about_form.h"
#include "windows/form_widgets.h"

namespace velmora::gui {

namespace {

// The font is set in pixels to match the pixel coordinates, and before adjustSize, which measures
// the text in that font.
QLabel* placed(QLabel* label, int x, int y, int pixelSize, bool italic = false) {
    QFont font("Arial");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(italic);
    label->setFont(font);
    label->move(x, y);
    label->adjustSize();
    return label;
}

} // namespace

AboutDialog::AboutDialog(TAboutForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    bindCaption(this, form);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(form.clientWidth(), form.clientHeight());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    auto* icon = new QLabel(this);
    icon->setObjectName("Image1");
    icon->setAccessibleName("Velmora icon");
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    icon->setGeometry(32, 16, 32, 32);
    bind(icon, form.Image1);
    placed(label(this, form.Label1), 128, 16, 19, true);
    placed(label(this, form.Label2), 136, 48, 11);
    placed(label(this, form.Label3), 115, 64, 11);
    placed(label(this, form.Label4), 72, 80, 11);
    QLabel* notice = label(this, form.Label5);
    placed(notice, 8, 104, 11);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Has to come after placed, whose adjustSize would replace this size: from x 8, a width of 329
    // ends at 337, and the height leaves room for wrapping.
    notice->setGeometry(8, 104, 329, 33);
}

void AboutDialog::mouseReleaseEvent(QMouseEvent* event) {
    QDialog::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) form_.userClick();
}

} // namespace velmora::gui
