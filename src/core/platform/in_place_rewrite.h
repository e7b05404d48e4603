#pragma once

#include <optional>
#include <string>
#include <string_view>

// Rewriting a file through its own inode, for a folder that takes no new entry
// or a file whose owner a replacement could not keep, so that it keeps its
// mode and owner. Such a write is not atomic: a kill part-way leaves the new
// bytes over the old. So a record of the old and the new bytes is kept in a
// folder of the user's own while it lasts, and the next read of the file
// finishes a write the record shows was cut short.
namespace velmora {

// Velmora's state folder: $XDG_STATE_HOME/velmora, else ~/.local/state/velmora.
std::string velmoraStateFolder();

// Rewrites path in place. With a record folder, the record is written and
// synced there first (the folder is made when missing) and removed once the
// file is whole; false, with the file untouched, when it cannot be kept. A
// failed write puts the old bytes back.
bool rewriteInPlace(const std::string& path, std::string_view bytes, const std::string& recordFolder = {});

// The bytes of a regular file, as readFileBytes gives them, once an in-place
// rewrite of it that its record in recordFolder shows was cut short is
// finished. Only a file holding what that write leaves part-way is written;
// any other text (a hand edit made since) stays as it is, and the stale
// record goes. Waits while another process is writing the file in place.
std::optional<std::string> readFileBytesFinishingRewrite(const std::string& path,
                                                         const std::string& recordFolder);

} // namespace velmora
