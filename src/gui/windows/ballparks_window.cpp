/*
 * Shows the form's picture in a scroll area that fills a fixed-size dialog. The size is worked out
 * once on construction and again whenever the form notifies its view observers, so the window
 * follows a change of picture.
 */
#include "windows/ballparks_window.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "binders/control_binders.h"
#include "tools/ballparks_form.h"
#include "windows/window_size.h"

namespace velmora::gui {

BallparksWindow::BallparksWindow(TBallparksForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    bindCaption(this, form);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture_ = new QLabel(scroll_);
    picture_->setObjectName("Image1");
    picture_->setAccessibleName("Ballpark picture");
    // The scroll area takes over the label and, not being set to resize it, leaves it at its own
    // size.
    scroll_->setWidget(picture_);
    bind(picture_, form.Image1);
    layout->addWidget(scroll_);
    formSubscription_ = form.viewObservers().subscribe([this] { fitClientSize(); });
    fitClientSize();
}

// The subscribed callback holds this window's pointer, so it must be gone before the window is;
// the form has to outlive the window.
BallparksWindow::~BallparksWindow() { form_.viewObservers().unsubscribe(formSubscription_); }

// The picture's own size, as far as the screen holds it with the frame; beyond
// that the picture scrolls.
void BallparksWindow::fitClientSize() {
    setFixedSize(fitToScreen(this, QSize(form_.clientWidth(), form_.clientHeight()), parentWidget()));
}

} // namespace velmora::gui
