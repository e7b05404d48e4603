#pragma once

#include "controls/form.h"
#include "controls/label.h"
#include "controls/menu_item.h"
#include "controls/panel.h"
#include "controls/progress_bar.h"

namespace velmora {

// The borderless window that shows the progress of a team folder scan. A fresh
// one is made for every scan.
class TLoadingScreen : public TForm {
public:
    explicit TLoadingScreen(FormApplication& app);

    Panel Panel1{this, "Panel1"};
    Label Label1{this, "Label1", "Loading..."};
    Label Label2{this, "Label2", "Processing:  xxxxxxxx.xxx -- Line xx of xx "};
    // Lies exactly over Label2 and paints its own background, hiding it.
    Label Label3{this, "Label3", "Processing:  xxxxxxxx.xxx -- Line xx of xx "};
    Label Label5{this, "Label5", "Loading process is xxx% complete."};
    ProgressBar ProgressBar1{this, "ProgressBar1", 0, 10000};
};

struct ProgramState;

// "Show Loading Screen": flips the menu's check mark, which the next scan follows; stored.
void toggleLoadingScreen(MenuItem& item, ProgramState& state);

} // namespace velmora
