/* A stand-in for the Windows build of ZMP, built with MinGW and run by Wine. It
   writes fake-zmp-record.txt in its current folder: "cwd <folder>", one
   "arg <word>" a line, and for each team of /v: and /h: "opened <path>" or
   "missing <path>", the path being the /p: folder (default: the current one)
   followed by the team's name and ".dat". It exits with the number in the
   environment's FAKE_ZMP_EXIT (default 0). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

int main(int argc, char** argv) {
    char cwd[MAX_PATH];
    const char* folder = "";
    FILE* record = fopen("fake-zmp-record.txt", "wb");
    if (!record) return 101;
    if (!GetCurrentDirectoryA(sizeof cwd, cwd)) cwd[0] = '\0';
    fprintf(record, "cwd %s\n", cwd);
    for (int i = 1; i < argc; ++i) {
        fprintf(record, "arg %s\n", argv[i]);
        if (strncmp(argv[i], "/p:", 3) == 0) folder = argv[i] + 3;
    }
    for (int i = 1; i < argc; ++i) {
        if (strncmp(argv[i], "/v:", 3) != 0 && strncmp(argv[i], "/h:", 3) != 0) continue;
        char path[2 * MAX_PATH];
        snprintf(path, sizeof path, "%s%s.dat", folder, argv[i] + 3);
        FILE* team = fopen(path, "rb");
        fprintf(record, "%s %s\n", team ? "opened" : "missing", path);
        if (team) fclose(team);
    }
    fclose(record);
    const char* code = getenv("FAKE_ZMP_EXIT");
    return code ? atoi(code) : 0;
}
