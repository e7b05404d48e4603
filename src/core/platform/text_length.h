#pragma once

#include <string_view>

namespace velmora {

// The first `count` characters of a text, counted as the windows show them: text
// that is valid UTF-8 counts whole characters, so a limit never cuts one in half;
// any other text is 8-bit, a byte to a character.
std::string_view firstCharacters(std::string_view text, size_t count);
// The number of characters of a text, counted the same way.
size_t characterCount(std::string_view text);

} // namespace velmora
