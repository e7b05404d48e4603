#pragma once

#include <stdexcept>
#include <string>

namespace velmora {

// An error raised by file access or a handler; it ends the handler and reaches
// the application's error box.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace velmora
