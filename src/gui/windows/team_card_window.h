#pragma once

#include <vector>

#include <QWidget>

class QLayout;
class QTableView;

namespace velmora {
class TTeamCardForm;
}

namespace velmora::gui {

// A team's card beside the main window: its title fields, where reading
// stopped, the lineup, pitchers and bench tables and the file's problems.
class TeamCardWindow : public QWidget {
public:
    TeamCardWindow(TTeamCardForm& form, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitToTables();

    std::vector<QTableView*> tables_;
    QWidget* content_ = nullptr;
    QLayout* bar_ = nullptr;
};

} // namespace velmora::gui
