#pragma once

namespace velmora {

// The controls whose value both code and a person change.
enum class ValueControl { CheckBox, SpinEdit, EditBox, ComboBox, UpDown };

// When a change of such a value raises the control's event.
enum class Raises { Never, WhenChanged, Always };

struct ChangeEvents {
    Raises byCode;
    Raises byUser;
};

// Which changes raise each kind's event, as the real controls do: the rules of the
// Options dialog (loading, clearing, the enabling rules) run through these events,
// so a rule follows a check box, a spin edit or an edit set from code, while one
// that must follow a drop-down's chosen item or an up-down's position set from code
// is run by hand (loading the options reads the chosen teams' rosters so).
constexpr ChangeEvents changeEvents(ValueControl control) {
    switch (control) {
    case ValueControl::CheckBox: // a click always toggles
    case ValueControl::SpinEdit:
    case ValueControl::EditBox:
        return {Raises::WhenChanged, Raises::WhenChanged};
    case ValueControl::ComboBox: // choosing the chosen item again raises too
    case ValueControl::UpDown:   // so does an arrow at the end of the range
        return {Raises::Never, Raises::Always};
    }
    return {Raises::Never, Raises::Never};
}

constexpr bool raisesFor(Raises raises, bool changed) {
    return raises == Raises::Always || (raises == Raises::WhenChanged && changed);
}

} // namespace velmora
