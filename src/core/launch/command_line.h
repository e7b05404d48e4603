#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/windows_paths.h"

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
    // The DAT Directory in the Windows form a Wine run reads; empty for a native
    // run or a folder on no Wine drive.
    std::string DatDirectoryWindows;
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
    // The short form of the statistics path as the platform gives it (Wine's for a
    // Wine run): empty for a folder that does not exist.
    std::string StatsFilePathShort;
    bool UseStatsFile = false;
    std::string StatsFile;
    bool UseBoxScoreFile = false;
    std::string BoxScoreFile;
    bool UseScoreCardFile = false;
    std::string ScoreCardFile;
    bool UseStarBoxFile = false;
    std::string StarBoxFile;

    // Why a path on the line cannot be given to a Windows program (its folder's
    // name holds a character no Windows name can); empty when every path can.
    std::string WindowsPathRefusal;
};

// How the program of a run reads paths: as they stand, or, for a Wine run, in
// the Windows form of the prefix's drives. With shortFormRunner (Wine's words)
// the statistics path's short form is asked of Wine's winepath; without it the
// long form stands in, so that showing the line starts nothing.
struct ProgramPathForm {
    bool windows = false;
    std::vector<WineDrive> drives;
    std::vector<std::string> shortFormRunner;
};

// Reads the inputs from the program's state and the Options dialog's controls;
// the platform gives the statistics path's short form (Wine's for a Wine run).
CommandLineInputs takeCommandLineInputs(const ProgramState& state, const TOptionsForm& options,
                                        Platform& platform, const ProgramPathForm& paths = {});

// The switches as the words ZMP receives, one word a switch with its whole
// value, blanks and all; values go in as they are.
std::vector<std::string> composeSwitchWords(const CommandLineInputs& in);

// The switch text: each word preceded by a space.
std::string switchText(const std::vector<std::string>& words);
std::string composeSwitches(const CommandLineInputs& in);

// The pitcher's number at the head of a pitcher box entry: the second character
// alone when the first is a space, otherwise the first two.
std::string pitcherNumber(const std::string& entry);

} // namespace velmora
