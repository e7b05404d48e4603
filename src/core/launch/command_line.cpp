/*
 * Turns the program's state and the options form into the switch words of a run, in two steps.
 * takeCommandLineInputs first copies what the switches depend on into a plain CommandLineInputs,
 * converting paths where the run needs Windows ones. composeSwitchWords then works from that copy
 * alone, walking the switch tables in order. A path without a fitting Windows name does not stop
 * the work: its refusal travels in the inputs, and composeCommandLine returns it beside the words
 * for the caller to act on.
 */
#include "launch/command_line.h"

#include <span>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "launch/launch_plan.h"
#include "options/automation.h"
#include "options/options_form.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "settings/program_state.h"
#include "options/simulation_options.h"

namespace velmora {

namespace {

using In = CommandLineInputs;

// One row of a switch table: when `applies` holds, `text` is appended, then the
// row's value when it has one.
struct SwitchRow {
    // appendRows calls value only after applies has held for the same inputs, so a value function
    // may rely on its row's condition.
    bool (*applies)(const In&);
    std::string_view text;
    std::string (*value)(const In&) = nullptr;
};

// The member is a template argument, so each use is a plain function whose address fits a table
// row.
template <bool In::*flag> bool on(const In& in) { return in.*flag; }
template <bool In::*flag> bool off(const In& in) { return !(in.*flag); }
bool dhNeverWithoutSeries(const In& in) { return in.DHNever && !in.UseSeriesFile; }

template <std::string In::*field> std::string textOf(const In& in) { return in.*field; }
template <int In::*field> std::string numberOf(const In& in) { return std::to_string(in.*field); }

// An automation letter "Y" gives the plain switch, "C" the switch with ":C", and
// "N" nothing.
template <std::string In::*letter> bool letterOn(const In& in) {
    return in.*letter == "Y" || in.*letter == "C";
}
// Managing a game for a side only makes sense for a single game.
template <std::string In::*letter> bool oneGameLetterOn(const In& in) {
    return in.NumberOfGames == 1 && letterOn<letter>(in);
}
// Appended to the row's text: "C" turns /vam into /vam:C, while "Y" leaves it as it is.
template <std::string In::*letter> std::string letterSuffix(const In& in) {
    return in.*letter == "C" ? ":C" : "";
}

template <std::optional<std::string> In::*entry> bool pitcherChosen(const In& in) {
    return (in.*entry).has_value();
}
// The optional is dereferenced unchecked, so a row using this needs pitcherChosen as its
// condition.
template <std::optional<std::string> In::*entry> std::string pitcherOf(const In& in) {
    return pitcherNumber(*(in.*entry));
}

// The order of the rows is the order of the words. A rotation of 3 for the visitors gives /vp:s3,
// and a chosen pitcher 12 gives /vp:12 from a later row. The two UseDH rows exclude each other, so
// exactly one of /dh:y and /dh:n is written.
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

// More than one /dh: word comes out if several DH flags are set, as no row here looks at another's
// flag except for the series file.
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

// Appended for every option type, after the words of the team or schedule table.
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

// Adds to words without clearing it, so that several tables can fill one list. Each row's text
// must begin with a single space, because the first character is dropped unseen.
void appendRows(std::vector<std::string>& words, std::span<const SwitchRow> rows, const In& in) {
    for (const SwitchRow& row : rows) {
        if (!row.applies(in)) continue;
        // The table spells each switch as the text shows it, after a space.
        std::string word(row.text.substr(1));
        if (row.value) word += row.value(in);
        words.push_back(std::move(word));
    }
}

// The statistics path as Wine's winepath -s gives it, asked of the Windows form;
// the long form when Wine gives nothing.
std::string wineShortForm(Platform& platform, const ProgramPathForm& paths, const std::string& path) {
    const std::string windows = windowsPath(path, paths.drives);
    // An unchanged path has no Windows form to shorten, and without a runner there is nothing to
    // ask Wine with.
    if (windows == path || paths.shortFormRunner.empty()) return windows;
    std::vector<std::string> words = paths.shortFormRunner;
    words.insert(words.end(), {"winepath", "-s", windows});
    // A run that gives no output counts as an empty answer and so falls back to the long form.
    std::string answer = platform.runForOutput(words).value_or("");
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r'))
        answer.pop_back();
    // A line break left inside the answer means more than one line, which cannot be a single path.
    return answer.empty() || answer.find('\n') != std::string::npos ? windows : answer;
}

// The first path whose Windows form would name another folder, or none at all,
// is what the run is refused for.
void refuseUnfitName(In& in, const std::string& path, const ProgramPathForm& paths) {
    // Later paths are not even looked at once a refusal is set, so the order of the calls decides
    // which one is reported.
    if (!in.WindowsPathRefusal.empty()) return;
    if (const std::optional<UnfitWindowsName> unfit = unfitWindowsName(path, paths.drives))
        in.WindowsPathRefusal = unfitWindowsNameText(*unfit);
}

// The label that shows an automation up-down's letter.
const Label& automationLetterLabel(const TOptionsForm& form, UpDown TOptionsForm::*upDown) {
    // The table pairs each up-down with its label. An up-down missing from it is a programming
    // error, hence the logic_error and not a default letter.
    for (const AutomationSetting& setting : AutomationSettings)
        if (setting.upDown == upDown) return form.*setting.letter;
    throw std::logic_error("an automation up-down without its letter");
}

} // namespace

// Takes the number from the first two characters of a list entry, where a one-digit number is
// padded with a blank: " 7 ..." gives "7" and "12 ..." gives "12". An entry of one blank gives an
// empty text.
std::string pitcherNumber(const std::string& entry) {
    if (entry.empty()) return {};
    return entry[0] == ' ' ? entry.substr(1, 1) : entry.substr(0, 2);
}

// Uses only its argument, so equal inputs give equal words. The folder comes first, then the table
// of the option type, then the common switches.
std::vector<std::string> composeSwitchWords(const CommandLineInputs& in) {
    std::vector<std::string> words;
    // Exact comparison: a folder that differs only in letter case is still named.
    if (in.HomeDirectory != in.DatDirectory) {
        if (in.DatDirectoryWindows.empty())
            words.push_back("/p:" + in.DatDirectory + "/");
        else
            words.push_back("/p:" + in.DatDirectoryWindows +
                            (in.DatDirectoryWindows.ends_with('\\') ? "" : "\\"));
    }
    if (in.OptionType == OptionTypeKind::Team) appendRows(words, TeamSwitches, in);
    if (in.OptionType == OptionTypeKind::Schedule) appendRows(words, ScheduleSwitches, in);
    appendRows(words, CommonSwitches, in);
    return words;
}

ComposedSwitches composeCommandLine(const ProgramState& state, const TOptionsForm& options,
                                    Platform& platform, const ProgramPathForm& paths) {
    CommandLineInputs in = takeCommandLineInputs(state, options, platform, paths);
    // The parts of a braced list are evaluated from left to right, so the words are composed
    // before the refusal is moved out of in.
    return {composeSwitchWords(in), std::move(in.WindowsPathRefusal)};
}

// Puts a blank before every word, the first too: "/s:y" and "/foc" give " /s:y /foc". No words
// give an empty text.
std::string switchText(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += " " + word;
    return text;
}

std::string composeSwitches(const CommandLineInputs& in) { return switchText(composeSwitchWords(in)); }

CommandLineInputs takeCommandLineInputs(const ProgramState& state, const TOptionsForm& o, Platform& platform,
                                        const ProgramPathForm& paths) {
    CommandLineInputs in;
    in.HomeDirectory = state.HomeDirectory;
    in.DatDirectory = state.DatDirectory;
    if (paths.windows && in.HomeDirectory != in.DatDirectory) {
        const std::string windows = windowsPath(state.DatDirectory, paths.drives);
        // DatDirectoryWindows stays empty when the conversion changes nothing, which makes
        // composeSwitchWords write the path with a forward slash.
        if (windows != state.DatDirectory) in.DatDirectoryWindows = windows;
        refuseUnfitName(in, state.DatDirectory, paths);
    }
    in.OptionType = state.OptionType.kind();
    // Each option names the control it is read from and the input it fills, both as member
    // pointers. Its kind decides which pointer types std::get expects, and a table row whose kind
    // disagrees with them throws bad_variant_access here.
    for (const SimulationOption& option : SimulationOptions) {
        // An option without an input of its own has no part in the copying.
        if (std::holds_alternative<std::monostate>(option.input)) continue;
        switch (option.kind) {
        case OptionKind::Flag:
            in.*std::get<bool In::*>(option.input) =
                (o.*std::get<CheckBox TOptionsForm::*>(option.control)).checked();
            break;
        case OptionKind::Number:
            in.*std::get<int In::*>(option.input) =
                (o.*std::get<SpinEdit TOptionsForm::*>(option.control)).value();
            break;
        // The letter is read from the label's caption, not worked out from the up-down's position,
        // so the label must be up to date before this runs.
        case OptionKind::TriState:
            in.*std::get<std::string In::*>(option.input) =
                automationLetterLabel(o, std::get<UpDown TOptionsForm::*>(option.control)).caption();
            break;
        case OptionKind::Choice:
            in.*std::get<std::string In::*>(option.input) =
                (o.*std::get<ComboBox TOptionsForm::*>(option.control)).text();
            break;
        // No selection becomes nullopt, which leaves the pitcher's switch out. It is kept apart
        // from a selected entry with an empty text, which still counts as chosen.
        case OptionKind::Index: {
            const ComboBox& box = o.*std::get<ComboBox TOptionsForm::*>(option.control);
            in.*std::get<std::optional<std::string> In::*>(option.input) =
                box.itemIndex() < 0 ? std::nullopt : std::optional<std::string>(box.text());
            break;
        }
        case OptionKind::Text:
            in.*std::get<std::string In::*>(option.input) =
                (o.*std::get<EditBox TOptionsForm::*>(option.control)).text();
            break;
        }
    }
    // Linux has no short names: the statistics path goes on the line as it
    // stands when it names something, and only a path that goes on the line is
    // looked up (Wine has short names of its own).
    in.StatsFilePathShort = in.UseStatsFilePath ? pathIfExists(o.StatFilePathBox.text()) : std::string();
    if (paths.windows && !in.StatsFilePathShort.empty()) {
        // The check needs the path as Linux knows it, so it must come before the next line
        // replaces it with the Windows form.
        refuseUnfitName(in, in.StatsFilePathShort, paths);
        in.StatsFilePathShort = wineShortForm(platform, paths, in.StatsFilePathShort);
    }
    return in;
}

} // namespace velmora
