#pragma once

#include "controls/form.h"
#include "controls/image.h"
#include "controls/label.h"
#include "tools/version.h"

#include <string>

namespace velmora {

// "About Velmora...": the program's name, version and build, and two notice
// lines. A click anywhere on it closes it.
class TAboutForm : public TForm {
public:
    explicit TAboutForm(FormApplication& app);

    // The program's 32 x 32 icon at 32, 16.
    Image Image1{this, "Image1"};
    Label Label1{this, "Label1", "Velmora"};
    Label Label2{this, "Label2", "Version " + std::string(VelmoraVersion)};
    Label Label3{this, "Label3", "Build:  April 24, 2005"};
    Label Label4{this, "Label4", "For playing seasons, series and games."};
    // 329 x 33, centred, words wrapped.
    Label Label5{this, "Label5", "Velmora works with ZMP version 4.5 and every later version."};

    void FormClick();

    // A click on the window's background; the icon and labels raise their own.
    void userClick() {
        dispatchUserEvent([this] { FormClick(); });
    }
};

} // namespace velmora
