#include "teams/decode_failure.h"

namespace velmora {

std::string decodeFailureMessage(const std::string& name, const DecodeFailure& failure,
                                 const std::string& id) {
    return "Error decoding team:\nFile name:  " + name + "\nin line " + std::to_string(failure.line) +
           ", error code " + std::to_string(failure.fieldCode) + " --" + id + "--" +
           "\n\nThis error could be caused by an improper title\n line in the .dat file.";
}

std::string decodeFailureCheckText(const DecodeFailure& failure) {
    return "the scan cannot decode this line: error code " + std::to_string(failure.fieldCode);
}

} // namespace velmora
