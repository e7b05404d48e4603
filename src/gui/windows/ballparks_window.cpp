#include "windows/ballparks_window.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "binders/control_binders.h"
#include "tools/ballparks_form.h"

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
    scroll_->setWidget(picture_);
    bind(picture_, form.Image1);
    layout->addWidget(scroll_);
    formSubscription_ = form.viewObservers().subscribe([this] { fitClientSize(); });
    fitClientSize();
}

BallparksWindow::~BallparksWindow() { form_.viewObservers().unsubscribe(formSubscription_); }

void BallparksWindow::fitClientSize() {
    QSize size(form_.clientWidth(), form_.clientHeight());
    if (QScreen* screen = QApplication::primaryScreen()) {
        // Leave room for the frame; beyond the screen the picture scrolls.
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        size = size.boundedTo(room);
    }
    setFixedSize(size);
}

} // namespace velmora::gui
