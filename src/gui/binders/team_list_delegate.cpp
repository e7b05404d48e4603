#include "binders/team_list_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace velmora::gui {

namespace {

// What the fast path draws: a cell with one line of text and nothing else.
bool plainText(const QStyleOptionViewItem& option) {
    constexpr auto others = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                            QStyleOptionViewItem::WrapText;
    return (option.features & others) == 0 && !(option.state & QStyle::State_Editing) &&
           option.showDecorationSelected && !option.text.contains(QChar::LineSeparator) &&
           !option.text.contains(QLatin1Char('\n'));
}

} // namespace

void TeamListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (!plainText(cell) || cell.text.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();

    // The line is laid out as the style lays it out to draw it.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    QTextLayout layout(cell.text, cell.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(textRect.width());
    line.setPosition({0, 0});
    layout.endLayout();
    // A text cut short with an ellipsis is the style's to draw.
    if (line.naturalTextWidth() > textRect.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // The background, selection and focus frame, as for a cell without text.
    const QString text = cell.text;
    cell.text.clear();
    cell.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) group = QPalette::Inactive;
    const QRect layoutRect = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                                 layout.boundingRect().size().toSize(), textRect);
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setPen(cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
    line.draw(painter, layoutRect.topLeft());
    painter->restore();
}

} // namespace velmora::gui
