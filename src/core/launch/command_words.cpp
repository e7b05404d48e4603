#include "launch/command_words.h"

namespace velmora {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

std::vector<std::string> splitCommandWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    // A word has begun once any of its characters, or a quote, has been seen.
    bool inWord = false;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && isBlank(c)) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::vector<std::string> commandWords(std::string_view program, std::string_view switches) {
    std::vector<std::string> words = splitCommandWords(program);
    size_t at = 0;
    while (at < switches.size()) {
        if (isBlank(switches[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < switches.size() && !isBlank(switches[end]))
            ++end;
        words.emplace_back(switches.substr(at, end - at));
        at = end;
    }
    return words;
}

} // namespace velmora
