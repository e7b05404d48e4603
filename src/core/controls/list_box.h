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
    // Counts the changes of the items, as ComboBox does.
    unsigned long itemsRevision() const { return itemsRevision_; }
    void setItems(std::vector<std::string> items) {
        items_ = std::move(items);
        ++itemsRevision_;
        notifyView();
    }
    void addItem(std::string item) {
        items_.push_back(std::move(item));
        ++itemsRevision_;
        notifyView();
    }
    void clear() {
        if (items_.empty()) return;
        items_.clear();
        ++itemsRevision_;
        notifyView();
    }

private:
    std::vector<std::string> items_;
    unsigned long itemsRevision_ = 0;
};

} // namespace velmora
