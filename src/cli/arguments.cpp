/*
 * Builds on first use the one CLI11 check against empty arguments; CLI11 takes an empty returned
 * text as success.
 */
#include "arguments.h"

#include <CLI/CLI.hpp>

namespace velmora::cli {

const CLI::Validator& nonEmptyArgument() {
    static const CLI::Validator validator(
        [](const std::string& value) {
            return value.empty() ? std::string("must not be empty") : std::string();
        },
        "", "NONEMPTY");
    return validator;
}

} // namespace velmora::cli
