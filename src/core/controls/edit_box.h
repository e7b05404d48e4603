#pragma once

#include "controls/component.h"
#include "platform/text_length.h"

#include <algorithm>
#include <string>

namespace velmora {

// A one-line edit. Setting its text from code raises OnChange when the text
// changes, as typing does (change_events.h); the length limit applies to typing
// only, as in the real control.
class EditBox : public Component {
public:
    EditBox(ComponentOwner* owner, std::string name, size_t maxLength = 0)
        : Component(owner, std::move(name)), maxLength_(maxLength) {}

    Event OnChange;

    const std::string& text() const { return text_; }
    void setText(std::string text) { changeByCode(ValueControl::EditBox, text_, std::move(text), OnChange); }
    // 0: no limit.
    size_t maxLength() const { return maxLength_; }

    void userType(std::string text) {
        // Typing cannot lengthen a text beyond the limit; one set longer by code
        // may still be shortened.
        if (maxLength_ > 0)
            text = std::string(firstCharacters(text, std::max(maxLength_, characterCount(text_))));
        changeByUser(ValueControl::EditBox, text_, std::move(text), OnChange);
    }

private:
    std::string text_;
    size_t maxLength_;
};

} // namespace velmora
