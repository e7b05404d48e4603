#pragma once

#include "controls/component.h"

namespace velmora {

// A container whose caption and shown state matter to the behaviour.
class Panel : public Component {
public:
    using Component::Component;
};

} // namespace velmora
