#include "windows/help_window.h"

#include "binders/control_binders.h"
#include "text.h"
#include "tools/help_form.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace velmora::gui {

HelpWindow::HelpWindow(THelpForm& form, QWidget* parent) : QDialog(parent) {
    bindCaption(this, form);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QTextBrowser(this);
    text->setObjectName("HelpText");
    text->setOpenLinks(false);
    text->setHtml(toQt(form.contentsHtml()));
    layout->addWidget(text);
    resize(form.clientWidth(), form.clientHeight());
}

} // namespace velmora::gui
