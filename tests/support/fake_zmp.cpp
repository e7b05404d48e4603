// A stand-in for ZMP that records what it was given, so tests can check what a
// run really received: its arguments, its working folder and the command files
// named by a "/cmd:NAME" argument. The record goes to "fake-zmp-record.txt" in
// its working folder, one entry a line, with backslash, CR and LF escaped.
#include "support/fake_zmp_record.h"

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char> cwd(4096);
    if (!getcwd(cwd.data(), cwd.size())) cwd[0] = '\0';
    std::ofstream record("fake-zmp-record.txt", std::ios::binary | std::ios::trunc);
    record << "cwd " << escaped(cwd.data()) << "\n";
    std::vector<std::string> commandFiles;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        record << "arg " << escaped(arg) << "\n";
        if (arg.rfind("/cmd:", 0) == 0) commandFiles.push_back(arg.substr(5));
    }
    for (const std::string& name : commandFiles) {
        for (const std::string& file : {name, name + ".zmpb", name + ".bak"}) {
            struct stat st {};
            if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            std::ifstream in(file, std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            record << "file " << escaped(file) << " " << escaped(content.str()) << "\n";
        }
    }
    // A status of its own, so that a test sees whether it is passed on or passed over.
    return velmora::testing::FakeZmpStatus;
}
