#pragma once

#include <string_view>

namespace velmora {

// The program's version, the project's own in CMakeLists.txt, which the build
// hands to the code.
inline constexpr std::string_view VelmoraVersion = VELMORA_VERSION;

} // namespace velmora
