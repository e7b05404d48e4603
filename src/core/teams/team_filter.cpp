#include "teams/team_filter.h"

#include "controls/label.h"
#include "settings/program_state.h"
#include "settings/settings_keys.h"
#include "teams/team_list_view.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace velmora {

namespace {

char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Copies text with A to Z made small, eight bytes at a time: a filter looks
// through every text of 100,000 rows at a keystroke.
void foldInto(char* out, std::string_view text) {
    constexpr uint64_t ones = 0x0101010101010101ULL;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t x;
        std::memcpy(&x, text.data() + i, 8);
        const uint64_t low = x & (0x7f * ones);
        // The high bit of each byte from 'A' to 'Z' that is not above 127.
        const uint64_t upper =
            ((low + (0x80 - 'A') * ones) ^ (low + (0x80 - 'Z' - 1) * ones)) & ~x & (0x80 * ones);
        x |= upper >> 2;
        std::memcpy(out + i, &x, 8);
    }
    for (; i < text.size(); ++i)
        out[i] = foldAscii(text[i]);
}

// Whether word lies within texts; with the ends of the texts joined there,
// within one of them: a match across the end of one and the start of the next is none.
bool findWithin(std::string_view texts, const std::string& word, const RowTexts* ends) {
    const char first = word[0];
    size_t at = 0;
    size_t text = 0;
    while (at + word.size() <= texts.size()) {
        const void* found = std::memchr(texts.data() + at, first, texts.size() - word.size() + 1 - at);
        if (!found) return false;
        at = static_cast<size_t>(static_cast<const char*>(found) - texts.data());
        if (std::memcmp(texts.data() + at + 1, word.data() + 1, word.size() - 1) == 0) {
            if (!ends) return true;
            while (ends->endOf(text) <= at)
                ++text;
            if (at + word.size() <= ends->endOf(text)) return true;
        }
        ++at;
    }
    return false;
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
    // One buffer a thread, kept from row to row.
    thread_local std::string folded;
    const std::string_view texts = row.subItems.joined();
    if (folded.size() < row.caption.size() + texts.size()) folded.resize(row.caption.size() + texts.size());
    foldInto(folded.data(), row.caption);
    foldInto(folded.data() + row.caption.size(), texts);
    const std::string_view caption(folded.data(), row.caption.size());
    const std::string_view subTexts(folded.data() + row.caption.size(), texts.size());
    for (const std::string& word : words_)
        if (!findWithin(caption, word, nullptr) && !findWithin(subTexts, word, &row.subItems)) return false;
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
