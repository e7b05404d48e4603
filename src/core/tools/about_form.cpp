#include "tools/about_form.h"

namespace velmora {

TAboutForm::TAboutForm(TApplication& app) : TForm(app, "AboutForm", "About Velmora...") { setClientSize(345, 150); }

} // namespace velmora
