#include "launch/command_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/text_length.h"

namespace velmora {

namespace {

constexpr size_t MaxCommandFileNameLength = 8;

[[noreturn]] void cannotCreate(const std::string& path) { throw Error("Cannot create file " + path); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Nothing there, a link (which gives way) or a regular file we may write.
bool isReplaceable(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (S_ISLNK(st.st_mode)) return true;
    return S_ISREG(st.st_mode) && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

} // namespace

std::string commandFileSwitch(std::string_view name) { return "/cmd:" + std::string(name); }

bool isCommandFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of(std::string_view("/\r\n\0", 4)) != std::string_view::npos) return false;
    return characterCount(name) <= MaxCommandFileNameLength;
}

bool isCommandFile(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0111) != 0 ||
        static_cast<size_t>(st.st_size) > MaxCommandFileSize)
        return false;
    const std::optional<std::string> bytes = readFileBytes(path);
    if (!bytes || bytes->size() > MaxCommandFileSize || bytes->empty() || !isBlank(bytes->front()))
        return false;
    std::string_view line = *bytes;
    if (line.size() >= 2 && line.substr(line.size() - 2) == "\r\n")
        line.remove_suffix(2);
    else if (line.back() == '\n' || line.back() == '\r')
        line.remove_suffix(1);
    return line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void replaceCommandFiles(const std::string& home, const std::string& name, const std::string& switches) {
    const std::string plain = joinPath(home, name);
    if (!isCommandFileName(name)) cannotCreate(plain);
    struct stat st {};
    const bool taken = lstat(plain.c_str(), &st) == 0;
    // A link gives way to a regular file; whatever it names stays as it is.
    if (taken && !S_ISLNK(st.st_mode) && !isCommandFile(plain)) cannotCreate(plain);
    // All three must be replaceable before the first is written, so that a run
    // never stops with one file new and the others old. The names are exact, as
    // ZMP opens them by the name it is given.
    constexpr const char* extensions[] = {".zmpb", ".bak", ""};
    for (const char* extension : extensions)
        if (!isReplaceable(plain + extension)) cannotCreate(plain + extension);
    for (const char* extension : extensions)
        writeTextFile(plain + extension, {switches});
}

void copyCommandFile(const std::string& home, const std::string& base,
                     const std::vector<std::string>& lines) {
    if (!base.empty() && !isCommandFileName(base)) cannotCreate(joinPath(home, base + ".bak"));
    writeTextFile(joinPath(home, base + ".bak"), lines);
    writeTextFile(joinPath(home, base + ".zmpb"), lines);
}

} // namespace velmora
