#pragma once

#include "controls/component.h"

namespace velmora {

// A check box: setting its state from code raises OnClick when the state changes,
// as a user's click does (change_events.h).
class CheckBox : public Component {
public:
    using Component::Component;

    Event OnClick;

    bool checked() const { return checked_; }
    void setChecked(bool checked) { changeByCode(ValueControl::CheckBox, checked_, checked, OnClick); }
    void userClick() { changeByUser(ValueControl::CheckBox, checked_, !checked_, OnClick); }

private:
    bool checked_ = false;
};

} // namespace velmora
