#pragma once

#include "controls/component.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class Platform;
class TForm;
class WindowHost;
struct ProgramState;

// What a window asks of the program it belongs to: the services it runs on, the
// one display of errors, the program's state, and what it asks of another
// window, so that no window knows another's controls. TApplication implements
// it; the windows hold this rather than TApplication, which knows them all, so
// that they stand below it.
class FormApplication {
public:
    virtual ~FormApplication() = default;

    virtual Platform& platform() = 0;
    virtual WindowHost& windows() = 0;
    virtual void guarded(const Event& action) = 0;
    virtual void showException(const std::exception& error) = 0;
    virtual void showMessage(const std::string& text) = 0;
    virtual void showRunStatus(const std::string& text) = 0;
    virtual void showRunEnd(const std::string& text) = 0;
    virtual ProgramState& state() = 0;
    // Runs a window modally: the host's loop runs the window's handlers until it
    // is hidden.
    virtual void runModal(TForm& form) = 0;

    virtual void refreshTeamList() = 0;
    virtual void changeTeamFolder() = 0;
    virtual void loadOptions() = 0;
    virtual void saveOptions() = 0;
    virtual void clearOptions() = 0;
    virtual void chooseProgramFolder() = 0;
    virtual void clearProgramFolder() = 0;
    // Starts a companion program as its Launch item does; index as in the companion table.
    virtual void startCompanionProgram(size_t index) = 0;
};

// A window: the owner of its controls, with its caption, its shown state and
// its client size. Its controls' user actions run through the application, so an
// error escaping a handler is shown and the program goes on.
class TForm : public ComponentOwner {
public:
    TForm(FormApplication& app, std::string name, std::string caption);
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm() = default;

    FormApplication& app() { return app_; }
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
    // Runs when the shown window becomes the active one.
    virtual void FormActivate() {}

public:
    // The window's close box.
    void userClose();
    // The window became the active one, by a click or the window manager.
    void userActivate();

private:
    FormApplication& app_;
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
template <class F> using FormPtr = std::unique_ptr<F, FormDeleter>;

// The application is passed on as it is, so that the main window gets the whole of it.
template <class F, class Application, class... Args> FormPtr<F> createForm(Application& app, Args&&... args);

} // namespace velmora

#include "controls/window_host.h"

namespace velmora {

template <class F, class Application, class... Args> FormPtr<F> createForm(Application& app, Args&&... args) {
    FormPtr<F> form(new F(app, std::forward<Args>(args)...));
    app.windows().formCreated(*form);
    return form;
}

} // namespace velmora
