#include "launch/program_lookup.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <vector>

#include "platform/file_lookup.h"
#include "platform/text_file.h"

namespace velmora {

namespace {

constexpr std::array<std::string_view, 4> Extensions{".com", ".exe", ".bat", ".cmd"};

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isExecutableFile(const std::string& path) {
    return isRegularFile(path) && access(path.c_str(), X_OK) == 0;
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

// The regular file of folder named name in any letter case, the exact spelling first.
std::string fileIgnoringCase(const std::string& folder, const std::vector<std::string>& entries,
                             std::string_view name) {
    const std::string exact = joinPath(folder, std::string(name));
    if (isRegularFile(exact)) return exact;
    for (const std::string& entry : entries) {
        if (!equalsIgnoringAsciiCase(entry, name)) continue;
        const std::string path = joinPath(folder, entry);
        if (isRegularFile(path)) return path;
    }
    return {};
}

// The name itself, then the name with each extension in turn. On PATH the name
// itself is taken only as spelt and executable, as a shell would take it.
std::string findInFolder(const std::string& folder, std::string_view name, bool onPath) {
    const std::vector<std::string> entries = entriesOf(folder);
    if (onPath) {
        const std::string exact = joinPath(folder, std::string(name));
        if (isExecutableFile(exact)) return exact;
    } else if (std::string bare = fileIgnoringCase(folder, entries, name); !bare.empty()) {
        return bare;
    }
    for (const std::string_view extension : Extensions) {
        std::string found = fileIgnoringCase(folder, entries, std::string(name) + std::string(extension));
        if (!found.empty()) return found;
    }
    return {};
}

// Each folder of a PATH value in turn until visit returns true.
template <typename Visit>
void forEachPathFolder(std::string_view pathVariable, const std::string& current, Visit visit) {
    size_t start = 0;
    while (start <= pathVariable.size()) {
        size_t end = pathVariable.find(':', start);
        if (end == std::string_view::npos) end = pathVariable.size();
        // An empty entry stands for the current folder.
        const std::string dir = end > start ? std::string(pathVariable.substr(start, end - start)) : current;
        if (visit(dir)) return;
        start = end + 1;
    }
}

} // namespace

std::string findOnPath(std::string_view name, std::string_view pathVariable) {
    std::string found;
    forEachPathFolder(pathVariable, ".", [&](const std::string& dir) {
        const std::string candidate = joinPath(dir, std::string(name));
        if (isExecutableFile(candidate)) found = candidate;
        return !found.empty();
    });
    return found;
}

ProgramLookup findProgramAsWindows(std::string_view name, const std::string& folder,
                                   std::string_view pathVariable) {
    ProgramLookup lookup;
    if (name.empty()) return lookup;
    const std::string text(name);
    const size_t slash = text.rfind('/');
    if (slash != std::string::npos) {
        const std::string path = text[0] == '/' ? text : joinPath(folder, text);
        const size_t last = path.rfind('/');
        const std::string parent = last == 0 ? "/" : path.substr(0, last);
        if (isRegularFile(path))
            lookup.path = path;
        else
            lookup.path = findInFolder(parent, std::string_view(path).substr(last + 1), false);
        if (lookup.path.empty()) lookup.lookedFor = text + " was not found";
        return lookup;
    }
    lookup.path = findInFolder(folder, name, false);
    // ZMP runs in folder, so that is the current folder an empty entry stands for.
    if (lookup.path.empty())
        forEachPathFolder(pathVariable, folder, [&](const std::string& dir) {
            lookup.path = findInFolder(dir, name, true);
            return !lookup.path.empty();
        });
    if (lookup.path.empty()) lookup.lookedFor = text + " was looked for in " + folder + " and on PATH";
    return lookup;
}

} // namespace velmora
