#pragma once

#include "controls/component.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

class TApplication;

// A window: the owner of its controls, with its caption, its shown state and
// its client size. Its controls' user actions run through the application, so an
// error escaping a handler is shown and the program goes on.
class TForm : public ComponentOwner {
public:
    TForm(TApplication& app, std::string name, std::string caption);
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm() = default;

    TApplication& app() { return app_; }
    const std::string& name() const { return name_; }
    const std::vector<Component*>& components() const { return components_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    bool visible() const { return visible_; }
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    void setClientSize(int width, int height);

    // Showing runs the show handler first; an error in it is shown and the window
    // still opens.
    void Show();
    void ShowModal();
    // Hides the window; a modal showing then returns.
    void Close();
    void Repaint();

    Observers& viewObservers() { return view_; }

    void dispatchUserEvent(const Event& action) override;
    void addComponent(Component& component) override { components_.push_back(&component); }

protected:
    virtual void FormShow() {}
    // Runs when the user closes the window with its close box.
    virtual void FormClose() {}

public:
    // The window's close box.
    void userClose();

private:
    TApplication& app_;
    std::string name_;
    std::string caption_;
    bool visible_ = false;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    std::vector<Component*> components_;
    Observers view_;
};

// Tells the window host when a form is made and before it goes, so a window
// never outlives the controls it shows.
struct FormDeleter {
    void operator()(TForm* form) const;
};
template <class F>
using FormPtr = std::unique_ptr<F, FormDeleter>;

template <class F, class... Args>
FormPtr<F> createForm(TApplication& app, Args&&... args);

} // namespace velmora

#include "app/application.h"
#include "app/window_host.h"

namespace velmora {

template <class F, class... Args>
FormPtr<F> createForm(TApplication& app, Args&&... args) {
    FormPtr<F> form(new F(app, std::forward<Args>(args)...));
    app.windows().formCreated(*form);
    return form;
}

} // namespace velmora
