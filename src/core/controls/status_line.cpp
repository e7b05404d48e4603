/*
 * Keeps the source of the message on the bar, so that an empty message from another source changes
 * nothing.
 */
#include "controls/status_line.h"

namespace velmora {

void StatusLine::show(std::string_view source, const std::string& message) {
    if (message.empty()) {
        if (source_ != source) return;
        source_.clear();
    } else {
        source_ = source;
    }
    bar_.setCaption(message);
}

bool StatusLine::showOnce(std::string_view source, const std::string& message) {
    // An empty message uses up the source's one time too.
    if (!told_.emplace(source).second) return false;
    show(source, message);
    return true;
}

} // namespace velmora
