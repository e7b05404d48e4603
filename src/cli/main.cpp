#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"velmora-cli: Velmora's team folder and ZMP tools for the shell"};
    app.require_subcommand(1);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    return 0;
}
