/*
 * Turns a team file's batting and pitching sums into ratio texts and lays them out as a row of the
 * team list. ComputeTeamStatistics fills TB and the texts inside the TeamSummary, and
 * teamSummaryRow only copies them, so the figures have to be computed first. titledTeamRow and
 * failedTeamRow need just the file name and title fields, and serve rows that have no figures.
 */
#include "teams/team_summary.h"

#include "teams/number_text.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace velmora {

namespace {

enum class Begun { None, Iso, Whip };

enum class Form { Thousandths, Ratio };

} // namespace

std::optional<MathError> ComputeTeamStatistics(TeamSummary& s) {
    const BattingSums& b = s.Batting;
    const PitchingSums& p = s.Pitching;
    Begun begun = Begun::None;

    // One ratio a / b scaled by 1000 into text; false for a math error.
    auto ratio = [&](std::string& text, double a, double d, std::string_view fallback, Form form,
                     Begun begins = Begun::None) {
        // Written as a negation so that a NaN divisor takes the fallback along with zero and
        // negative ones. A team without at-bats thus gets BA "1.000", but ".000" for HRP, ISO and
        // SLG.
        if (!(d > 0)) {
            text = fallback;
            return true;
        }
        // begun is not reset when its ratio succeeds, so a later failure reports the last one
        // begun: if SLG fails after ISO, the message is the ISO one. A ratio that took its
        // fallback never begins, so with AB 0 a failure in PitchingBA has an empty message.
        if (begins != Begun::None) begun = begins;
        const double q = a / d * 1000;
        const double truncated = std::trunc(q);
        // Tested before the cast, since converting a double outside the range of int32_t is
        // undefined behaviour; the negated form rejects NaN too. For 1 / 3, q is 333.33 and
        // truncated 333; FormatRatio gets q itself, with its fraction.
        if (!(truncated >= std::numeric_limits<int32_t>::min() &&
              truncated <= std::numeric_limits<int32_t>::max()))
            return false;
        text = form == Form::Ratio ? FormatRatio(q) : FormatThousandths(static_cast<int32_t>(truncated));
        return true;
    };
    auto failure = [&] {
        switch (begun) {
        case Begun::Whip:
            return MathError{std::string(WhipMathError)};
        case Begun::Iso:
            return MathError{std::string(IsoMathError)};
        case Begun::None:
            break;
        }
        return MathError{};
    };

    if (!ratio(s.BA, b.H, b.AB, "1.000", Form::Thousandths)) return failure();
    if (!ratio(s.HRP, b.HR, b.AB, ".000", Form::Thousandths)) return failure();
    if (!ratio(s.SBP, b.SB, b.SB + b.CS, ".000", Form::Thousandths)) return failure();
    // H already counts each hit once, so only the extra bases are added. H 10 with 2 doubles, 1
    // triple and 1 home run gives 10 + 2 + 2 + 3 = 17, and ISO then uses 17 - 10 = 7.
    s.TB = b.H + b.Doubles + 2 * b.Triples + 3 * b.HR;
    if (!ratio(s.ISO, s.TB - b.H, b.AB, ".000", Form::Ratio, Begun::Iso)) return failure();
    if (!ratio(s.SLG, s.TB, b.AB, ".000", Form::Ratio)) return failure();
    // Three outs an inning plus the hits make up the divisor: IP 9 and H 9 give 9 / 36, which is
    // 250 thousandths.
    if (!ratio(s.PitchingBA, p.H, 3 * p.IP + p.H, ".000", Form::Thousandths)) return failure();
    if (!ratio(s.WHIP, p.H + p.BB, p.IP, ".000", Form::Ratio, Begun::Whip)) return failure();
    return std::nullopt;
}

TeamRow teamSummaryRow(const TeamSummary& s) {
    const BattingSums& b = s.Batting;
    const PitchingSums& p = s.Pitching;
    TeamRow row{s.FileName, {}};
    // Put together in buffers of the thread's own, then laid out once.
    thread_local std::string texts;
    thread_local std::vector<uint32_t> ends;
    // Both buffers outlive the call, so the previous row's contents have to go, or its texts and
    // ends would be laid out again in this row.
    texts.clear();
    ends.clear();
    auto add = [](const std::string& text) {
        texts += text;
        // Taken after the append, so each end is the running total of bytes: "1985" and then "AL"
        // give the ends 4 and 6. An empty text repeats the previous end and still holds its
        // column.
        ends.push_back(static_cast<uint32_t>(texts.size()));
    };
    // The order of these calls is the order of the columns: 4 titles, 16 batting and 12 pitching
    // texts. Leaving one out or moving it would put the later figures under the wrong headings.
    add(s.Year);
    add(s.Lg);
    add(s.Div);
    add(s.ID);
    add(numberText(b.AB));
    add(numberText(b.H));
    add(s.BA);
    add(numberText(b.Doubles));
    add(numberText(b.Triples));
    add(numberText(b.HR));
    add(s.HRP);
    add(numberText(s.TB));
    add(s.SLG);
    add(s.ISO);
    add(numberText(b.BB));
    add(numberText(b.SO));
    add(numberText(b.RBI));
    add(numberText(b.SB));
    add(numberText(b.CS));
    add(s.SBP);
    add(numberText(p.IP));
    add(numberText(p.H));
    add(numberText(p.Doubles));
    add(numberText(p.Triples));
    add(numberText(p.HR));
    add(numberText(p.BB));
    add(numberText(p.SO));
    add(s.PitchingBA);
    add(s.WHIP);
    add(numberText(p.W));
    add(numberText(p.L));
    add(numberText(p.S));
    row.subItems = RowTexts::fromParts(ends, texts);
    return row;
}

TeamRow titledTeamRow(const TeamSummary& s) { return {s.FileName, {s.Year, s.Lg, s.Div, s.ID}}; }

TeamRow failedTeamRow(const TeamSummary& s) {
    TeamRow row = titledTeamRow(s);
    // The caption is column 0 and not among the sub-texts, hence the - 1. The four title texts
    // stay, and only the columns added after them are filled with "0".
    row.subItems.resize(TeamListColumnCount - 1, "0");
    row.subItems.shrinkToFit();
    return row;
}

} // namespace velmora
