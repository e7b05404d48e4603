#pragma once

#include "controls/component.h"

namespace velmora {

enum class UpDownButton { Up, Down };

// Arrows that step a position within its range. Setting the position from code
// raises nothing; a click on an arrow moves it one step, then raises OnClick
// (change_events.h).
class UpDown : public Component {
public:
    UpDown(ComponentOwner* owner, std::string name, int minValue, int maxValue)
        : Component(owner, std::move(name)), min_(minValue), max_(maxValue), position_(minValue) {}

    Event OnClick;

    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    void setMaxValue(int maxValue) {
        assign(max_, maxValue);
        setPosition(position_);
    }
    int position() const { return position_; }
    void setPosition(int position) {
        changeByCode(ValueControl::UpDown, position_, clamp(position), OnClick);
    }

    void userClick(UpDownButton button) {
        changeByUser(ValueControl::UpDown, position_,
                     clamp(position_ + (button == UpDownButton::Up ? 1 : -1)), OnClick);
    }

private:
    int clamp(int p) const { return p < min_ ? min_ : p > max_ ? max_ : p; }

    int min_;
    int max_;
    int position_;
};

} // namespace velmora
