#include "teams/team_file.h"

#include "teams/number_text.h"
#include "teams/team_line_walk.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velmora {

namespace {

constexpr size_t FieldWidth = 3;
static_assert([] {
    for (const PlayerField& f : PlayerFields)
        if (f.columns.last < f.columns.first || f.columns.width() != FieldWidth ||
            f.columns.first < FirstNumberColumn)
            return false;
    return true;
}());

// Three columns of digits and blanks, by far the common field, read at once.
inline bool readPlainField(const char* columns, unsigned& value) {
    auto digit = [](char c) { return c == ' ' ? 0u : static_cast<unsigned char>(c) - unsigned('0'); };
    const unsigned a = digit(columns[0]);
    const unsigned b = digit(columns[1]);
    const unsigned c = digit(columns[2]);
    value = a * 100 + b * 10 + c;
    return (a | b | c) <= 9;
}

// Any field of a summed line, also one cut short by the line's end, its blanks
// read as "0" (the number columns are blank-converted before any field is
// taken; no field starts before them).
inline bool readField(std::string_view line, const PlayerField& field, double& value) {
    const std::string_view text = columnField(line, field.columns);
    char converted[FieldWidth];
    bool allDigits = !text.empty();
    int whole = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] == ' ' ? '0' : text[i];
        converted[i] = c;
        if (c >= '0' && c <= '9')
            whole = whole * 10 + (c - '0');
        else
            allDigits = false;
    }
    // Digits read the same without the general reader.
    if (allDigits) {
        value = whole;
        return true;
    }
    const std::optional<double> read = readDecimal(std::string_view(converted, text.size()));
    if (read) value = *read;
    return read.has_value();
}

using FieldSums = TeamLineSums::FieldSums;

// Field I of a line of one kind, laid out at compile time so that the fields of
// a line are read without a loop; false, with code set, when it does not read.
template <bool Pitcher, size_t I> inline bool addField(std::string_view u, FieldSums& into, int& code) {
    constexpr PlayerField field = PlayerFields[I];
    if constexpr (Pitcher ? field.pitcher == nullptr : field.batter == nullptr) {
        return true;
    } else {
        unsigned whole = 0;
        double value = 0;
        if (u.size() >= field.columns.last && readPlainField(u.data() + field.columns.first - 1, whole)) {
            into[I].addWhole(whole);
        } else if (readField(u, field, value)) {
            into[I].addValue(value);
        } else {
            code = field.code();
            return false;
        }
        code = field.code();
        return true;
    }
}

template <bool Pitcher, size_t... I>
inline bool addFields(std::string_view u, FieldSums& into, int& code, std::index_sequence<I...>) {
    return (addField<Pitcher, I>(u, into, code) && ...);
}

} // namespace

TeamFileLines::TeamFileLines(std::string_view text) : TeamFileLines(text, 0, 0) {}

TeamFileLines::TeamFileLines(std::string_view text, size_t start, size_t index)
    : text_(text), firstStart_(start), firstIndex_(index), count_(index), index_(index), start_(start) {
    if (start >= text_.size()) {
        counted_ = true;
        return;
    }
    end_ = lineEnd(start);
}

size_t TeamFileLines::lineEnd(size_t start) const {
    // The first CR or LF from start on, sixteen bytes at a time where the
    // processor allows: lines follow each other, so every byte is looked at once.
    const char* text = text_.data();
    const size_t size = text_.size();
    size_t i = start;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= size; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const int breaks =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
        if (breaks != 0) return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(breaks)));
    }
#endif
    for (; i < size; ++i)
        if (text[i] == '\r' || text[i] == '\n') return i;
    return size;
}

bool TeamFileLines::reach(size_t index) {
    if (counted_ && index >= count_) return false;
    if (index < firstIndex_) return false;
    if (index < index_) {
        index_ = firstIndex_;
        start_ = firstStart_;
        end_ = lineEnd(firstStart_);
    }
    while (index_ < index) {
        const size_t next =
            end_ + (end_ + 1 < text_.size() && text_[end_] == '\r' && text_[end_ + 1] == '\n' ? 2 : 1);
        // A break at the very end begins no further line.
        if (next >= text_.size()) {
            count_ = index_ + 1;
            counted_ = true;
            return false;
        }
        start_ = next;
        end_ = lineEnd(start_);
        ++index_;
    }
    return true;
}

size_t TeamFileLines::size() {
    if (!counted_) {
        // Counted on from the line reached, which is then reached again as it
        // was, not by a new walk from the first line.
        const size_t index = index_, start = start_, end = end_;
        while (reach(index_ + 1)) {
        }
        index_ = index;
        start_ = start;
        end_ = end;
    }
    return count_;
}

std::string_view TeamFileLines::operator[](size_t index) {
    if (!reach(index)) return {};
    return text_.substr(start_, end_ - start_);
}

bool isTeamDataFile(std::string_view firstLine) {
    return firstLine.size() >= 2 && firstLine[0] == TeamFileMark;
}

void readTitleFields(std::string_view title, TeamSummary& summary) {
    if (title.size() < TitleLineMinLength) return;
    summary.Year = std::string(columnField(title, TitleYear));
    summary.Lg = std::string(columnField(title, TitleLg));
    summary.Div = std::string(columnField(title, TitleDiv));
    summary.ID = std::string(columnField(title, TitleID));
}

template <bool Pitcher> inline bool TeamLineSums::add(size_t t, std::string_view u) {
    if (failure_) return false;
    constexpr auto fields = std::make_index_sequence<PlayerFields.size()>();
    if (addFields<Pitcher>(u, Pitcher ? pitching_ : batting_, code_, fields)) return true;
    failure_ = DecodeFailure{t, code_};
    failedOnPitcher_ = Pitcher;
    return false;
}

TeamLineSums::TeamLineSums(std::optional<bool> lastPitcher) {
    if (!lastPitcher) return;
    for (const PlayerField& field : PlayerFields)
        if (*lastPitcher ? field.pitcher != nullptr : field.batter != nullptr) code_ = field.code();
}

bool TeamLineSums::addBatter(size_t t, std::string_view line) { return add<false>(t, line); }
bool TeamLineSums::addPitcher(size_t t, std::string_view line) { return add<true>(t, line); }

void TeamLineSums::addInto(TeamSummary& summary) const {
    for (size_t i = 0; i < PlayerFields.size(); ++i) {
        if (PlayerFields[i].batter) summary.Batting.*PlayerFields[i].batter += batting_[i].total();
        if (PlayerFields[i].pitcher) summary.Pitching.*PlayerFields[i].pitcher += pitching_[i].total();
    }
}

namespace {

// The scan's own visitor: the title fields, the progress, the sums.
template <class Lines> struct SummingVisitor : TeamLineVisitor {
    Lines& lines;
    TeamSummary& summary;
    const LineProgress& progress;
    TeamLineSums sums;

    void title(std::string_view line) { readTitleFields(line, summary); }
    void before(size_t t) {
        if (progress) progress(t, lines.size());
    }
    bool batter(size_t t, std::string_view line, TeamSection) { return sums.addBatter(t, line); }
    bool pitcher(size_t t, std::string_view line) { return sums.addPitcher(t, line); }
    void cutShort(size_t t, std::string_view) { sums.cutShort(t); }
};

template <class Lines>
TeamFileSumming sumLines(Lines& lines, TeamSummary& summary, const LineProgress& progress) {
    SummingVisitor<Lines> visitor{{}, lines, summary, progress, {}};
    walkTeamLines(lines, visitor);
    // A failure keeps what was added before it.
    visitor.sums.addInto(summary);
    return {visitor.sums.failure(), visitor.sums.failedOnPitcherLine()};
}

} // namespace

std::optional<DecodeFailure> SumTeamFile(std::span<const std::string_view> lines, TeamSummary& summary,
                                         const LineProgress& progress) {
    return sumLines(lines, summary, progress).failure;
}

std::optional<DecodeFailure> SumTeamFile(TeamFileLines& lines, TeamSummary& summary,
                                         const LineProgress& progress) {
    return sumLines(lines, summary, progress).failure;
}

TeamFileSumming sumTeamFileLines(TeamFileLines& lines, TeamSummary& summary) { return sumLines(lines, summary, {}); }

} // namespace velmora
