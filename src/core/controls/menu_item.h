#pragma once

#include "controls/component.h"

#include <string>

namespace velmora {

// A menu item. The caption marks its access key with "&" ("&&" shows one
// ampersand); a caption of "-" is a separator. The check mark is set only by
// handlers: clicking does not toggle it.
class MenuItem : public Component {
public:
    MenuItem(ComponentOwner* owner, std::string name, std::string caption, std::string shortcut = {})
        : Component(owner, std::move(name), std::move(caption)), shortcut_(std::move(shortcut)) {}

    Event OnClick;

    // As "Ctrl+F10", "Ctrl+Alt+R"; empty for none.
    const std::string& shortcut() const { return shortcut_; }
    bool isSeparator() const { return caption() == "-"; }
    // Whether the item shows a check mark, set or not.
    bool checkable() const { return checkable_; }
    void setCheckable(bool checkable) { assign(checkable_, checkable); }
    bool checked() const { return checked_; }
    void setChecked(bool checked) { assign(checked_, checked); }

    void userClick() {
        userAction([this] { raise(OnClick); });
    }

private:
    std::string shortcut_;
    bool checkable_ = false;
    bool checked_ = false;
};

} // namespace velmora
