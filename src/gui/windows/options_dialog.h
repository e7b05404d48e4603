#pragma once

#include <QDialog>

namespace velmora {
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
    QWidget* optionTypesPage();
    QWidget* teamOptionsPage();
    QWidget* scheduleOptionsPage();
    QWidget* miscOptionsPage();
    QWidget* statisticFileOptionsPage();
    QWidget* programOptionsPage();

    TOptionsForm& form_;
};

} // namespace velmora::gui
