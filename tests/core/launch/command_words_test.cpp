#include "launch/command_words.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandWords, Table) {
    const std::pair<std::string, Words> cases[] = {
        {"", {}},
        {"   ", {}},
        {"baseball /v:A /h:B", {"baseball", "/v:A", "/h:B"}},
        {" /p:/zmp/DAT/ /s:n", {"/p:/zmp/DAT/", "/s:n"}},
        {"a  \t  b\t", {"a", "b"}},
        {"wine /opt/zmp/baseball.exe /s:y", {"wine", "/opt/zmp/baseball.exe", "/s:y"}},
        {"\"/opt/my zmp/baseball\" /s:y", {"/opt/my zmp/baseball", "/s:y"}},
        {"a\"b c\"d e", {"ab cd", "e"}},
        {"\"\" x", {"", "x"}},
        {"/v:\"\"", {"/v:"}},
        {"\"open to the end  ", {"open to the end  "}},
        // A value with a blank splits, as it would for a program started from a command line.
        {" /era:1 2", {"/era:1", "2"}},
        // Shell characters are plain characters here.
        {"z /v:a;rm${IFS}-rf${IFS}~ /h:$(touch${IFS}p) `x` |y >z &",
         {"z", "/v:a;rm${IFS}-rf${IFS}~", "/h:$(touch${IFS}p)", "`x`", "|y", ">z", "&"}},
        {"back\\slash 'single quoted'", {"back\\slash", "'single", "quoted'"}},
    };
    for (const auto& [line, words] : cases)
        EXPECT_EQ(splitCommandWords(line), words) << line;
}

} // namespace
} // namespace velmora
