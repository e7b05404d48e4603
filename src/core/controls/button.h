/*
 * Turns a user's click into OnClick, raised inside the component's userAction.
 */
#pragma once

#include "controls/component.h"

namespace velmora {

class Button : public Component {
public:
    using Component::Component;

    Event OnClick;

    void userClick() { userAction([this] { raise(OnClick); }); }
};

} // namespace velmora
