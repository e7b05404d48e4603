/*
 * Works out the command line a run would use and keeps the windows' texts of it current. A preview
 * goes through the same plan and command as a run, with the paths in the form that plan calls for,
 * and falls back to plain text when no command can be made. Changes in the watched controls only
 * set a flag; update() does the composing and hands the line and the team warning to the labels.
 * The watched components must outlive the preview object, since its destructor goes back to them.
 */
#include "launch/command_preview.h"

#include "launch/command_files.h"
#include "launch/command_line.h"
#include "launch/program_of_run.h"
#include "launch/run_setup.h"
#include "options/options_form.h"
#include "platform/file_lookup.h"
#include "settings/program_state.h"
#include "settings/settings_keys.h"
#include "options/simulation_options.h"

#include <algorithm>

namespace velmora {

std::string previewCommandLine(const ProgramState& state, const TOptionsForm& options, Platform& platform,
                               bool askWine) {
    // While the dialog is open its version box shows the version Done will take.
    const int versionIndex = options.visible() ? options.VersionBox.itemIndex() : state.VersionIndex;
    const std::string program = programOfRun(state, RunZmpCommand{versionIndex});
    // The set-up comes before the switches because its paths decide whether they are written in
    // Windows form.
    const RunSetup setup = setUpRun(program, state.HomeDirectory, runSettingsOf(state), askWine);
    std::vector<std::string> switches = composeCommandLine(state, options, platform, setup.paths).words;
    // A command file stands in for the whole list: the composed switches are dropped and one word
    // is left.
    if (options.UseCommandFileCheck.checked()) switches = {commandFileSwitch(options.CommandFileBox.text())};
    if (setup.plan.failure == LaunchPlan::Failure::None)
        if (const LaunchCommand command = launchCommand(setup.plan, switches); command.refusal.empty())
            return command.shown;
    // Reached when the plan failed or a word was refused for a batch file; the program's own text
    // with the switches still gives the reader a line.
    return program + switchText(switches);
}

std::string teamChoiceWarning(const ProgramState& state, const TOptionsForm& options) {
    // As the composition: only a team set-up sends the team switches.
    if (state.OptionType.kind() != OptionTypeKind::Team) return {};
    struct Side {
        std::string_view name;
        const CheckBox& use;
        const ComboBox& box;
        const SimulationOption& saved;
    };
    const Side sides[] = {
        {"Visiting", options.UseVisitorCheck, options.VisitingTeamBox,
         SimulationOptions[simulationOptionIndex("VisitingTeam")]},
        {"Home", options.UseHomeCheck, options.HomeTeamBox,
         SimulationOptions[simulationOptionIndex("HomeTeam")]},
    };
    std::string warning;
    for (const Side& side : sides) {
        if (!side.use.checked() || !side.box.text().empty()) continue;
        // With nothing saved this is empty, so the side is reported as "not chosen" and not as
        // gone from the folder.
        const std::string saved = state.ReadSettingString(side.saved.section, side.saved.key, "");
        const std::vector<std::string>& listed = side.box.items();
        // The load chooses the saved team by the same match. Until the dialog's
        // first opening its lists are empty and tell nothing of the folder.
        const bool gone = !saved.empty() && options.opened &&
                          std::none_of(listed.begin(), listed.end(), [&](const std::string& team) {
                              return equalsIgnoringAsciiCase(team, saved);
                          });
        // Two sides without a team give, for example, "Visiting team not chosen; Home team not
        // chosen".
        if (!warning.empty()) warning += "; ";
        warning +=
            std::string(side.name) + " team " + (gone ? saved + " is not in the team folder" : "not chosen");
    }
    return warning;
}

CommandPreview::CommandPreview(const ProgramState& state, TOptionsForm& options, Platform& platform,
                               Label& statusLine, std::initializer_list<Component*> alsoWatched)
    : state_(state), options_(options), platform_(platform), statusLine_(statusLine) {
    // Its own labels change only with what it composes.
    for (Component* component : options.components())
        if (component != &options.CommandPreviewBox && component != &options.CommandWarningLabel)
            watch(component->viewObservers());
    watch(options.viewObservers());
    for (Component* component : alsoWatched)
        watch(component->viewObservers());
}

CommandPreview::~CommandPreview() {
    // Each callback holds this object's address, so a subscription left behind would write to a
    // destroyed preview at the next change.
    for (auto& [observers, id] : subscriptions_)
        observers->unsubscribe(id);
}

void CommandPreview::watch(Observers& observers) {
    // A change only marks the texts out of date: composing them waits for update().
    subscriptions_.emplace_back(&observers, observers.subscribe([this] { outOfDate_ = true; }));
}

void CommandPreview::update() {
    if (!outOfDate_) return;
    // Cleared before composing, so that a change reported while the texts are made or set marks
    // them out of date again for the next update().
    outOfDate_ = false;
    const std::string line = previewCommandLine(state_, options_, platform_);
    const std::string warning = teamChoiceWarning(state_, options_);
    options_.CommandPreviewBox.setCaption(line);
    options_.CommandWarningLabel.setCaption(warning);
    options_.CommandWarningLabel.setVisible(!warning.empty());
    // With a warning this reads "Home team not chosen. ZMP command line: " and then the line.
    const std::string status = (warning.empty() ? "" : warning + ". ") + "ZMP command line: " + line;
    statusLine_.setCaption(status);
    statusLine_.setHint(status);
}

} // namespace velmora
