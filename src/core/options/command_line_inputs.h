#pragma once

#include <optional>
#include <string>

#include "settings/option_type.h"

namespace velmora {

// Everything the switches are made of, taken from the forms at the moment of
// composing, so that composing itself is a pure function of it. Option fields
// carry the names of the options they hold; the eight automation settings hold
// the letter their label shows. The run options' table names the field each
// option goes into.
struct CommandLineInputs {
    std::string HomeDirectory;
    std::string DatDirectory;
    // The DAT Directory in the Windows form a Wine run reads; empty for a native
    // run or a folder on no Wine drive.
    std::string DatDirectoryWindows;
    OptionTypeKind OptionType = OptionTypeKind::None;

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

} // namespace velmora
