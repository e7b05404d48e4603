/*
 * Sets the About window's fixed size and gives its icon and five labels the same closing click as
 * its background.
 */
#include "tools/about_form.h"

namespace velmora {

TAboutForm::TAboutForm(FormApplication& app) : TForm(app, "AboutForm", "About Velmora...") {
    setClientSize(345, 150);
    Image1.OnClick = [this] { FormClick(); };
    for (Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5})
        label->OnClick = [this] { FormClick(); };
}

void TAboutForm::FormClick() { Close(); }

} // namespace velmora
