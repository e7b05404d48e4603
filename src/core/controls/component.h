#pragma once

#include "controls/change_events.h"
#include "controls/observers.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

using Event = std::function<void()>;

class Component;

// What a form offers the controls it owns: a user's action runs through the
// owner, which shows an error escaping the handler and carries on.
class ComponentOwner {
public:
    virtual void dispatchUserEvent(const Event& action) = 0;
    virtual void addComponent(Component& component) = 0;

protected:
    ~ComponentOwner() = default;
};

// State every control has: its name, caption, hint, enabled and visible flags,
// and the view observers told of any change.
class Component {
public:
    Component(ComponentOwner* owner, std::string name, std::string caption = {});
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    const std::string& name() const { return name_; }

    const std::string& caption() const { return caption_; }
    // Copied into the caption's own storage: a label that changes on every line
    // of a scan then allocates nothing.
    void setCaption(const std::string& caption) { assign(caption_, caption); }
    const std::string& hint() const { return hint_; }
    void setHint(std::string hint) { assign(hint_, std::move(hint)); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { assign(enabled_, enabled); }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { assign(visible_, visible); }

    Observers& viewObservers() { return view_; }

protected:
    // Stores a value and tells the views; true when it changed.
    template <class T, class U> bool assign(T& field, U&& value) {
        if (field == value) return false;
        field = std::forward<U>(value);
        notifyView();
        return true;
    }
    void notifyView() const { view_.notify(); }
    // An event raised by code runs at once, inside the caller's rule.
    static void raise(const Event& event) {
        if (event) event();
    }
    // A user's action: ignored while disabled, run through the owning form.
    void userAction(const Event& action);
    // A value set by code, or by a person, raising the event as the control's kind
    // does (change_events.h).
    template <class T, class U>
    void changeByCode(ValueControl control, T& field, U&& value, const Event& event) {
        const bool changed = assign(field, std::forward<U>(value));
        if (raisesFor(changeEvents(control).byCode, changed)) raise(event);
    }
    template <class T, class U>
    void changeByUser(ValueControl control, T& field, U value, const Event& event) {
        userAction([this, control, &field, &value, &event] {
            const bool changed = assign(field, std::move(value));
            if (raisesFor(changeEvents(control).byUser, changed)) raise(event);
        });
    }

private:
    ComponentOwner* owner_;
    std::string name_;
    std::string caption_;
    std::string hint_;
    bool enabled_ = true;
    bool visible_ = true;
    Observers view_;
};

} // namespace velmora
