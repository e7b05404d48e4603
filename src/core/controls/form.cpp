/*
 * Carries a form's caption, size and visibility, and passes showing, hiding and repainting on to
 * the window host. The form's handlers run through the application's guarded call.
 */
#include "controls/form.h"

namespace velmora {

TForm::TForm(FormApplication& app, std::string name, std::string caption)
    : app_(app), name_(std::move(name)), caption_(std::move(caption)) {}

void TForm::setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    view_.notify();
}

void TForm::setClientSize(int width, int height) {
    if (clientWidth_ == width && clientHeight_ == height) return;
    clientWidth_ = width;
    clientHeight_ = height;
    view_.notify();
}

void TForm::Show() {
    visible_ = true;
    app_.guarded([this] { FormShow(); });
    app_.windows().showForm(*this);
}

void TForm::ShowModal() {
    visible_ = true;
    app_.guarded([this] { FormShow(); });
    // FormShow may already have called Close(), which clears visible_; the modal run is then
    // skipped.
    if (visible_) app_.runModal(*this);
}

void TForm::Close() {
    if (!visible_) return;
    visible_ = false;
    app_.windows().hideForm(*this);
}

void TForm::userClose() {
    // Both calls share one guarded action, so an error thrown by FormClose leaves the form open.
    dispatchUserEvent([this] {
        FormClose();
        Close();
    });
}

void TForm::userActivate() {
    if (visible_) dispatchUserEvent([this] { FormActivate(); });
}

void TForm::Repaint() { app_.windows().repaintForm(*this); }

void TForm::dispatchUserEvent(const Event& action) { app_.guarded(action); }

void FormDeleter::operator()(TForm* form) const {
    // The host is told while the form still exists.
    form->app().windows().formDestroyed(*form);
    delete form;
}

} // namespace velmora
