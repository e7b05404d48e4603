#include "command_command.h"

#include "app/program.h"
#include "console_platform.h"
#include "launch/command_preview.h"
#include "platform/posix_services.h"

#include <ostream>

namespace velmora::cli {

int commandCommand(const std::string& home, bool run, std::ostream& out, std::ostream& messages) {
    ConsolePlatform platform(messages);
    NoWindows windows;
    Program program(platform, windows);
    program.CreateForms(Program::StartUp::Skip);
    THomeForm& main = *program.HomeForm;
    // The state start-up would settle, without writing anything: the folder the
    // tool is pointed at, its team folder (the Home Directory when none is stored,
    // as a cancelled prompt gives) and the version last chosen.
    main.HomeDirectory = home;
    main.DatDirectory = main.ReadSettingString("Location", "DAT Directory", "");
    if (main.DatDirectory.empty()) main.DatDirectory = home;
    main.VersionIndex = main.ReadSettingInteger("ZMPVersions", "Last Used", 0);
    program.app.guarded([&] { main.SetOptions1Click(); });
    out << PreviewCommandLine(main, *program.OptionsForm) << '\n';
    // A set-up that could not be read whole is not run.
    if (platform.failed()) return 1;
    if (run) {
        out.flush();
        program.app.guarded([&] { main.RunSimulator(); });
    }
    return platform.failed() ? 1 : 0;
}

} // namespace velmora::cli
