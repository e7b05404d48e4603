#pragma once

#include <set>
#include <string>
#include <string_view>

#include "controls/label.h"

namespace velmora {

// A status bar shared by several sources of messages. The latest message shows;
// a source with nothing to say takes back only its own message, so that one
// source never erases what another told later.
class StatusLine {
public:
    explicit StatusLine(Label& bar) : bar_(bar) {}

    // Shows message for source; an empty message clears the bar only when it
    // still shows this source's own.
    void show(std::string_view source, const std::string& message);
    // Shows message for source the first time only, for as long as this lives;
    // true when it showed.
    bool showOnce(std::string_view source, const std::string& message);

private:
    Label& bar_;
    std::string source_;
    std::set<std::string, std::less<>> told_;
};

} // namespace velmora
