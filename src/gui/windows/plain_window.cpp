/*
 * Makes a bare dialog from a form: binds its caption and takes the form's client size, if any.
 */
#include "windows/plain_window.h"

#include "controls/form.h"
#include "binders/control_binders.h"

namespace velmora::gui {

PlainWindow::PlainWindow(TForm& form, QWidget* parent) : QDialog(parent) {
    bindCaption(this, form);
    if (form.clientWidth() > 0) resize(form.clientWidth(), form.clientHeight());
}

} // namespace velmora::gui
