#include "tools/help_form.h"

#include "app/home_form.h"
#include "tools/help_contents.h"

namespace velmora {

THelpForm::THelpForm(TApplication& app) : TForm(app, "HelpForm", "Velmora Help") { setClientSize(560, 480); }

std::string_view THelpForm::contentsHtml() const { return HelpContentsHtml; }

// No help file is named anywhere, so the guide kept in the program stands in for it.
void THomeForm::Contents1Click() { app().HelpForm->Show(); }

} // namespace velmora
