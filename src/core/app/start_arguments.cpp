/*
 * Turns the words after the program's name into one StartArguments and supplies the help and
 * version texts. Parsing goes left to right and ends at the first help, version or second folder
 * word, so the earliest of these decides the outcome. Other words starting with a dash are passed
 * over, some together with their value.
 */
#include "app/start_arguments.h"

#include <array>
#include <string_view>

#include "tools/version.h"

namespace velmora {

namespace {

// Qt's options that take the next word as their value.
constexpr std::array<std::string_view, 13> QtOptionsWithValue{"platform",
                                                              "platformpluginpath",
                                                              "platformtheme",
                                                              "plugin",
                                                              "qwindowgeometry",
                                                              "qwindowicon",
                                                              "qwindowtitle",
                                                              "display",
                                                              "geometry",
                                                              "style",
                                                              "stylesheet",
                                                              "session",
                                                              "name"};

// Expects at least two characters with a dash in front, as the caller ensures, since the prefix is
// cut unchecked. An option carrying its value after an equals sign, as in -style=fusion, takes no
// further word.
bool takesValue(std::string_view option) {
    option.remove_prefix(option.starts_with("--") ? 2 : 1);
    if (option.find('=') != std::string_view::npos) return false;
    for (const std::string_view qt : QtOptionsWithValue)
        if (option == qt) return true;
    return false;
}

} // namespace

StartArguments parseStartArguments(const std::vector<std::string>& words) {
    StartArguments parsed;
    // Kept apart from parsed.folder because an empty word also counts as the folder.
    bool folderGiven = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "-h" || word == "--help") return {StartArguments::Action::Help, {}, {}};
        if (word == "--version") return {StartArguments::Action::Version, {}, {}};
        if (word.size() > 1 && word[0] == '-') {
            // Keeps the value from being taken for the folder: with -platform offscreen /zmp, i
            // goes from 0 to 1, the loop moves on to 2, and /zmp becomes the folder.
            if (takesValue(word)) ++i;
            continue;
        }
        if (folderGiven) return {StartArguments::Action::UsageError, {}, "only one FOLDER may be given"};
        parsed.folder = word;
        folderGiven = true;
    }
    return parsed;
}

std::string startHelpText() {
    return "Usage: velmora [FOLDER]\n"
           "A desktop front-end for the ZMP baseball simulator.\n\n"
           "Velmora starts in FOLDER (default: the current folder), which becomes its Home Directory:\n"
           "it keeps velmora.ini there and runs ZMP there. Start it in ZMP's own folder.\n\n"
           "  -h, --help   show this help and exit\n"
           "  --version    show the version and exit\n\n"
           "Qt's own options (-platform, -style, ...) are passed on to Qt.\n";
}

std::string startVersionText() { return "velmora " + std::string(VelmoraVersion) + "\n"; }

} // namespace velmora
