#pragma once

namespace CLI {
class Validator;
}

namespace velmora::cli {

// An argument given as "" is a usage error: it names no file or folder, and
// taken as one it would mean the root or the current folder.
const CLI::Validator& nonEmptyArgument();

} // namespace velmora::cli
