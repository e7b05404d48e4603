#include "binders/team_list_delegate.h"

#include <QApplication>
#include <QHashFunctions>
#include <QPainter>
#include <QTextLayout>

namespace velmora::gui {

namespace {

// What the fast path draws: a cell with one line of text and nothing else.
bool plainText(const QStyleOptionViewItem& option) {
    constexpr auto others = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                            QStyleOptionViewItem::WrapText;
    return (option.features & others) == 0 && !(option.state & QStyle::State_Editing) &&
           option.showDecorationSelected && option.direction == Qt::LeftToRight && !option.text.isEmpty() &&
           !option.text.contains(QChar::LineSeparator) && !option.text.contains(QLatin1Char('\n'));
}

// The styles that draw an item view's text as the common style does, which the
// fast path repeats; another (a desktop's own style) draws every cell itself.
bool drawsItemsAsCommonStyle(const QStyle* style) {
    const QString name = style->name();
    return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

// Enough for the cells of several screens of a big window; past it the
// laid-out lines are let go and made again as they are drawn.
constexpr size_t KeptLines = 4096;

} // namespace

TeamListDelegate::TeamListDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
TeamListDelegate::~TeamListDelegate() = default;

size_t TeamListDelegate::CellHash::operator()(const Cell& cell) const {
    return qHashMulti(0, cell.text, cell.width, cell.alignment);
}

const QTextLayout& TeamListDelegate::laidOut(const Cell& cell, const QStyleOptionViewItem& option) const {
    if (option.font != font_) {
        lines_.clear();
        font_ = option.font;
    }
    if (const auto found = lines_.find(cell); found != lines_.end()) return *found->second;
    if (lines_.size() >= KeptLines) lines_.clear();

    // As the style lays out a text to draw it.
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    auto layout = std::make_unique<QTextLayout>(cell.text, option.font);
    layout->setTextOption(textOption);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(cell.width);
    line.setPosition({0, 0});
    layout->endLayout();
    return *lines_.emplace(cell, std::move(layout)).first->second;
}

void TeamListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    if (!plainText(cell) || !drawsItemsAsCommonStyle(style)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    const QTextLayout& layout = laidOut({cell.text, textRect.width(), int(cell.displayAlignment)}, cell);
    // A text cut short with an ellipsis is the style's to draw.
    if (layout.lineAt(0).naturalTextWidth() > textRect.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    // The background, selection and focus frame, as for a cell without text.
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
    layout.lineAt(0).draw(painter, layoutRect.topLeft());
    painter->restore();
}

} // namespace velmora::gui
