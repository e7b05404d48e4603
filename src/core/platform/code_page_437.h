#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Bytes of a DOS-era text in code page 437, as UTF-8. Tab, line feed, carriage
// return and form feed stay what they are; the other control bytes become the
// symbols a DOS screen drew for them (0x01 a smiling face, 0x10 a pointer), as
// does 0x7F (a small house).
std::string decodeCodePage437(std::string_view bytes);

// Whether a text is valid UTF-8 throughout.
bool isUtf8(std::string_view text);

} // namespace velmora
