/*
 * Gives the help window its starting client size and hands out the guide's HTML uncopied.
 */
#include "tools/help_form.h"

#include "tools/help_contents.h"

namespace velmora {

THelpForm::THelpForm(FormApplication& app) : TForm(app, "HelpForm", "Velmora Help") {
    setClientSize(560, 480);
}

std::string_view THelpForm::contentsHtml() const { return HelpContentsHtml; }

} // namespace velmora
