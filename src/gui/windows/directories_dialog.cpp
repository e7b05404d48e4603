#include "windows/directories_dialog.h"

#include "binders/control_binders.h"
#include "tools/directories_form.h"
#include "windows/form_widgets.h"
#include "windows/window_size.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace velmora::gui {

DirectoriesDialog::DirectoriesDialog(TDirectoriesForm& form, QWidget* parent) : QDialog(parent) {
    bindCaption(this, form);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* grid = new QGridLayout(this);
    grid->addWidget(label(this, form.Label1), 0, 0, 1, 2);
    grid->addWidget(comboBox(this, form.ProgramBox), 1, 0, 1, 2);
    grid->addWidget(label(this, form.Label2), 2, 0, 1, 2);
    QLabel* folder = label(this, form.DirectoryLabel);
    folder->setWordWrap(true);
    folder->setFixedSize(scaledClientSize(241, 73));
    folder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    folder->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    grid->addWidget(folder, 3, 0, 1, 2);
    grid->addWidget(button(this, form.ChangeButton), 4, 0);
    grid->addWidget(button(this, form.ClearButton), 4, 1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace velmora::gui
