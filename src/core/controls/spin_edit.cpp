/*
 * Brings each value set, typed or stepped into the range with clamp before changeByCode or
 * changeByUser receives it together with OnChange.
 */
#include "controls/spin_edit.h"

#include <charconv>

namespace velmora {

// clamp reads min_ and max_, so both must stay declared before value_ in the class.
SpinEdit::SpinEdit(ComponentOwner* owner, std::string name, int minValue, int maxValue, int value)
    : Component(owner, std::move(name)), min_(minValue), max_(maxValue), value_(clamp(value)) {}

int SpinEdit::clamp(long long value) const {
    if (value < min_) return min_;
    if (value > max_) return max_;
    return static_cast<int>(value);
}

void SpinEdit::setValue(int value) { changeByCode(ValueControl::SpinEdit, value_, clamp(value), OnChange); }

int SpinEdit::valueOfText(std::string_view text) const {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // from_chars reads a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error == std::errc::invalid_argument || end != text.data() + text.size()) return min_;
    // Too many digits for a long long still make a number, so the sign picks the nearer end.
    if (error == std::errc::result_out_of_range) return text.front() == '-' ? min_ : max_;
    return clamp(parsed);
}

void SpinEdit::userType(std::string_view text) {
    changeByUser(ValueControl::SpinEdit, value_, valueOfText(text), OnChange);
}

void SpinEdit::userStep(int delta) {
    // Added as long long, so that a large delta cannot overflow int before clamp cuts the sum.
    changeByUser(ValueControl::SpinEdit, value_, clamp(static_cast<long long>(value_) + delta), OnChange);
}

} // namespace velmora
