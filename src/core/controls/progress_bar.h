/*
 * Keeps a progress position within fixed bounds and tells the views only when the clamped value
 * changes.
 */
#pragma once

#include "controls/component.h"

namespace velmora {

class ProgressBar : public Component {
public:
    ProgressBar(ComponentOwner* owner, std::string name, int minValue, int maxValue)
        : Component(owner, std::move(name)), min_(minValue), max_(maxValue) {}

    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    int position() const { return position_; }
    // With bounds 0 to 100, 130 is stored as 100; a second 130 then notifies nobody.
    void setPosition(int position) {
        assign(position_, position < min_ ? min_ : position > max_ ? max_ : position);
    }

private:
    int min_;
    int max_;
    int position_ = 0;
};

} // namespace velmora
