#include "command_command.h"

#include "app/program.h"
#include "app/no_windows.h"
#include "platform/console_platform.h"
#include "launch/command_preview.h"
#include "settings/start_up.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ostream>

namespace velmora::cli {

namespace {

// A folder as the program holds it: absolute, without a trailing "/".
std::string absoluteFolder(const std::string& folder) {
    if (char* real = ::realpath(folder.c_str(), nullptr)) {
        std::string path = real;
        std::free(real);
        return path;
    }
    return folder;
}

} // namespace

CLI::App* addCommandCommand(CLI::App& app, CommandOptions& options) {
    CLI::App* command = app.add_subcommand("command", "Print the ZMP command line \"Run ZMP\" would run");
    command->add_option("HOME", options.home,
                        "the Home Directory whose velmora.ini is read (default: this folder)");
    command->add_flag("--run", options.run, "run it, as \"Run ZMP\" does");
    return command;
}

int runCommandCommand(const CommandOptions& options, std::ostream& out, std::ostream& messages) {
    const std::string home = absoluteFolder(options.home);
    const bool run = options.run;
    ConsolePlatform platform(messages);
    NoWindows windows;
    Program program(platform, windows);
    program.createForms(Program::StartUp::Skip);
    THomeForm& main = *program.HomeForm;
    // Start-up's settling, writing nothing: the folder the tool is pointed at is
    // the Home Directory, and a missing team folder is a cancelled prompt.
    main.setWritesKept(true);
    program.app.guarded([&] {
        settleStoredState(main, home);
        settleDatDirectory(main, platform);
    });
    main.setWritesKept(false);
    program.app.guarded([&] { main.SetOptions1Click(); });
    out << previewCommandLine(main, *program.OptionsForm, platform) << '\n';
    // A set-up that could not be read whole is not run.
    if (platform.failed()) return 1;
    if (run) {
        out.flush();
        program.app.guarded([&] { main.RunSimulator(); });
    }
    return platform.failed() ? 1 : 0;
}

} // namespace velmora::cli
