#pragma once

#include "controls/form.h"

#include <string_view>

namespace velmora {

// "Velmora Help": the user guide in a read-only rich text view. It is shown
// beside the main window, not modally, so the guide can be read while working.
class THelpForm : public TForm {
public:
    explicit THelpForm(FormApplication& app);

    // The guide as simple HTML, for the view to show.
    std::string_view contentsHtml() const;
};

} // namespace velmora
