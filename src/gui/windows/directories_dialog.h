#pragma once

#include <QDialog>

namespace velmora {
class TDirectoriesForm;
}

namespace velmora::gui {

// "Edit Directories": the companion program list, its folder and the two buttons.
class DirectoriesDialog : public QDialog {
public:
    DirectoriesDialog(TDirectoriesForm& form, QWidget* parent);
};

} // namespace velmora::gui
