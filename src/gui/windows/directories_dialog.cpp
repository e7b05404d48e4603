#include "windows/directories_dialog.h"

#include "binders/control_binders.h"
#include "tools/directories_form.h"
#include "windows/accessible.h"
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
    grid->setContentsMargins(8, 6, 8, 8);
    grid->setVerticalSpacing(4);
    QComboBox* program = comboBox(this, form.ProgramBox);
    grid->addWidget(nameBy(label(this, form.Label1), program), 0, 0, 1, 4);
    grid->addWidget(program, 1, 0, 1, 4);
    grid->addWidget(label(this, form.Label2), 2, 0, 1, 4);
    // The folder takes the room the dialog leaves, two lines at the least.
    QLabel* folder = label(this, form.DirectoryLabel);
    folder->setWordWrap(true);
    folder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    folder->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    folder->setMinimumHeight(2 * folder->fontMetrics().lineSpacing() + 2 * folder->frameWidth());
    folder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    grid->addWidget(folder, 3, 0, 1, 4);
    grid->setRowStretch(3, 1);
    grid->addWidget(button(this, form.ChangeButton), 4, 0);
    grid->addWidget(button(this, form.ClearButton), 4, 1);
    // Close ends the dialog as its close box and Escape do; it sits apart from
    // the two that change the folder.
    grid->setColumnMinimumWidth(2, 8);
    grid->setColumnStretch(2, 1);
    grid->addWidget(button(this, form.CloseButton), 4, 3);
    // A fixed size: the form's in our font, as far as the screen holds it.
    setFixedSize(fitToScreen(this, scaledClientSize(form.clientWidth(), form.clientHeight()), parent));
}

} // namespace velmora::gui
