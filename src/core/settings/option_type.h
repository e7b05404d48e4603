#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

// What a run is set up by: its teams or its schedule. None stands for any
// other text the settings file holds, and for the empty one before the
// options are first loaded: a run of none sends neither kind's switches.
enum class OptionTypeKind { None, Team, Schedule };

// One option type: the text key "Option Type" of section "Options" stores for
// it, the caption the Options dialog's list shows for it, and the dialog's
// page (numbered from 1) that its path passes over.
struct OptionTypeRow {
    OptionTypeKind kind;
    std::string_view stored;
    std::string_view caption;
    int skippedPage;
};

// In the order of the dialog's list.
inline constexpr std::array<OptionTypeRow, 2> OptionTypes{{
    {OptionTypeKind::Team, "Team", "Team Options", 3},
    {OptionTypeKind::Schedule, "Sch", "Schedule Options", 2},
}};

// The row of a kind, and the one a caption names; nullptr for none.
const OptionTypeRow* optionTypeRow(OptionTypeKind kind);
const OptionTypeRow* optionTypeRowOfCaption(std::string_view caption);

// The option type the program holds. Any text the settings file holds is
// taken: one of the table's (compared exactly) is its kind, any other is kept
// as it was read, so that a save writes it back unchanged.
class OptionTypeValue {
public:
    OptionTypeValue() = default;
    OptionTypeValue(OptionTypeKind kind) : kind_(kind) {}
    static OptionTypeValue fromStored(std::string_view text);

    OptionTypeKind kind() const { return kind_; }
    // The text the settings file stores for it.
    std::string stored() const;

private:
    OptionTypeKind kind_ = OptionTypeKind::None;
    std::string other_;
};

} // namespace velmora
