#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace velmora {

enum class ColumnAlignment { Left, Right };

struct TeamListColumn {
    std::string_view caption;
    int width;
    ColumnAlignment alignment;
    bool numeric; // compared as a number, else as text
    // The figure in full, for the captions the two groups share ("H", "BA").
    std::string_view title;
};

inline constexpr size_t TeamListColumnCount = 33;
extern const std::array<TeamListColumn, TeamListColumnCount> TeamListColumns;

} // namespace velmora
