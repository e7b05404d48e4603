#pragma once

#include "controls/component.h"
#include "platform/platform.h"

#include <string>

namespace velmora {

// A picture on a window, drawn at its natural size from the top-left corner.
// It holds the file and the size the loader found; the view draws the file.
class Image : public Component {
public:
    using Component::Component;

    Event OnClick;

    const std::string& picturePath() const { return picturePath_; }
    PictureSize pictureSize() const { return pictureSize_; }
    // Tells the view even when the path is the same: the file may have changed.
    void setPicture(std::string path, PictureSize size) {
        picturePath_ = std::move(path);
        pictureSize_ = size;
        notifyView();
    }

    void userClick() {
        userAction([this] { raise(OnClick); });
    }

private:
    std::string picturePath_;
    PictureSize pictureSize_;
};

} // namespace velmora
