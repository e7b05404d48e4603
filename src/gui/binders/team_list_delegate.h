#pragma once

#include <QFont>
#include <QString>
#include <QStyledItemDelegate>
#include <memory>
#include <unordered_map>

class QTextLayout;

namespace velmora::gui {

// Draws the team list's cells as the style's item delegate does, laying out
// each text once and keeping the laid-out lines of the texts lately drawn:
// the style lays a text out three times, which made drawing most of a header
// click on a big list, and a list of figures repeats its texts from row to row.
// A cell the fast path does not cover (one whose text does not fit, an icon,
// a check box, an editor, any cell under a style of its own) is left to the style.
class TeamListDelegate : public QStyledItemDelegate {
public:
    explicit TeamListDelegate(QObject* parent);
    ~TeamListDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    struct Cell {
        QString text;
        int width;
        int alignment;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        size_t operator()(const Cell& cell) const;
    };
    // A text's line laid out for a cell of its width and alignment, made on first use.
    const QTextLayout& laidOut(const Cell& cell, const QStyleOptionViewItem& option) const;

    mutable QFont font_;
    mutable std::unordered_map<Cell, std::unique_ptr<QTextLayout>, CellHash> lines_;
};

} // namespace velmora::gui
