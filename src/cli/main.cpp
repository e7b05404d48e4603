#include "command_command.h"
#include "platform/posix_services.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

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

int main(int argc, char** argv) {
    CLI::App app{"velmora-cli: Velmora's team folder and ZMP tools for the shell"};
    app.require_subcommand(1);

    auto* command = app.add_subcommand("command", "Print the ZMP command line \"Run ZMP\" would run");
    std::string home = ".";
    bool run = false;
    command->add_option("HOME", home, "the Home Directory whose velmora.ini is read (default: this folder)");
    command->add_flag("--run", run, "run it, as \"Run ZMP\" does");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (command->parsed()) return velmora::cli::commandCommand(absoluteFolder(home), run, std::cout, std::cerr);
    return 0;
}
