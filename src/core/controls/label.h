#pragma once

#include "controls/component.h"

namespace velmora {

// A text shown on a window; some labels react to a click like a link.
class Label : public Component {
public:
    using Component::Component;

    Event OnClick;

    void userClick() { userAction([this] { raise(OnClick); }); }
};

} // namespace velmora
