#pragma once

#include <QAbstractTableModel>

namespace velmora {
class TeamListView;
}

namespace velmora::gui {

// The team list's rows as a table model: texts are made only for the cells a
// view shows, and a batch of new rows resets the model once.
class TeamListModel : public QAbstractTableModel {
public:
    TeamListModel(TeamListView& list, QObject* parent);
    ~TeamListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TeamListView& list_;
    // The rows the view knows of: rows added in a batch show when it ends.
    size_t rows_ = 0;
    int subscription_;
};

} // namespace velmora::gui
