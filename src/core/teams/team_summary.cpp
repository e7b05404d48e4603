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
        if (!(d > 0)) {
            text = fallback;
            return true;
        }
        if (begins != Begun::None) begun = begins;
        const double q = a / d * 1000;
        const double truncated = std::trunc(q);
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
    s.TB = b.H + b.Doubles + 2 * b.Triples + 3 * b.HR;
    if (!ratio(s.ISO, s.TB - b.H, b.AB, ".000", Form::Ratio, Begun::Iso)) return failure();
    if (!ratio(s.SLG, s.TB, b.AB, ".000", Form::Ratio)) return failure();
    if (!ratio(s.PitchingBA, p.H, 3 * p.IP + p.H, ".000", Form::Thousandths)) return failure();
    if (!ratio(s.WHIP, p.H + p.BB, p.IP, ".000", Form::Ratio, Begun::Whip)) return failure();
    return std::nullopt;
}

TeamRow TeamSummaryRow(const TeamSummary& s) {
    const BattingSums& b = s.Batting;
    const PitchingSums& p = s.Pitching;
    return {s.FileName,
            {s.Year,
             s.Lg,
             s.Div,
             s.ID,
             NumberText(b.AB),
             NumberText(b.H),
             s.BA,
             NumberText(b.Doubles),
             NumberText(b.Triples),
             NumberText(b.HR),
             s.HRP,
             NumberText(s.TB),
             s.SLG,
             s.ISO,
             NumberText(b.BB),
             NumberText(b.SO),
             NumberText(b.RBI),
             NumberText(b.SB),
             NumberText(b.CS),
             s.SBP,
             NumberText(p.IP),
             NumberText(p.H),
             NumberText(p.Doubles),
             NumberText(p.Triples),
             NumberText(p.HR),
             NumberText(p.BB),
             NumberText(p.SO),
             s.PitchingBA,
             s.WHIP,
             NumberText(p.W),
             NumberText(p.L),
             NumberText(p.S)}};
}

TeamRow FailedTeamRow(const TeamSummary& s) {
    TeamRow row{s.FileName, {s.Year, s.Lg, s.Div, s.ID}};
    row.subItems.resize(TeamListColumnCount - 1, "0");
    return row;
}

} // namespace velmora
