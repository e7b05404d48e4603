#pragma once

#include <optional>
#include <string>

namespace velmora {

class Platform;
class TOptionsForm;
struct ProgramState;

// Everything the switches are made of, taken from the forms at the moment of
// composing, so that composing itself is a pure function of it. Option fields
// carry the names of the options they hold; the eight automation settings hold
// the letter their label shows.
struct CommandLineInputs {
    std::string HomeDirectory;
    std::string DatDirectory;
    std::string OptionType;

    bool UseVisitingTeam = false;
    std::string VisitingTeam;
    bool UseHomeTeam = false;
    std::string HomeTeam;
    bool UseGames = false;
    int NumberOfGames = 1;
    bool UsePitchingRotationVisitingTeam = false;
    int VisitingTeamRotation = 5;
    bool UsePitchingRotationHomeTeam = false;
    int HomeTeamRotation = 5;
    std::string UseAutoManageVisitor = "N";
    std::string UseAutoManageHome = "N";
    std::string UseAutoLineupVisitor = "N";
    std::string UseAutoLineupHome = "N";
    std::string UseSpotStartersVisitor = "N";
    std::string UseSpotStartersHome = "N";
    std::string UseAdjustBattingOrderVisitor = "N";
    std::string UseAdjustBattingOrderHome = "N";
    bool UseConcealStrategy = false;
    bool UseDH = false;
    // The chosen pitcher box entries; nullopt when none is chosen.
    std::optional<std::string> VisitingPitcherEntry;
    std::optional<std::string> HomePitcherEntry;

    bool UseScheduleFile = false;
    std::string ScheduleFile;
    bool UseSeriesFile = false;
    std::string SeriesFile;
    bool UsePitchingRotation = false;
    int Rotation = 5;
    bool UseAutoLineup = false;
    bool UseSpotStarters = false;
    bool DHHome = false;
    bool DHAway = false;
    bool DHNever = false;
    bool PauseAfterEachGame = false;

    bool UseSoundEffects = false;
    bool UseFocusing = false;
    bool UseDelayFactor = false;
    int DelayFactor = 3;
    bool UseNormalization = false;
    std::string NormalizationFactor;
    bool UseStatsFilePath = false;
    // The short form of the statistics path as the platform gives it: empty for a
    // folder that does not exist.
    std::string StatsFilePathShort;
    bool UseStatsFile = false;
    std::string StatsFile;
    bool UseBoxScoreFile = false;
    std::string BoxScoreFile;
    bool UseScoreCardFile = false;
    std::string ScoreCardFile;
    bool UseStarBoxFile = false;
    std::string StarBoxFile;
};

// Reads the inputs from the program's state and the Options dialog's controls;
// the platform gives the statistics path's short form.
CommandLineInputs takeCommandLineInputs(const ProgramState& state, const TOptionsForm& options,
                                        Platform& platform);

// The switch text, each switch beginning with a space; values go in as they are.
std::string composeSwitches(const CommandLineInputs& in);

// The pitcher's number at the head of a pitcher box entry: the second character
// alone when the first is a space, otherwise the first two.
std::string pitcherNumber(const std::string& entry);

} // namespace velmora
