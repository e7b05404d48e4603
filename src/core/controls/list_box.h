#pragma once

#include "controls/component.h"

#include <string>
#include <vector>

namespace velmora {

// A list of text lines, shown only.
class ListBox : public Component {
public:
    using Component::Component;

    const std::vector<std::string>& items() const { return items_; }
    void addItem(std::string item) {
        items_.push_back(std::move(item));
        notifyView();
    }
    void clear() {
        if (items_.empty()) return;
        items_.clear();
        notifyView();
    }

private:
    std::vector<std::string> items_;
};

} // namespace velmora
