#pragma once

#include <QMainWindow>

class QTableView;

namespace velmora {
class THomeForm;
}

namespace velmora::gui {

// The main window: the two folders, the team count and find box, the labels of
// the selected team, the team list and the main menu, all bound to THomeForm.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(THomeForm& form);

    QTableView* teamList() const { return teamList_; }

private:
    void buildMenu();
    // The team list's context menu, whose shortcuts work while the list has the focus.
    void buildTeamListMenu();

    THomeForm& form_;
    QTableView* teamList_ = nullptr;
};

} // namespace velmora::gui
