#pragma once

#include <string>

#include "controls/form.h"
#include "controls/image.h"

namespace velmora {

// The ballpark picture viewer: one picture at its natural size, the client area
// fitted to it. Its caption is set before each showing.
class TBallparksForm : public TForm {
public:
    explicit TBallparksForm(FormApplication& app);

    // Fills the whole client area.
    Image Image1{this, "Image1"};

    // Loads the picture into Image1 and fits the client area to it; raises the
    // loader's error, leaving the picture and the size as they were.
    void loadPicture(const std::string& path);
    // Captioned with the file's name, loads the picture and shows it modally.
    void showPicture(const std::string& path);
};

} // namespace velmora
