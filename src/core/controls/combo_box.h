#pragma once

#include "controls/component.h"

#include <string>
#include <vector>

namespace velmora {

// A drop-down list to choose from (no typing). Choosing an item from code raises
// nothing; a user's choice raises OnChange (change_events.h).
class ComboBox : public Component {
public:
    using Component::Component;

    Event OnChange;

    const std::vector<std::string>& items() const { return items_; }
    // Counts the changes of the items, so that a view can tell a change of them
    // from one of the chosen item without comparing every item.
    unsigned long itemsRevision() const { return itemsRevision_; }
    // All items at once: one change for the view, however many there are.
    void setItems(std::vector<std::string> items);
    void addItem(std::string item);
    void clear();

    int itemIndex() const { return itemIndex_; }
    // A position that is not an item chooses none.
    void setItemIndex(int index);
    // The chosen item, or empty when none is chosen.
    const std::string& text() const;

    void userSelect(int index);

private:
    // The index as a choice: -1 for one that is not an item.
    int itemAt(int index) const;

    std::vector<std::string> items_;
    unsigned long itemsRevision_ = 0;
    int itemIndex_ = -1;
};

} // namespace velmora
