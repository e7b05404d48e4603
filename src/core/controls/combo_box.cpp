/*
 * Keeps the item list and the chosen index in step: replacing or emptying the list drops the
 * choice without raising OnChange, while appending leaves it alone.
 */
#include "controls/combo_box.h"

namespace velmora {

namespace {
// text() returns a reference, so the empty answer needs an object that outlives the call.
const std::string noText;
}

void ComboBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    ++itemsRevision_;
    itemIndex_ = -1;
    notifyView();
}

void ComboBox::addItem(std::string item) {
    items_.push_back(std::move(item));
    ++itemsRevision_;
    notifyView();
}

void ComboBox::clear() {
    // Clearing an empty list leaves the revision alone and tells no view.
    if (items_.empty() && itemIndex_ == -1) return;
    items_.clear();
    ++itemsRevision_;
    itemIndex_ = -1;
    notifyView();
}

int ComboBox::itemAt(int index) const {
    return index < 0 || index >= static_cast<int>(items_.size()) ? -1 : index;
}

void ComboBox::setItemIndex(int index) {
    changeByCode(ValueControl::ComboBox, itemIndex_, itemAt(index), OnChange);
}

const std::string& ComboBox::text() const {
    return itemIndex_ < 0 ? noText : items_[static_cast<size_t>(itemIndex_)];
}

void ComboBox::userSelect(int index) {
    changeByUser(ValueControl::ComboBox, itemIndex_, itemAt(index), OnChange);
}

} // namespace velmora
