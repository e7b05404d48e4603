// Composes switches from arbitrary options and splits arbitrary command lines into
// words: a program text's word never carries a quote, a line without quotes splits
// into non-empty words without blanks that join back to the line with its blank
// runs collapsed, and no character other than blanks and quotes is ever lost or
// added; the switch words, one a switch, join to exactly the switch text.
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launch/command_line.h"
#include "launch/command_words.h"

namespace {

using velmora::CommandLineInputs;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

void require(bool condition) {
    if (!condition) std::abort();
}

std::string withoutBlanksOrQuotes(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (!isBlank(c) && c != '"') out += c;
    return out;
}

// The line with leading and trailing blanks dropped and every inner run of blanks
// made one space.
std::string collapsed(std::string_view line) {
    std::string out;
    bool pendingBlank = false;
    for (const char c : line) {
        if (isBlank(c)) {
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank) out += ' ';
        pendingBlank = false;
        out += c;
    }
    return out;
}

void checkSplit(const std::string& line) {
    const std::vector<std::string> words = velmora::splitCommandWords(line);
    std::string joined;
    std::string concatenated;
    for (const std::string& word : words) {
        require(word.find('"') == std::string::npos);
        if (&word != &words.front()) joined += ' ';
        joined += word;
        concatenated += word;
    }
    require(withoutBlanksOrQuotes(concatenated) == withoutBlanksOrQuotes(line));
    if (line.find('"') != std::string::npos) return;
    for (const std::string& word : words) {
        require(!word.empty());
        for (const char c : word)
            require(!isBlank(c));
    }
    require(joined == collapsed(line));
}

std::string letter(FuzzedDataProvider& data) {
    static const char* const letters[] = {"N", "Y", "C", ""};
    return letters[data.ConsumeIntegralInRange<int>(0, 3)];
}

std::string text(FuzzedDataProvider& data) { return data.ConsumeRandomLengthString(24); }

std::optional<std::string> entry(FuzzedDataProvider& data) {
    if (!data.ConsumeBool()) return std::nullopt;
    return text(data);
}

CommandLineInputs inputsFrom(FuzzedDataProvider& data) {
    CommandLineInputs in;
    in.HomeDirectory = text(data);
    in.DatDirectory = data.ConsumeBool() ? in.HomeDirectory : text(data);
    static const char* const types[] = {"Team", "Sch", "", "team"};
    in.OptionType = velmora::OptionTypeValue::fromStored(types[data.ConsumeIntegralInRange<int>(0, 3)]).kind();
    in.UseVisitingTeam = data.ConsumeBool();
    in.VisitingTeam = text(data);
    in.UseHomeTeam = data.ConsumeBool();
    in.HomeTeam = text(data);
    in.UseGames = data.ConsumeBool();
    in.NumberOfGames = data.ConsumeIntegralInRange<int>(1, 7000);
    in.UsePitchingRotationVisitingTeam = data.ConsumeBool();
    in.VisitingTeamRotation = data.ConsumeIntegralInRange<int>(3, 5);
    in.UsePitchingRotationHomeTeam = data.ConsumeBool();
    in.HomeTeamRotation = data.ConsumeIntegralInRange<int>(3, 5);
    for (std::string* l : {&in.UseAutoManageVisitor, &in.UseAutoManageHome, &in.UseAutoLineupVisitor,
                           &in.UseAutoLineupHome, &in.UseSpotStartersVisitor, &in.UseSpotStartersHome,
                           &in.UseAdjustBattingOrderVisitor, &in.UseAdjustBattingOrderHome})
        *l = letter(data);
    in.UseConcealStrategy = data.ConsumeBool();
    in.UseDH = data.ConsumeBool();
    in.VisitingPitcherEntry = entry(data);
    in.HomePitcherEntry = entry(data);
    in.UseScheduleFile = data.ConsumeBool();
    in.ScheduleFile = text(data);
    in.UseSeriesFile = data.ConsumeBool();
    in.SeriesFile = text(data);
    in.UsePitchingRotation = data.ConsumeBool();
    in.Rotation = data.ConsumeIntegralInRange<int>(3, 5);
    in.UseAutoLineup = data.ConsumeBool();
    in.UseSpotStarters = data.ConsumeBool();
    in.DHHome = data.ConsumeBool();
    in.DHAway = data.ConsumeBool();
    in.DHNever = data.ConsumeBool();
    in.PauseAfterEachGame = data.ConsumeBool();
    in.UseSoundEffects = data.ConsumeBool();
    in.UseFocusing = data.ConsumeBool();
    in.UseDelayFactor = data.ConsumeBool();
    in.DelayFactor = data.ConsumeIntegralInRange<int>(0, 9);
    in.UseNormalization = data.ConsumeBool();
    in.NormalizationFactor = text(data);
    in.UseStatsFilePath = data.ConsumeBool();
    in.StatsFilePathShort = text(data);
    in.UseStatsFile = data.ConsumeBool();
    in.StatsFile = text(data);
    in.UseBoxScoreFile = data.ConsumeBool();
    in.BoxScoreFile = text(data);
    in.UseScoreCardFile = data.ConsumeBool();
    in.ScoreCardFile = text(data);
    in.UseStarBoxFile = data.ConsumeBool();
    in.StarBoxFile = text(data);
    return in;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    checkSplit(std::string(reinterpret_cast<const char*>(bytes), size));

    FuzzedDataProvider data(bytes, size);
    const std::string program = text(data);
    const velmora::CommandLineInputs inputs = inputsFrom(data);
    const std::string switches = velmora::composeSwitches(inputs);
    // Every switch begins with a space, and sound is always one of them.
    require(switches.starts_with(" /"));
    require(switches.find(" /s:y") != std::string::npos || switches.find(" /s:n") != std::string::npos);
    checkSplit(program);
    // ZMP's words are the switches, one word each with its whole value, and the
    // text form is exactly their join.
    const std::vector<std::string> words = velmora::composeSwitchWords(inputs);
    for (const std::string& word : words)
        require(word.starts_with("/"));
    require(velmora::switchText(words) == switches);
    return 0;
}
