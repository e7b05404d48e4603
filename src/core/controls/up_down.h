#pragma once

#include "controls/component.h"

namespace velmora {

enum class UpDownButton { Up, Down };

// Arrows that step a position within its range. Setting the position from code
// raises nothing; a click on an arrow moves it one step, then raises OnClick.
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
    void setPosition(int position) { assign(position_, clamp(position)); }

    void userClick(UpDownButton button) {
        userAction([this, button] {
            setPosition(position_ + (button == UpDownButton::Up ? 1 : -1));
            raise(OnClick);
        });
    }

private:
    int clamp(int p) const { return p < min_ ? min_ : p > max_ ? max_ : p; }

    int min_;
    int max_;
    int position_;
};

} // namespace velmora
