#include "teams/team_filter.h"

#include "controls/label.h"
#include "settings/program_state.h"
#include "settings/settings_keys.h"
#include "teams/team_list_view.h"

#include <algorithm>
#include <cstring>

namespace velmora {

namespace {

char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The row's texts folded, each ended by a NUL, which no typed word holds, so
// that no word is found across two texts. One buffer a thread, kept from row to row.
std::string_view foldedTexts(const TeamRow& row) {
    thread_local std::string folded;
    folded.clear();
    auto add = [](std::string_view text) {
        const size_t at = folded.size();
        folded.resize(at + text.size() + 1);
        char* out = folded.data() + at;
        for (size_t i = 0; i < text.size(); ++i)
            out[i] = foldAscii(text[i]);
        out[text.size()] = '\0';
    };
    add(row.caption);
    for (std::string_view text : row.subItems)
        add(text);
    return folded;
}

} // namespace

TeamFilter::TeamFilter(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        const size_t start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        if (i == start) continue;
        std::string word(text.substr(start, i - start));
        std::transform(word.begin(), word.end(), word.begin(), foldAscii);
        if (std::find(words_.begin(), words_.end(), word) == words_.end()) words_.push_back(std::move(word));
    }
    std::stable_sort(words_.begin(), words_.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

bool TeamFilter::keeps(const TeamRow& row) const {
    if (words_.empty()) return true;
    const std::string_view texts = foldedTexts(row);
    for (const std::string& word : words_)
        if (!memmem(texts.data(), texts.size(), word.data(), word.size())) return false;
    return true;
}

bool TeamFilter::narrows(const TeamFilter& before) const {
    return std::all_of(before.words_.begin(), before.words_.end(), [this](const std::string& earlier) {
        return std::any_of(words_.begin(), words_.end(), [&earlier](const std::string& word) {
            return word.find(earlier) != std::string::npos;
        });
    });
}

bool countsAsTeam(const TeamRow& row) { return !row.text(4).empty(); }

std::string teamCountText(const TeamListView& list) {
    const std::string all = std::to_string(list.teamCount(false));
    if (!list.filtering()) return all;
    return std::to_string(list.teamCount(true)) + " of " + all;
}

void filterTeamList(ProgramState& state, const std::string& text, TeamListView& list, Label& teamNumber) {
    const bool wasFiltering = list.filtering();
    list.setFilter(TeamFilter(text));
    // Off as it was, the count the scan set stands.
    if (list.filtering() || wasFiltering) teamNumber.setCaption(teamCountText(list));
    if (text == state.TeamFilter) return;
    state.WriteSettingString(settings::Options, settings::TeamFilter, text);
    state.TeamFilter = text;
}

} // namespace velmora
