#include "platform/text_length.h"

#include <optional>

namespace velmora {

namespace {

// The length of the UTF-8 sequence at `at`, or nothing when it is not a valid
// one (a stray continuation byte, an overlong form, a surrogate, past U+10FFFF).
std::optional<size_t> sequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return std::nullopt;
    }
    if (at + length > text.size()) return std::nullopt;
    if (byte(at + 1) < low || byte(at + 1) > high) return std::nullopt;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return std::nullopt;
    return length;
}

} // namespace

std::string_view firstCharacters(std::string_view text, size_t count) {
    if (text.size() <= count) return text;
    // As many characters as bytes: ASCII, or 8-bit text that is not UTF-8.
    if (characterCount(text) == text.size()) return text.substr(0, count);
    size_t at = 0;
    for (size_t characters = 0; characters < count && at < text.size(); ++characters)
        at += *sequenceLength(text, at);
    return text.substr(0, at);
}

size_t characterCount(std::string_view text) {
    size_t characters = 0;
    for (size_t at = 0; at < text.size(); ++characters) {
        const std::optional<size_t> length = sequenceLength(text, at);
        if (!length) return text.size();
        at += *length;
    }
    return characters;
}

} // namespace velmora
