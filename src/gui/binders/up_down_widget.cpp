#include "binders/up_down_widget.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmora::gui {

namespace {

// What a screen reader is told of an up-down: a spin button whose value is the
// letter beside it, stepped by its actions; its two arrows are its own parts.
class UpDownAccessible : public QAccessibleWidget {
public:
    explicit UpDownAccessible(UpDownWidget* widget) : QAccessibleWidget(widget, QAccessible::SpinBox) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return static_cast<UpDownWidget*>(widget())->shownValue();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        auto* upDown = static_cast<UpDownWidget*>(widget());
        if (!upDown->isEnabled()) return;
        if (name == increaseAction())
            upDown->step(true);
        else if (name == decreaseAction())
            upDown->step(false);
        else
            QAccessibleWidget::doAction(name);
    }
};

} // namespace

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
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
    QAccessible::registerAccessibleInterface(new UpDownAccessible(this));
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
    // As plain as a line edit's focus: a frame in the highlight's colour, two
    // pixels wide, round both arrows.
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace velmora::gui
