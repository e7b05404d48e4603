#pragma once

#include <cstddef>
#include <string>

namespace velmora {

// Where the summing of a team data file stopped: the line being read and the
// code of the field being converted (or of the last one read, or NoFieldCode).
struct DecodeFailure {
    size_t line;
    int fieldCode;
    bool operator==(const DecodeFailure&) const = default;
};

// The failure's two texts: the message the scan shows of file name, whose
// title gave id, and what a check says of the line.
std::string decodeFailureMessage(const std::string& name, const DecodeFailure& failure,
                                 const std::string& id);
std::string decodeFailureCheckText(const DecodeFailure& failure);

} // namespace velmora
