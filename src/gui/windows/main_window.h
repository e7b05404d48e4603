#pragma once

#include <QMainWindow>

class QTableView;

namespace velmora {
class THomeForm;
}

namespace velmora::gui {

// The main window: the two folders, the team count and find box, the labels of
// the selected team, the team list and the main menu, all bound to THomeForm.
// A person may resize and maximise it; the list takes the room.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(THomeForm& form);

    QTableView* teamList() const { return teamList_; }

protected:
    // The window's size, place and column widths are kept for the next start.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    // The team list's context menu, whose shortcuts work while the list has the focus.
    void buildTeamListMenu();

    THomeForm& form_;
    QTableView* teamList_ = nullptr;
};

} // namespace velmora::gui
