/*
 * Decides how a program text is started and builds the words for it, starting nothing itself.
 * planLaunch splits the text, finds its first word and picks one of three ways: directly, through
 * Wine, or as a batch file under Wine's cmd. launchCommand then adds the switches to that plan. A
 * failed plan carries neither words nor a batch file, so its failure has to be checked before
 * launchCommand is called; launchFailureText puts it into a message.
 */
#include "launch/launch_plan.h"

#include <cstdlib>

#include "launch/batch_command.h"
#include "launch/command_words.h"
#include "platform/file_lookup.h"
#include "platform/paths.h"
#include "platform/program_search.h"

namespace velmora {

namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for a variable that is not set, which a string cannot be built from; unset
    // and empty therefore read the same.
    return value ? value : "";
}

bool isWineItself(std::string_view path) {
    // Only the last part of the path counts, so /usr/bin/wine64 matches; a wrapper script under
    // another name is treated as an ordinary program.
    const std::string_view name = baseName(path);
    return name == "wine" || name == "wine64" || name == "wine-stable" || name == "wine-development";
}

// A batch file the program text names to Wine: the file there, as a Unix path
// relative to folder, else a Windows path as it stands.
std::string unixFileNamed(const std::string& named, const std::string& folder) {
    return pathIfExists(named.starts_with('/') ? named : joinPath(folder, named));
}

// The batch file cmd is to run, in Windows form; refused when a Windows
// program cannot be given its path.
void batchFileOf(LaunchPlan& plan, const std::string& file, const std::vector<WineDrive>& drives) {
    if (const std::optional<UnfitWindowsName> unfit = unfitWindowsName(file, drives)) {
        // batchFile stays empty on a refusal, so the failure is what tells this plan from one that
        // runs directly.
        plan.failure = LaunchPlan::Failure::Refused;
        plan.detail = unfitWindowsNameText(*unfit);
        return;
    }
    plan.batchFile = windowsPath(file, drives);
}

} // namespace

RunEnvironment currentRunEnvironment() {
    return {searchPath(), environmentValue("WINEPREFIX"), environmentValue("HOME")};
}

std::vector<std::string> wineRunner(std::string_view wineKey, std::string_view pathVariable) {
    std::vector<std::string> words = splitCommandWords(wineKey);
    // The key's words are taken as they are, without looking for the program; a key of blanks
    // alone splits into no words and leaves the choice to PATH.
    if (!words.empty()) return words;
    std::string wine = findProgram("wine", pathVariable);
    if (wine.empty()) return {};
    return {std::move(wine)};
}

LaunchPlan planLaunch(std::string_view programText, const std::string& folder, std::string_view pathVariable,
                      std::string_view wineKey, const std::vector<WineDrive>& drives) {
    LaunchPlan plan;
    const std::vector<std::string> text = splitCommandWords(programText);
    // A blank text gives no words, while a text of just two double quotes gives one empty word;
    // both count as no version.
    if (text.empty() || text[0].empty()) {
        plan.failure = LaunchPlan::Failure::NoVersion;
        return plan;
    }
    const ProgramLookup found = findProgramAsWindows(text[0], folder, pathVariable);
    if (found.path.empty()) {
        plan.failure = LaunchPlan::Failure::NotFound;
        plan.detail = found.lookedFor;
        return plan;
    }
    const bool batch = isBatchFile(found.path);
    if (batch || isWindowsProgram(found.path)) {
        plan.runner = wineRunner(wineKey, pathVariable);
        if (plan.runner.empty()) {
            plan.failure = LaunchPlan::Failure::NoWine;
            plan.detail = found.path;
            return plan;
        }
        plan.throughWine = true;
        if (batch) {
            // For "play.bat fast" this keeps "fast"; the file itself goes into batchFile and
            // plan.words stays empty, which is how the two kinds of plan differ.
            plan.batchWords.assign(text.begin() + 1, text.end());
            batchFileOf(plan, found.path, drives);
            return plan;
        }
        // The runner goes first and the shared lines at the end add the program, so "BASEBALL.EXE
        // /x" becomes wine, the path found, /x.
        plan.words = plan.runner;
    } else if (isWineItself(found.path)) {
        plan.throughWine = true;
        // The Wine named in the text is its own runner; the "Wine" key has no say here.
        plan.runner = {found.path};
        // Wine would hand a batch file to its cmd with the words as they stand.
        if (text.size() > 1 && isBatchFile(text[1])) {
            // Skips both Wine and the batch file: "wine play.bat fast" leaves "fast". The size
            // test above keeps begin() + 2 within the text.
            plan.batchWords.assign(text.begin() + 2, text.end());
            if (const std::string unix = unixFileNamed(text[1], folder); !unix.empty())
                batchFileOf(plan, unix, drives);
            else
                plan.batchFile = text[1];
            return plan;
        }
    }
    // The path found replaces the first word as typed; the further words follow unchanged.
    plan.words.push_back(found.path);
    plan.words.insert(plan.words.end(), text.begin() + 1, text.end());
    return plan;
}

LaunchCommand launchCommand(const LaunchPlan& plan, const std::vector<std::string>& switchWords) {
    LaunchCommand command;
    // An empty batchFile marks a plan whose words run as they stand.
    if (plan.batchFile.empty()) {
        command.words = plan.words;
        command.words.insert(command.words.end(), switchWords.begin(), switchWords.end());
        std::string switches;
        // Switches are shown without quotes, so one holding a blank looks like two words here
        // though it is passed as one; command.words is what runs, shown is for reading.
        for (const std::string& word : switchWords)
            switches += " " + word;
        command.shown = joinCommandWords(plan.words) + switches;
        return command;
    }
    // The text's own words keep their place ahead of the switches, as in a direct run.
    std::vector<std::string> words = plan.batchWords;
    words.insert(words.end(), switchWords.begin(), switchWords.end());
    BatchCommand batch = batchCommand(plan.batchFile, words);
    if (!batch.refusal.empty()) {
        // words and shown stay empty on a refusal, so a caller tests refusal before using either.
        command.refusal = std::move(batch.refusal);
        return command;
    }
    command.words = batchRunWords(plan.runner, batch.line);
    // Shown as cmd runs it, the variable's line in its place.
    std::vector<std::string> cmd = plan.runner;
    cmd.insert(cmd.end(), {"cmd", "/v:off", "/c"});
    command.shown = joinCommandWords(cmd) + " " + batch.line;
    return command;
}

std::string launchFailureText(const LaunchPlan& plan, const std::string& commandLine) {
    switch (plan.failure) {
    case LaunchPlan::Failure::NoVersion:
        return "Could not start ZMP: no ZMP version is chosen. Add one with Add Version on the first page of "
               "Set Options.";
    case LaunchPlan::Failure::NotFound:
        return "Could not start ZMP: " + commandLine + "\n" + plan.detail;
    case LaunchPlan::Failure::NoWine:
        return "Could not start ZMP: Wine is needed to run " + plan.detail;
    case LaunchPlan::Failure::Refused:
        return "Could not start ZMP: " + plan.detail;
    case LaunchPlan::Failure::None:
        break;
    }
    // For a plan without a failure, whose program was found but did not start: only the line can
    // be told.
    return "Could not start ZMP: " + commandLine;
}

std::string unfitWindowsNameText(const UnfitWindowsName& name) {
    return std::string(isFolder(name.path) ? "the folder " : "the file ") + name.path + " has " +
           name.character +
           " in its name, which a Windows program cannot be given (a Windows name holds none of " +
           "\\ : * ? \" < > |)";
}

std::string joinCommandWords(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty()) line += ' ';
        // An empty word is written as two double quotes, since otherwise it would vanish from the
        // line; splitCommandWords reads that back as an empty word.
        if (word.empty() || word.find_first_of(" \t\"") != std::string::npos)
            line += '"' + word + '"';
        else
            line += word;
    }
    return line;
}

} // namespace velmora
