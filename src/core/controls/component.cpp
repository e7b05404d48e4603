/*
 * Ties a control to its owner: registers it on construction and routes user actions through it; an
 * ownerless control runs them directly.
 */
#include "controls/component.h"

namespace velmora {

Component::Component(ComponentOwner* owner, std::string name, std::string caption)
    : owner_(owner), name_(std::move(name)), caption_(std::move(caption)) {
    if (owner_) owner_->addComponent(*this);
}

void Component::userAction(const Event& action) {
    if (!enabled_) return;
    if (owner_)
        owner_->dispatchUserEvent(action);
    else
        action();
}

} // namespace velmora
