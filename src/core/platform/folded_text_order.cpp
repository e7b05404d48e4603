#include "platform/folded_text_order.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <utility>

namespace velmora {

namespace {

unsigned char foldLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 32) : byte;
}

} // namespace

int compareFoldedText(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const int c = foldLetter(a[i]) - foldLetter(b[i]);
        if (c != 0) return c;
    }
    const long long lengths = static_cast<long long>(a.size()) - static_cast<long long>(b.size());
    return static_cast<int>(std::clamp<long long>(lengths, INT_MIN, INT_MAX));
}

// The rows' places ordered by a 64-bit key of each, smallest first, ties in
// their place's order: a radix sort of a byte a pass, stable by its making and
// without the mispredicted branches of comparisons; a pass over a byte that all
// keys share moves nothing and is left out.
std::vector<size_t> orderByKeys(const std::vector<uint64_t>& keys) {
    struct Keyed {
        uint64_t key;
        size_t row;
    };
    std::vector<Keyed> keyed(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        keyed[i] = {keys[i], i};
    std::array<std::array<size_t, 256>, 8> counts{};
    for (const Keyed& k : keyed)
        for (size_t pass = 0; pass < 8; ++pass)
            ++counts[pass][k.key >> (8 * pass) & 0xFF];
    std::vector<Keyed> moved(keyed.size());
    for (size_t pass = 0; pass < 8; ++pass) {
        std::array<size_t, 256>& starts = counts[pass];
        if (std::find(starts.begin(), starts.end(), keyed.size()) != starts.end()) continue;
        size_t start = 0;
        for (size_t& count : starts)
            start += std::exchange(count, start);
        for (const Keyed& k : keyed)
            moved[starts[k.key >> (8 * pass) & 0xFF]++] = k;
        keyed.swap(moved);
    }
    std::vector<size_t> order(keyed.size());
    for (size_t i = 0; i < keyed.size(); ++i)
        order[i] = keyed[i].row;
    return order;
}

namespace {

// The k-th 7 folded bytes of a text, zeros past its end, then how many of its
// bytes are left from there (8 standing for more than 7). Texts ordered by these
// keys in turn order as compareFoldedText orders them: a shorter text padded
// with zeros ties a longer one with zero bytes there only until the count.
uint64_t textChunk(std::string_view text, size_t k) {
    const size_t start = 7 * k;
    uint64_t key = 0;
    for (size_t i = start; i < start + 7; ++i)
        key = key << 8 | (i < text.size() ? foldLetter(text[i]) : 0);
    const size_t left = text.size() > start ? text.size() - start : 0;
    return key << 8 | std::min<size_t>(left, 8);
}

bool textGoesOn(uint64_t chunk) { return (chunk & 0xFF) == 8; }

// Places ordered by their texts of one column, ties by place: by the first
// chunk of every text, then each run alike in it by the next chunk, and so on,
// so that each byte is read about once however long the shared beginnings.
// The texts are found and their first two chunks read in one pass in the rows'
// order: after it, a run's rows are visited in a scattered order.
} // namespace

std::vector<size_t> foldedTextOrder(std::span<const std::string_view> texts, bool ascending,
                                    FoldedTies ties) {
    auto chunkOf = [ascending](std::string_view text, size_t k) {
        const uint64_t chunk = textChunk(text, k);
        return ascending ? chunk : ~chunk;
    };
    std::vector<uint64_t> keys(texts.size());
    std::vector<uint64_t> secondKeys(texts.size());
    for (size_t row = 0; row < texts.size(); ++row) {
        keys[row] = chunkOf(texts[row], 0);
        secondKeys[row] = chunkOf(texts[row], 1);
    }
    std::vector<size_t> order = orderByKeys(keys);

    // Runs of places alike in their first k chunks, to be ordered by chunk k;
    // each is in place order within itself, as every sort here keeps ties.
    struct Run {
        size_t begin, end, k;
    };
    std::vector<Run> runs;
    // Texts alike but for letter case, in place order, ordered by their bytes
    // where asked.
    const auto byBytes = [&](size_t a, size_t b) {
        return texts[a] != texts[b] ? texts[a] < texts[b] : a < b;
    };
    auto addRuns = [&](size_t begin, size_t end, size_t k) {
        for (size_t run = begin; run < end;) {
            size_t next = run + 1;
            while (next < end && keys[order[next]] == keys[order[run]])
                ++next;
            const uint64_t chunk = ascending ? keys[order[run]] : ~keys[order[run]];
            if (next - run > 1 && textGoesOn(chunk))
                runs.push_back({run, next, k});
            else if (next - run > 1 && ties == FoldedTies::ByBytes)
                std::sort(order.begin() + static_cast<std::ptrdiff_t>(run),
                          order.begin() + static_cast<std::ptrdiff_t>(next), byBytes);
            run = next;
        }
    };
    addRuns(0, order.size(), 1);
    std::vector<uint64_t> runKeys;
    std::vector<size_t> places;
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        const auto first = order.begin() + static_cast<std::ptrdiff_t>(run.begin);
        const auto last = order.begin() + static_cast<std::ptrdiff_t>(run.end);
        // A short run is cheaper to compare whole than to count.
        if (run.end - run.begin < 64) {
            std::sort(first, last, [&](size_t a, size_t b) {
                const int c = compareFoldedText(texts[a], texts[b]);
                if (c != 0) return ascending ? c < 0 : c > 0;
                return ties == FoldedTies::ByBytes ? byBytes(a, b) : a < b;
            });
            continue;
        }
        runKeys.clear();
        for (auto place = first; place != last; ++place) {
            keys[*place] = run.k == 1 ? secondKeys[*place] : chunkOf(texts[*place], run.k);
            runKeys.push_back(keys[*place]);
        }
        places.assign(first, last);
        const std::vector<size_t> within = orderByKeys(runKeys);
        for (size_t i = 0; i < within.size(); ++i)
            order[run.begin + i] = places[within[i]];
        addRuns(run.begin, run.end, run.k + 1);
    }
    return order;
}

} // namespace velmora
