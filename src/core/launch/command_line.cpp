#include "launch/command_line.h"

#include <span>
#include <string_view>

#include "options/options_form.h"
#include "platform/platform.h"
#include "settings/program_state.h"

namespace velmora {

namespace {

using In = CommandLineInputs;

// One row of a switch table: when `applies` holds, `text` is appended, then the
// row's value when it has one.
struct SwitchRow {
    bool (*applies)(const In&);
    std::string_view text;
    std::string (*value)(const In&) = nullptr;
};

template <bool In::*flag> bool on(const In& in) {
    return in.*flag;
}
template <bool In::*flag> bool off(const In& in) {
    return !(in.*flag);
}
bool dhNeverWithoutSeries(const In& in) {
    return in.DHNever && !in.UseSeriesFile;
}

template <std::string In::*field> std::string textOf(const In& in) {
    return in.*field;
}
template <int In::*field> std::string numberOf(const In& in) {
    return std::to_string(in.*field);
}

// An automation letter "Y" gives the plain switch, "C" the switch with ":C", and
// "N" nothing.
template <std::string In::*letter> bool letterOn(const In& in) {
    return in.*letter == "Y" || in.*letter == "C";
}
// Managing a game for a side only makes sense for a single game.
template <std::string In::*letter> bool oneGameLetterOn(const In& in) {
    return in.NumberOfGames == 1 && letterOn<letter>(in);
}
template <std::string In::*letter> std::string letterSuffix(const In& in) {
    return in.*letter == "C" ? ":C" : "";
}

template <std::optional<std::string> In::*entry> bool pitcherChosen(const In& in) {
    return (in.*entry).has_value();
}
template <std::optional<std::string> In::*entry> std::string pitcherOf(const In& in) {
    return pitcherNumber(*(in.*entry));
}

const SwitchRow TeamSwitches[] = {
    {on<&In::UseVisitingTeam>, " /v:", textOf<&In::VisitingTeam>},
    {on<&In::UseHomeTeam>, " /h:", textOf<&In::HomeTeam>},
    {on<&In::UseGames>, " /n:", numberOf<&In::NumberOfGames>},
    {on<&In::UsePitchingRotationVisitingTeam>, " /vp:s", numberOf<&In::VisitingTeamRotation>},
    {on<&In::UsePitchingRotationHomeTeam>, " /hp:s", numberOf<&In::HomeTeamRotation>},
    {oneGameLetterOn<&In::UseAutoManageVisitor>, " /vam", letterSuffix<&In::UseAutoManageVisitor>},
    {oneGameLetterOn<&In::UseAutoManageHome>, " /ham", letterSuffix<&In::UseAutoManageHome>},
    {letterOn<&In::UseAutoLineupVisitor>, " /val", letterSuffix<&In::UseAutoLineupVisitor>},
    {letterOn<&In::UseAutoLineupHome>, " /hal", letterSuffix<&In::UseAutoLineupHome>},
    {letterOn<&In::UseSpotStartersVisitor>, " /vspt", letterSuffix<&In::UseSpotStartersVisitor>},
    {letterOn<&In::UseSpotStartersHome>, " /hspt", letterSuffix<&In::UseSpotStartersHome>},
    {letterOn<&In::UseAdjustBattingOrderVisitor>, " /vbo", letterSuffix<&In::UseAdjustBattingOrderVisitor>},
    {letterOn<&In::UseAdjustBattingOrderHome>, " /hbo", letterSuffix<&In::UseAdjustBattingOrderHome>},
    {on<&In::UseConcealStrategy>, " /noopt"},
    {on<&In::UseDH>, " /dh:y"},
    {off<&In::UseDH>, " /dh:n"},
    {pitcherChosen<&In::VisitingPitcherEntry>, " /vp:", pitcherOf<&In::VisitingPitcherEntry>},
    {pitcherChosen<&In::HomePitcherEntry>, " /hp:", pitcherOf<&In::HomePitcherEntry>},
};

const SwitchRow ScheduleSwitches[] = {
    {on<&In::UseScheduleFile>, " /sch:", textOf<&In::ScheduleFile>},
    {on<&In::UseSeriesFile>, " /ser:", textOf<&In::SeriesFile>},
    {on<&In::UsePitchingRotation>, " /sp:s", numberOf<&In::Rotation>},
    {on<&In::UseSpotStarters>, " /spt"},
    // The three DH flags are each looked at alone; a series decides its own DH.
    {on<&In::DHHome>, " /dh:h"},
    {on<&In::DHAway>, " /dh:a"},
    {dhNeverWithoutSeries, " /dh:n"},
    {on<&In::PauseAfterEachGame>, " /pg"},
    {on<&In::UseAutoLineup>, " /aul"},
};

const SwitchRow CommonSwitches[] = {
    {on<&In::UseSoundEffects>, " /s:y"},
    {off<&In::UseSoundEffects>, " /s:n"},
    {on<&In::UseFocusing>, " /foc"},
    {on<&In::UseDelayFactor>, " /del:", numberOf<&In::DelayFactor>},
    {on<&In::UseNormalization>, " /era:", textOf<&In::NormalizationFactor>},
    {on<&In::UseStatsFilePath>, " /pw:", textOf<&In::StatsFilePathShort>},
    {on<&In::UseStatsFile>, " /st:", textOf<&In::StatsFile>},
    {on<&In::UseBoxScoreFile>, " /bx:", textOf<&In::BoxScoreFile>},
    {on<&In::UseScoreCardFile>, " /sc:", textOf<&In::ScoreCardFile>},
    {on<&In::UseStarBoxFile>, " /stb:", textOf<&In::StarBoxFile>},
};

void appendRows(std::string& switches, std::span<const SwitchRow> rows, const In& in) {
    for (const SwitchRow& row : rows) {
        if (!row.applies(in)) continue;
        switches += row.text;
        if (row.value) switches += row.value(in);
    }
}

} // namespace

std::string pitcherNumber(const std::string& entry) {
    if (entry.empty()) return {};
    return entry[0] == ' ' ? entry.substr(1, 1) : entry.substr(0, 2);
}

std::string composeSwitches(const CommandLineInputs& in) {
    std::string switches;
    // Exact comparison: a folder that differs only in letter case is still named.
    if (in.HomeDirectory != in.DatDirectory) switches += " /p:" + in.DatDirectory + "/";
    if (in.OptionType == "Team") appendRows(switches, TeamSwitches, in);
    if (in.OptionType == "Sch") appendRows(switches, ScheduleSwitches, in);
    appendRows(switches, CommonSwitches, in);
    return switches;
}

CommandLineInputs takeCommandLineInputs(const ProgramState& state, const TOptionsForm& o, Platform& platform) {
    const auto chosenEntry = [](const ComboBox& box) -> std::optional<std::string> {
        if (box.itemIndex() < 0) return std::nullopt;
        return box.text();
    };
    CommandLineInputs in;
    in.HomeDirectory = state.HomeDirectory;
    in.DatDirectory = state.DatDirectory;
    in.OptionType = state.OptionType;

    in.UseVisitingTeam = o.UseVisitorCheck.checked();
    in.VisitingTeam = o.VisitingTeamBox.text();
    in.UseHomeTeam = o.UseHomeCheck.checked();
    in.HomeTeam = o.HomeTeamBox.text();
    in.UseGames = o.UseGamesCheck.checked();
    in.NumberOfGames = o.GamesBox.value();
    in.UsePitchingRotationVisitingTeam = o.UseVisitingRotationCheck.checked();
    in.VisitingTeamRotation = o.VisitingRotationBox.value();
    in.UsePitchingRotationHomeTeam = o.UseHomeRotationCheck.checked();
    in.HomeTeamRotation = o.HomeRotationBox.value();
    in.UseAutoManageVisitor = o.VisitingAutoManageLabel.caption();
    in.UseAutoManageHome = o.HomeAutoManageLabel.caption();
    in.UseAutoLineupVisitor = o.VisitingAutoLineupLabel.caption();
    in.UseAutoLineupHome = o.HomeAutoLineupLabel.caption();
    in.UseSpotStartersVisitor = o.VisitingSpotStartersLabel.caption();
    in.UseSpotStartersHome = o.HomeSpotStartersLabel.caption();
    in.UseAdjustBattingOrderVisitor = o.VisitingAdjustBattingOrderLabel.caption();
    in.UseAdjustBattingOrderHome = o.HomeAdjustBattingOrderLabel.caption();
    in.UseConcealStrategy = o.UseConcealStrategyCheck.checked();
    in.UseDH = o.UseDHCheck.checked();
    in.VisitingPitcherEntry = chosenEntry(o.VisitingPitcherBox);
    in.HomePitcherEntry = chosenEntry(o.HomePitcherBox);

    in.UseScheduleFile = o.UseScheduleFileCheck.checked();
    in.ScheduleFile = o.ScheduleFileBox.text();
    in.UseSeriesFile = o.UseSeriesFileCheck.checked();
    in.SeriesFile = o.SeriesFileBox.text();
    in.UsePitchingRotation = o.UsePitcherRotationCheck.checked();
    in.Rotation = o.PitcherRotationBox.value();
    in.UseAutoLineup = o.UseAutoLineupCheck.checked();
    in.UseSpotStarters = o.UseSpotStartersCheck.checked();
    in.DHHome = o.UseHomeDHCheck.checked();
    in.DHAway = o.UseAwayDHCheck.checked();
    in.DHNever = o.UseNeverDHCheck.checked();
    in.PauseAfterEachGame = o.UsePauseAfterEachGameCheck.checked();

    in.UseSoundEffects = o.UseSoundEffectsCheck.checked();
    in.UseFocusing = o.UseFocusingCheck.checked();
    in.UseDelayFactor = o.UseDelayCheck.checked();
    in.DelayFactor = o.DelayBox.value();
    in.UseNormalization = o.UseNormalizationCheck.checked();
    in.NormalizationFactor = o.NormalizationBox.text();
    in.UseStatsFilePath = o.UseStatFilePathCheck.checked();
    // Only a path that goes on the line is looked up.
    if (in.UseStatsFilePath)
        in.StatsFilePathShort = platform.shortPath(o.StatFilePathBox.text());
    in.UseStatsFile = o.UseStatFileCheck.checked();
    in.StatsFile = o.StatFileBox.text();
    in.UseBoxScoreFile = o.UseBoxScoreCheck.checked();
    in.BoxScoreFile = o.BoxScoreBox.text();
    in.UseScoreCardFile = o.UseScoreCardCheck.checked();
    in.ScoreCardFile = o.ScoreCardBox.text();
    in.UseStarBoxFile = o.UseStarBoxCheck.checked();
    in.StarBoxFile = o.StarBoxBox.text();
    return in;
}

} // namespace velmora
