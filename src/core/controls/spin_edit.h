#pragma once

#include "controls/component.h"

#include <string_view>

namespace velmora {

// A whole number kept between its minimum and maximum. Every change of the value,
// from code or typed, raises OnChange (change_events.h); a typed text that is
// empty or not a number counts as the minimum.
class SpinEdit : public Component {
public:
    SpinEdit(ComponentOwner* owner, std::string name, int minValue, int maxValue, int value);

    Event OnChange;

    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    int value() const { return value_; }
    void setValue(int value);

    void userType(std::string_view text);
    void userStep(int delta);

    // The value a typed text stands for.
    int valueOfText(std::string_view text) const;

private:
    int clamp(long long value) const;

    int min_;
    int max_;
    int value_;
};

} // namespace velmora
