#include "launch/program_lookup.h"

#include <dirent.h>

#include <array>
#include <fstream>
#include <vector>

#include "platform/file_lookup.h"
#include "platform/paths.h"
#include "platform/program_search.h"

namespace velmora {

namespace {

constexpr std::array<std::string_view, 4> Extensions{".com", ".exe", ".bat", ".cmd"};

bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && equalsIgnoringAsciiCase(text.substr(text.size() - end.size()), end);
}

// A Windows program or batch file needs no x bit: Wine runs it.
bool canRun(const std::string& path) {
    return isExecutableFile(path) || isBatchFile(path) || isWindowsProgram(path);
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.empty() ? "/" : folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            names.emplace_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

// A search that remembers the first file it passed over, to tell why nothing ran.
class Search {
public:
    // The first regular file of folder named name in any letter case (the exact
    // spelling first) that can run; a file that cannot is passed over.
    std::string runnableIgnoringCase(const std::string& folder, const std::vector<std::string>& entries,
                                     std::string_view name) {
        const std::string exact = joinPath(folder, name);
        if (take(exact)) return exact;
        for (const std::string& entry : entries) {
            if (entry == name || !equalsIgnoringAsciiCase(entry, name)) continue;
            const std::string path = joinPath(folder, entry);
            if (take(path)) return path;
        }
        return {};
    }

    // The name itself, then the name with each extension in turn. On PATH the
    // name itself is taken only as spelt and executable, as a shell would take it.
    std::string inFolder(const std::string& folder, std::string_view name, bool onPath) {
        const std::vector<std::string> entries = entriesOf(folder);
        if (onPath) {
            const std::string exact = joinPath(folder, name);
            if (isExecutableFile(exact)) return exact;
            if (isRegularFile(exact)) passOver(exact, "is not executable");
        } else if (std::string bare = runnableIgnoringCase(folder, entries, name); !bare.empty()) {
            return bare;
        }
        for (const std::string_view extension : Extensions) {
            std::string found =
                runnableIgnoringCase(folder, entries, std::string(name) + std::string(extension));
            if (!found.empty()) return found;
        }
        return {};
    }

    // "<file> <why>" of the first file passed over; empty when none was.
    const std::string& passedOver() const { return passedOver_; }

private:
    bool take(const std::string& path) {
        if (!isRegularFile(path)) return false;
        if (canRun(path)) return true;
        passOver(path, "is neither executable nor a Windows program");
        return false;
    }
    void passOver(const std::string& path, std::string_view why) {
        if (passedOver_.empty()) passedOver_ = path + " " + std::string(why);
    }

    std::string passedOver_;
};

} // namespace

bool isWindowsProgram(const std::string& path) {
    if (endsWithIgnoringCase(path, ".exe") || endsWithIgnoringCase(path, ".com")) return true;
    std::ifstream file(path, std::ios::binary);
    char head[2] = {};
    return file.read(head, 2) && head[0] == 'M' && head[1] == 'Z';
}

bool isBatchFile(std::string_view path) {
    return endsWithIgnoringCase(path, ".bat") || endsWithIgnoringCase(path, ".cmd");
}

ProgramLookup findProgramAsWindows(std::string_view name, const std::string& folder,
                                   std::string_view pathVariable) {
    ProgramLookup lookup;
    if (name.empty()) return lookup;
    Search search;
    const std::string text(name);
    if (text.find('/') != std::string::npos) {
        const std::string path = text[0] == '/' ? text : joinPath(folder, text);
        lookup.path = search.inFolder(folderOf(path), baseName(path), false);
        if (lookup.path.empty())
            lookup.lookedFor = search.passedOver().empty() ? text + " was not found" : search.passedOver();
        return lookup;
    }
    lookup.path = search.inFolder(folder, name, false);
    // ZMP runs in folder, so that is the current folder an empty entry stands for.
    if (lookup.path.empty())
        forEachPathFolder(pathVariable, folder, [&](const std::string& dir) {
            lookup.path = search.inFolder(dir, name, true);
            return !lookup.path.empty();
        });
    if (lookup.path.empty()) {
        lookup.lookedFor = text + " was looked for in " + folder + " and on PATH";
        if (!search.passedOver().empty())
            lookup.lookedFor += "; " + search.passedOver() + ", so it was passed over";
    }
    return lookup;
}

} // namespace velmora
