#include "teams/team_selection.h"

#include <sys/stat.h>

#include "controls/label.h"
#include "platform/file_lookup.h"
#include "teams/team_list.h"

namespace velmora {

void ShowTeamLabels(const TeamListView& list, int index, TeamLabels labels) {
    const std::vector<TeamRow>& rows = list.rows();
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return;
    const auto i = static_cast<size_t>(index);
    labels.current.setCaption(rows[i].caption);
    labels.previous.setCaption(i > 0 ? rows[i - 1].caption : std::string());
    labels.next.setCaption(i + 1 < rows.size() ? rows[i + 1].caption : std::string());
}

int FindTeamRow(const TeamListView& list, const std::string& text) {
    const std::string wanted = asciiLower(text);
    if (wanted.empty()) return -1;
    const std::vector<TeamRow>& rows = list.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string& caption = rows[i].caption;
        if (caption.size() >= wanted.size() && asciiLower(caption.substr(0, wanted.size())) == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

std::string TeamFolderStatus(const std::string& folder) {
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return {};
    return "Team folder not found: " + folder;
}

} // namespace velmora
