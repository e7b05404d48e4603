#pragma once

#include "controls/form.h"
#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/label.h"

namespace velmora {

// "Edit Directories": where each companion program is installed. It has no OK
// button, since Change and Clear store at once, only Close; it is made once, so
// the chosen program and the folder shown stay from one opening to the next.
class TDirectoriesForm : public TForm {
public:
    explicit TDirectoriesForm(FormApplication& app);

    Label Label1{this, "Label1", "Select Program:"};
    ComboBox ProgramBox{this, "ProgramBox"};
    Label Label2{this, "Label2", "Current Directory:"};
    Button ChangeButton{this, "ChangeButton", "Change"};
    Button ClearButton{this, "ClearButton", "Clear"};
    Button CloseButton{this, "CloseButton", "Close"};
    // 241 x 73, words wrapped.
    Label DirectoryLabel{this, "DirectoryLabel"};

    void ProgramBoxChange();
    void ChangeButtonClick();
    void ClearButtonClick();
    void CloseButtonClick();
};

} // namespace velmora
