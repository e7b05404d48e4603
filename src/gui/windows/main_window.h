#pragma once

#include <QMainWindow>
#include <utility>
#include <vector>

class QLabel;
class QTableView;

namespace velmora {
class Observers;
class THomeForm;
}

namespace velmora::gui {

// The main window: the two folders, the team count and find box, the labels of
// the selected team, the team list and the main menu, all bound to THomeForm.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(THomeForm& form);
    ~MainWindow() override;

    QTableView* teamList() const { return teamList_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildMenu();
    // The team list's context menu, whose shortcuts work while the list has the focus.
    void buildTeamListMenu();
    // The status bar's command line, composed again at the next turn after any
    // change of the Options dialog's controls.
    void watchCommandLine();
    void schedulePreview();

    THomeForm& form_;
    QTableView* teamList_ = nullptr;
    QLabel* preview_ = nullptr;
    bool previewPending_ = false;
    std::vector<std::pair<Observers*, int>> previewSubscriptions_;
};

} // namespace velmora::gui
