#pragma once

#include "controls/component.h"

#include <string>

namespace velmora {

// A read-only text of many lines, in UTF-8, with the part of it that is
// selected (a find's match), as byte offsets into the text.
class TextView : public Component {
public:
    using Component::Component;

    const std::string& text() const { return text_; }
    // A new text shows from its start, with nothing selected.
    void setText(std::string text) {
        if (text_ == text) return;
        text_ = std::move(text);
        selectionStart_ = 0;
        selectionLength_ = 0;
        notifyView();
    }
    size_t selectionStart() const { return selectionStart_; }
    size_t selectionLength() const { return selectionLength_; }
    void setSelection(size_t start, size_t length) {
        if (start > text_.size()) start = text_.size();
        if (length > text_.size() - start) length = text_.size() - start;
        if (start == selectionStart_ && length == selectionLength_) return;
        selectionStart_ = start;
        selectionLength_ = length;
        notifyView();
    }

private:
    std::string text_;
    size_t selectionStart_ = 0;
    size_t selectionLength_ = 0;
};

} // namespace velmora
