#pragma once

#include <QStyledItemDelegate>

namespace velmora::gui {

// Draws the team list's cells as the style's item delegate does, laying out
// each text once: the style lays it out three times, which made drawing most
// of a header click on a big list. A cell the fast path does not cover (one
// whose text does not fit, an icon, a check box, an editor) is left to the
// style.
class TeamListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace velmora::gui
