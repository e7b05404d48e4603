/*
 * Shows two texts side by side in a status bar, each cut in its middle when too long. StatusLabel
 * keeps the whole text in QLabel and shortens it only while painting, so the tooltip and Copy
 * still give it in full. StatusMessage differs in its size hints alone, and StatusTexts uses
 * these, with a maximum set on each resize, to share out the width.
 */
#include "windows/status_texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "binders/control_binders.h"
#include "controls/label.h"

namespace velmora::gui {

StatusLabel::StatusLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Asks for no width: what it shows gives way instead.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* copy = new QAction("Copy", this);
    copy->setObjectName("CopyStatus");
    connect(copy, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(text()); });
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString StatusLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

bool StatusLabel::event(QEvent* event) {
    // Only the tooltip is handled here. With no text, one still showing is hidden, and the event
    // counts as handled either way.
    if (event->type() != QEvent::ToolTip) return QLabel::event(event);
    if (text().isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    return true;
}

void StatusLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Replaces QLabel's own drawing, which would clip a long text at its end instead of shortening
    // it.
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shownText(), foregroundRole());
}

namespace {

// The latest message asks for its text's width, and can give all of it up.
class StatusMessage : public StatusLabel {
public:
    using StatusLabel::StatusLabel;
    QSize sizeHint() const override {
        // A text 120 pixels wide with no margin asks for 122; an empty one asks for 0 and leaves
        // the row to its neighbour.
        const int width = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text()) + 2 * margin() + 2;
        return {width, QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
};

template <class L> L* statusLabel(QWidget* parent, Label& control) {
    auto* label = new L(parent);
    label->setObjectName(QString::fromStdString(control.name()));
    bind(label, control);
    return label;
}

} // namespace

StatusTexts::StatusTexts(QWidget* parent, Label& message, Label& commandLine) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    message_ = statusLabel<StatusMessage>(this, message);
    // Undoes the Ignored policy set by StatusLabel's constructor, under which the layout would
    // disregard the width in sizeHint.
    message_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    row->addWidget(message_);
    row->addWidget(statusLabel<StatusLabel>(this, commandLine), 1);
}

void StatusTexts::resizeEvent(QResizeEvent* event) {
    // In a row 801 pixels wide the message gets at most 400, however long it is.
    message_->setMaximumWidth(width() / 2);
    QWidget::resizeEvent(event);
}

} // namespace velmora::gui
