#include "app/program.h"

namespace velmora {

Program::Program(Platform& platform, WindowHost& windows) : app(platform, windows) {
    app.TeamCardForms = &TeamCardForms;
}

Program::~Program() { app.CommandLinePreview = nullptr; }

void Program::createForms(StartUp startUp) {
    HomeForm = createForm<THomeForm>(app);
    app.HomeForm = HomeForm.get();
    // An error in start-up skips its remaining steps; the main window still opens.
    if (startUp == StartUp::Run) app.guarded([this] { HomeForm->FormCreate(); });
    DirectoriesForm = createForm<TDirectoriesForm>(app);
    app.DirectoriesForm = DirectoriesForm.get();
    AboutForm = createForm<TAboutForm>(app);
    app.AboutForm = AboutForm.get();
    OptionsForm = createForm<TOptionsForm>(app);
    app.OptionsForm = OptionsForm.get();
    BallparksForm = createForm<TBallparksForm>(app);
    app.BallparksForm = BallparksForm.get();
    HelpForm = createForm<THelpForm>(app);
    app.HelpForm = HelpForm.get();
    RunHistoryForm = createForm<TRunHistoryForm>(app);
    app.RunHistoryForm = RunHistoryForm.get();
    StatisticFilesForm = createForm<TStatisticFilesForm>(app);
    app.StatisticFilesForm = StatisticFilesForm.get();
    StatisticFilesForm->namedFiles = [this] { return app.statisticFilesNamed(); };
    RunHistoryForm->namedStatisticFiles = [this] { return app.statisticFilesNamed(); };
    RunHistoryForm->showStatisticFiles = [this](const RunRecord& run) { app.showStatisticFilesOfRun(run); };
    // The folders the main window shows are the state's own; the rest of the
    // state a line reads changes with the dialog's controls.
    CommandLinePreview = std::make_unique<CommandPreview>(
        app.state(), *OptionsForm, app.platform(), HomeForm->CommandLineStatus,
        std::initializer_list<Component*>{&HomeForm->HomeDirectoryLabel, &HomeForm->TeamDirectoryLabel});
    app.CommandLinePreview = CommandLinePreview.get();
}

} // namespace velmora
