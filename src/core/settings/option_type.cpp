/*
 * Looks option types up in the OptionTypes table by kind, caption or stored text, and turns a
 * value into its settings text and back.
 */
#include "settings/option_type.h"

namespace velmora {

const OptionTypeRow* optionTypeRow(OptionTypeKind kind) {
    for (const OptionTypeRow& row : OptionTypes)
        if (row.kind == kind) return &row;
    return nullptr;
}

const OptionTypeRow* optionTypeRowOfCaption(std::string_view caption) {
    for (const OptionTypeRow& row : OptionTypes)
        if (row.caption == caption) return &row;
    return nullptr;
}

OptionTypeValue OptionTypeValue::fromStored(std::string_view text) {
    for (const OptionTypeRow& row : OptionTypes)
        if (row.stored == text) return row.kind;
    // The kind stays None, which has no row, so stored() hands this text back.
    OptionTypeValue other;
    other.other_ = text;
    return other;
}

std::string OptionTypeValue::stored() const {
    if (const OptionTypeRow* row = optionTypeRow(kind_)) return std::string(row->stored);
    return other_;
}

} // namespace velmora
