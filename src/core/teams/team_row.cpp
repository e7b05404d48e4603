/*
 * Packs the texts of a row into one block and looks up a row's text by column. The block holds a
 * 4-byte count, then a 4-byte end offset per text, then the texts joined together. Offsets count
 * from the start of the joined texts, so {"ab", "c"} is count 2, ends 2 and 3, then "abc": 15
 * bytes.
 */
#include "teams/team_row.h"

#include <algorithm>

namespace velmora {

RowTexts::RowTexts(std::initializer_list<std::string_view> texts) {
    for (std::string_view text : texts)
        push_back(text);
}

RowTexts::RowTexts(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        push_back(text);
}

// ends must be running totals, the last equal to texts.size().
RowTexts RowTexts::fromParts(const std::vector<uint32_t>& ends, std::string_view texts) {
    RowTexts row;
    if (ends.empty()) return row;
    row.block_.resize(4 + 4 * ends.size() + texts.size());
    row.setWord(0, static_cast<uint32_t>(ends.size()));
    std::memcpy(row.block_.data() + 4, ends.data(), 4 * ends.size());
    std::memcpy(row.block_.data() + 4 + 4 * ends.size(), texts.data(), texts.size());
    return row;
}

void RowTexts::reserve(size_t count, size_t bytes) { block_.reserve(4 + 4 * count + bytes); }

// text must not point into this row's own block, which the insert shifts or reallocates.
void RowTexts::push_back(std::string_view text) {
    if (block_.empty()) block_.assign(4, '\0');
    const size_t count = size();
    const uint32_t end = (count == 0 ? 0 : word(4 + 4 * (count - 1))) + static_cast<uint32_t>(text.size());
    block_.insert(4 + 4 * count, 4, '\0');
    setWord(4 + 4 * count, end);
    block_ += text;
    setWord(0, static_cast<uint32_t>(count + 1));
}

void RowTexts::resize(size_t count, std::string_view fill) {
    if (count < size()) {
        RowTexts kept;
        for (size_t k = 0; k < count; ++k)
            kept.push_back((*this)[k]);
        *this = std::move(kept);
        return;
    }
    while (size() < count)
        push_back(fill);
}

// Rebuilds the block, so views taken from it earlier no longer hold. An index past the end changes
// no text.
void RowTexts::set(size_t i, std::string_view text) {
    RowTexts changed;
    for (size_t k = 0; k < size(); ++k)
        changed.push_back(k == i ? text : (*this)[k]);
    *this = std::move(changed);
}

void RowTexts::shrinkToFit() { block_.shrink_to_fit(); }

bool operator==(const RowTexts& texts, const std::vector<std::string>& strings) {
    return std::equal(texts.begin(), texts.end(), strings.begin(), strings.end());
}

std::string_view TeamRow::text(size_t column) const {
    if (column == 0) return caption;
    return column - 1 < subItems.size() ? subItems[column - 1] : std::string_view();
}

} // namespace velmora
