/*
 * Shows the form's HTML in a scrolling text view and sizes the window for reading. The text is
 * fetched once, in the constructor, so later changes to it don't appear in an open window.
 */
#include "windows/help_window.h"

#include "binders/control_binders.h"
#include "text.h"
#include "tools/help_form.h"

#include <QTextBrowser>
#include "windows/window_size.h"
#include <QScrollBar>
#include <QVBoxLayout>

namespace velmora::gui {

HelpWindow::HelpWindow(THelpForm& form, QWidget* parent) : QDialog(parent) {
    bindCaption(this, form);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QTextBrowser(this);
    text->setObjectName("HelpText");
    // A clicked link neither replaces the text nor opens another program.
    text->setOpenLinks(false);
    text->setHtml(toQt(form.contentsHtml()));
    layout->addWidget(text);
    // Room to read: about 70 characters by 30 lines of its text, as the screen allows.
    const QFontMetrics metrics(text->font());
    const QMargins margins = layout->contentsMargins();
    // Frame, margins and scroll bar are added so they don't eat into the text: at 7 pixels a
    // character, the text alone gets 490.
    const QSize reading(70 * metrics.averageCharWidth() + 2 * text->frameWidth() + margins.left() +
                            margins.right() + text->verticalScrollBar()->sizeHint().width(),
                        30 * metrics.lineSpacing() + 2 * text->frameWidth() + margins.top() +
                            margins.bottom());
    resize(fitToScreen(this, reading, parent));
}

} // namespace velmora::gui
