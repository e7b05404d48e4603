#pragma once

#include <QDialog>

namespace velmora {
class THelpForm;
}

namespace velmora::gui {

// The user guide, read-only, beside the main window.
class HelpWindow : public QDialog {
public:
    HelpWindow(THelpForm& form, QWidget* parent);
};

} // namespace velmora::gui
