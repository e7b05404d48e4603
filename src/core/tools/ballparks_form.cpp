/*
 * Shows one picture file in a modal window that takes on the picture's size.
 */
#include "tools/ballparks_form.h"

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/platform.h"

namespace velmora {

TBallparksForm::TBallparksForm(FormApplication& app) : TForm(app, "BallparksForm", "BallparksForm") {
    setClientSize(569, 451);
}

void TBallparksForm::loadPicture(const std::string& path) {
    std::string error;
    const std::optional<PictureSize> size = app().platform().loadPicture(path, error);
    // Thrown before Image1 or the client size is touched, so the previous picture stays whole. A
    // loader that gives no text gets a general message naming the path.
    if (!size) throw Error(error.empty() ? "Cannot open file " + path : error);
    Image1.setPicture(path, *size);
    setClientSize(size->width, size->height);
}

void TBallparksForm::showPicture(const std::string& path) {
    // When loadPicture throws, the caption has already changed but ShowModal is not reached.
    setCaption("Viewing " + std::string(baseName(path)));
    loadPicture(path);
    ShowModal();
}

} // namespace velmora
