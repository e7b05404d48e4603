#pragma once

#include "app/form.h"
#include "controls/page_control.h"

namespace velmora {

// The paged dialog in which a run is set up.
class TOptionsForm : public TForm {
public:
    explicit TOptionsForm(TApplication& app);

    // The six pages, tabs hidden; page n of the system is index n - 1.
    PageControl PageControl1{this, "PageControl1", 6};
    // The number of the page shown, 1 to 6; 0 until the first opening.
    int CurrentPage = 0;

    void ShowAutomationLetters();
    void LoadVersionSlots();
};

} // namespace velmora
