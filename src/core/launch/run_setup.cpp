/*
 * Turns a program text and the user's settings into a finished, logged run of ZMP. Settings and
 * environment are gathered first, then the launch is planned, and only then can the caller compose
 * the switches, because the setup decides whether paths are written in Windows form. The run
 * itself takes that same setup and the finished switch words, waits for ZMP and reports through
 * the sinks. A plan that already failed is still passed on to the run, which logs it and tells the
 * user.
 */
#include "launch/run_setup.h"

#include <cstdlib>

#include "launch/command_words.h"
#include "launch/program_lookup.h"
#include "launch/run_end.h"
#include "launch/run_log.h"
#include "platform/platform.h"
#include "platform/paths.h"
#include "settings/program_state.h"
#include "settings/settings_keys.h"

namespace velmora {

namespace {

// What kept a run in a terminal from reaching ZMP.
std::string terminalFaultText(const RunResult& result, const std::string& terminal, bool fromKey) {
    // Carries its own leading blank and brackets, so it can be appended to a sentence even when
    // empty.
    const std::string detail = result.faultDetail.empty() ? "" : " (" + result.faultDetail + ")";
    // Options a person gave may be what the terminal could not take.
    const std::string options = fromKey ? "; its options in the key " + std::string(settings::Terminal) +
                                              " of section [" + std::string(settings::Options) +
                                              "] in velmora.ini may be wrong"
                                        : "";
    switch (result.terminalFault) {
    case RunResult::TerminalFault::NoReportFolder:
        return "Could not start ZMP: no folder could be made for the run's report" + detail;
    case RunResult::TerminalFault::Exited:
        return "Could not start ZMP: the terminal " + terminal + " exited with status " +
               std::to_string(result.terminalStatus) + " before ZMP started" + options;
    case RunResult::TerminalFault::NoReport:
        // This fault covers two cases, told apart by the detail: a report that could not be read,
        // or none that came in time.
        if (!detail.empty())
            return "Could not start ZMP: the report of the terminal " + terminal + " could not be read" +
                   detail;
        return "Could not start ZMP: the terminal " + terminal +
               " ended, and ZMP had not started 10 seconds later" + options;
    case RunResult::TerminalFault::NotStarted:
        break;
    }
    return "Could not start ZMP: the terminal " + terminal + " could not be started" + detail;
}

} // namespace

// The last WINEPREFIX= word wins over earlier ones and over the environment. The name and its
// equals sign are 11 characters, so "WINEPREFIX=/home/me/.zmp" gives "/home/me/.zmp".
std::string prefixOfRunner(const std::vector<std::string>& runner, const RunEnvironment& environment) {
    std::string prefix = environment.winePrefix;
    for (const std::string& word : runner)
        if (word.starts_with("WINEPREFIX=")) prefix = word.substr(11);
    return winePrefix(prefix.c_str(), environment.home.c_str());
}

std::string programFileOf(std::string_view programText, const std::string& homeDirectory,
                          const RunSettings& settings) {
    const std::vector<std::string> words = splitCommandWords(programText);
    if (words.empty() || words[0].empty()) return {};
    // An empty path must stay empty: joined to the Home Directory, it would look like a file that
    // was found.
    std::string file = findProgramAsWindows(words[0], homeDirectory, settings.environment.path).path;
    // A relative PATH entry is taken from the Home Directory, where ZMP runs.
    if (!file.empty() && file[0] != '/') file = joinPath(homeDirectory, file);
    return file;
}

// An unset key reads as empty; for the terminal key, runZmp takes that to mean the user chose no
// terminal options.
RunSettings runSettingsOf(const ProgramState& state, std::vector<NamedStatisticFile> statisticFiles) {
    return {state.ReadSettingString(settings::Options, settings::Wine, ""),
            state.ReadSettingString(settings::Options, settings::Terminal, ""), currentRunEnvironment(),
            std::move(statisticFiles)};
}

RunSetup setUpRun(std::string_view programText, const std::string& homeDirectory, const RunSettings& settings,
                  bool askShortForm) {
    const RunEnvironment& environment = settings.environment;
    RunSetup setup;
    // A batch file's path goes to Wine's cmd in Windows form, so the drives come first.
    const std::vector<std::string> runner = wineRunner(settings.wineKey, environment.path);
    // Planning needs drives before the program text's own runner is known, so these come from the
    // runner of the Wine key. They are read again below if the plan settles on a different runner,
    // whose prefix may map other drives.
    std::vector<WineDrive> drives = readWineDrives(prefixOfRunner(runner, environment));
    setup.plan = planLaunch(programText, homeDirectory, environment.path, settings.wineKey, drives);
    if (!setup.plan.throughWine) return setup;
    // A program text that starts Wine itself runs it with its own prefix.
    if (setup.plan.runner != runner) drives = readWineDrives(prefixOfRunner(setup.plan.runner, environment));
    setup.paths.windows = true;
    setup.paths.drives = std::move(drives);
    if (askShortForm) setup.paths.shortFormRunner = setup.plan.runner;
    return setup;
}

bool runZmp(Platform& platform, const RunSinks& sinks, const std::string& homeDirectory,
            const RunSettings& settings, const RunSetup& setup, std::string_view programText,
            const std::vector<std::string>& switchWords, std::string_view description) {
    const MessageSink& showMessage = sinks.showMessage;
    const std::string shown = std::string(programText) + switchText(switchWords);
    // Every run goes into the Home Directory's run log, as it was run; the log is
    // housekeeping, so one that cannot be written costs no run.
    const RunTimer timer;
    // Looked up before the launch, so the record names the file as it was then, even if the run
    // changes the folder.
    const std::string file = programFileOf(programText, homeDirectory, settings);
    // Each way out calls this once, before any message box, so the time a box stays open is not
    // counted in the run's seconds. The end and status sinks are tested before use; showMessage is
    // not, so a caller must supply it.
    auto logRun = [&](bool started, std::optional<int> exitStatus, std::vector<WrittenFile> written = {}) {
        RunRecord record = timer.finish(std::string(programText), switchWords, started, exitStatus, file);
        record.statisticFiles = std::move(written);
        appendRunRecord(runLogPath(homeDirectory), record);
        if (sinks.showEnd) sinks.showEnd(runEndText(record));
    };
    if (setup.plan.failure != LaunchPlan::Failure::None) {
        logRun(false, std::nullopt);
        showMessage(launchFailureText(setup.plan, shown));
        return false;
    }
    const LaunchCommand command = launchCommand(setup.plan, switchWords);
    if (!command.refusal.empty()) {
        logRun(false, std::nullopt);
        showMessage("Could not start ZMP: " + command.refusal);
        return false;
    }
    const TerminalChoice terminal = chooseTerminal(settings.terminalKey, settings.environment.path,
                                                   {zmpWindowTitle(description), platform.screenRoom()});
    if (terminal.kind == TerminalChoice::Kind::NoneFound && sinks.showStatus)
        sinks.showStatus(std::string(NoTerminalStatus));
    const RunRequest request{command.words, homeDirectory, terminal.words, terminal.handsOver};
    // Must be made before runAndWait, since written files are told by comparing their stamps
    // before and after the run.
    const StatisticFilesWatch statisticFiles(settings.statisticFiles);
    const RunResult result = platform.runAndWait(request);
    logRun(result.started(),
           result.outcome == RunResult::Outcome::Ended ? std::optional<int>(result.exitStatus) : std::nullopt,
           statisticFiles.written());
    if (result.outcome == RunResult::Outcome::TerminalNotStarted) {
        showMessage(terminalFaultText(result, terminal.words.front(), !settings.terminalKey.empty()));
        return false;
    }
    if (!result.started()) showMessage("Could not start ZMP: " + shown);
    return result.started();
}

} // namespace velmora
