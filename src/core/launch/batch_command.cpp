/*
 * Builds the one line that cmd runs for a batch file, and the words that carry this line to cmd in
 * an environment variable. Each text is checked by unprotectable before it is quoted, so quoted
 * never meets a double quote inside its text.
 */
#include "launch/batch_command.h"

#include <algorithm>

namespace velmora {

namespace {

// Bytes outside ASCII fail here, so a word with an accented letter is put in quotes.
bool isPlain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("\\/:._-+~").find(c) != std::string_view::npos;
}

// What in text no quoting protects from cmd; empty when nothing.
std::string unprotectable(std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '%':
            return "%";
        case '"':
            return "\"";
        case '\n':
        case '\r':
            return "a line break";
        case '\0':
            return "a NUL character";
        default:
            break;
        }
    }
    return {};
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    out += text;
    size_t trailing = 0;
    while (trailing < text.size() && text[text.size() - 1 - trailing] == '\\')
        ++trailing;
    out.append(trailing, '\\');
    out += '"';
    return out;
}

} // namespace

BatchCommand batchCommand(const std::string& windowsFile, const std::vector<std::string>& words) {
    BatchCommand command;
    if (const std::string bad = unprotectable(windowsFile); !bad.empty()) {
        command.refusal = "the path of the batch file " + windowsFile + " holds " + bad +
                          ", which the Windows command interpreter would read whatever the quotes";
        return command;
    }
    command.line = quoted(windowsFile);
    for (const std::string& word : words) {
        if (const std::string bad = unprotectable(word); !bad.empty()) {
            // A refused command keeps no half-built line, only its refusal.
            command.line.clear();
            command.refusal = "the word " + word + " holds " + bad +
                              ", which the Windows command interpreter that runs the batch file " +
                              windowsFile + " would read whatever the quotes";
            return command;
        }
        command.line += ' ';
        // all_of holds for an empty word, which has to be written as "" to keep its place among
        // the parameters.
        const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), isPlain);
        command.line += plain ? word : quoted(word);
    }
    return command;
}

std::vector<std::string> batchRunWords(const std::vector<std::string>& runner, const std::string& line) {
    // env takes the first word without "=" as the program to run, so the assignment must come
    // before the runner.
    std::vector<std::string> words{"env", std::string(BatchLineVariable) + "=" + line};
    words.insert(words.end(), runner.begin(), runner.end());
    words.insert(words.end(), {"cmd", "/v:off", "/c", "%" + std::string(BatchLineVariable) + "%"});
    return words;
}

} // namespace velmora
