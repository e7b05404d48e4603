#pragma once

#include <string_view>

namespace velmora {

// The user guide shown by Help > Contents: simple HTML (headings, paragraphs,
// lists, bold) that a rich text view shows as it stands.
extern const std::string_view HelpContentsHtml;

} // namespace velmora
