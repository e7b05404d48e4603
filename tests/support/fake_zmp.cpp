// A stand-in for ZMP that records what it was given, so tests can check what a
// run really received: its arguments, its working folder and the command files
// named by a "/cmd:NAME" argument. The record goes to "fake-zmp-record.txt" in
// its working folder, one entry a line, with backslash, CR and LF escaped.
// Where its working folder holds "fake-zmp-writes-statistics", it also writes
// the statistics set a "/st:NAME" names and the box score a "/bx:NAME" names,
// in the folder of "/pw:" (its working folder without one), as ZMP would.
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

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A statistics set in UTF-8, its rotation file in bytes that are no text, and
// a box score in code page 437, ruled with its box-drawing characters.
void writeStatistics(const std::string& folder, const std::string& set, const std::string& boxScore) {
    const std::string at = folder.empty() ? std::string() : folder + "/";
    if (!set.empty())
        for (const char* extension : {".sts", ".stb", ".stp", ".sth", ".rot", ".std", ".res"})
            writeFile(at + set + extension,
                      std::string(extension) == ".rot"
                          ? std::string("ROT\0\x01\x02\x03\0\0\xff\xfe", 11)
                          : "Player          AB   H  AVG\r\nJos\xc3\xa9 Cede\xc3\xb1o  412 131 .318\r\n");
    if (!boxScore.empty())
        writeFile(at + boxScore, "\xda\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xbf\r\n\xb3 M\x81ller \xb3\r\n"
                                 "\xc0\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xd9\r\n\x1a");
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
    struct stat marker {};
    if (stat("fake-zmp-writes-statistics", &marker) == 0) {
        std::string folder, set, boxScore;
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg.rfind("/pw:", 0) == 0) folder = arg.substr(4);
            if (arg.rfind("/st:", 0) == 0) set = arg.substr(4);
            if (arg.rfind("/bx:", 0) == 0) boxScore = arg.substr(4);
        }
        writeStatistics(folder, set, boxScore);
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
