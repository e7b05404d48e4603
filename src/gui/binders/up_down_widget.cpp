#include "binders/up_down_widget.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmora::gui {

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    up_->setObjectName("up");
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    down_->setObjectName("down");
    for (QToolButton* b : {up_, down_}) {
        b->setFixedSize(16, 11);
        // The pair takes the focus as one control; its buttons are for the mouse.
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    setFocusPolicy(Qt::StrongFocus);
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(true); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(false); });
}

void UpDownWidget::keyPressEvent(QKeyEvent* event) {
    // Up and Right step up, Down and Left step down, as on an up-down control.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        emit stepped(true);
        return;
    case Qt::Key_Down:
    case Qt::Key_Left:
        emit stepped(false);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void UpDownWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace velmora::gui
