#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace velmora {

// Byte by byte with only the letters a to z folded to capitals: at the first
// difference the difference of the two bytes, else that of the lengths.
int compareFoldedText(std::string_view a, std::string_view b);

// How texts that compare equal when folded are ordered: by their places, or by
// their bytes (ascending, whatever the order of the rest), then their places.
enum class FoldedTies { ByPlace, ByBytes };

// The places of texts in the order of compareFoldedText (reversed when not
// ascending), texts that compare equal ordered as ties says. A radix sort of
// 7 folded bytes at a time: all texts by their first 7, then each run alike so
// far by the next 7, so that long shared beginnings cost no more than a byte
// read about once each, where comparisons would read them again and again.
std::vector<size_t> foldedTextOrder(std::span<const std::string_view> texts, bool ascending = true,
                                    FoldedTies ties = FoldedTies::ByPlace);

// The places of 64-bit keys smallest first, ties in their places' order.
std::vector<size_t> orderByKeys(const std::vector<std::uint64_t>& keys);

} // namespace velmora
