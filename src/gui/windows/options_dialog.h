#pragma once

#include <QDialog>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;

namespace velmora {
class Observers;
class TOptionsForm;
} // namespace velmora

namespace velmora::gui {

// The Options dialog: six pages on a stack whose tabs are hidden, the bottom
// bar, and every control bound to TOptionsForm.
class OptionsDialog : public QDialog {
public:
    OptionsDialog(TOptionsForm& form, QWidget* parent);

private:
    QWidget* commandPreview();
    void schedulePreview();
    QWidget* optionTypesPage();
    QWidget* teamOptionsPage();
    QWidget* scheduleOptionsPage();
    QWidget* miscOptionsPage();
    QWidget* statisticFileOptionsPage();
    QWidget* programOptionsPage();

    TOptionsForm& form_;
    QLineEdit* preview_ = nullptr;
    QLabel* warning_ = nullptr;
    bool previewPending_ = false;
    std::vector<std::pair<Observers*, int>> previewSubscriptions_;

public:
    ~OptionsDialog() override;
};

} // namespace velmora::gui
