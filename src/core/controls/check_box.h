#pragma once

#include "controls/component.h"

namespace velmora {

// A check box: setting its state from code raises OnClick when the state changes,
// as a user's click does.
class CheckBox : public Component {
public:
    using Component::Component;

    Event OnClick;

    bool checked() const { return checked_; }
    void setChecked(bool checked) {
        if (assign(checked_, checked)) raise(OnClick);
    }
    void userClick() {
        userAction([this] { setChecked(!checked_); });
    }

private:
    bool checked_ = false;
};

} // namespace velmora
