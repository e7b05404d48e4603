/*
 * Owns a fresh folder for the object's lifetime: the constructor makes it or throws, and the
 * destructor removes it with its contents, ignoring errors because it must not throw.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace velmora::testing {

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    // mkdtemp overwrites the six X in this buffer with the unique name. An empty TMPDIR counts as
    // unset.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/velmora-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Tests make folders read-only; give them back their rights so they go.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // Links are left out because permissions would follow them and change their target. A
        // folder is visited before the iterator enters it, so the rights come in time.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
}

} // namespace velmora::testing
