#include "launch/batch_command.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

const std::string File = "Z:\\home\\me\\my zmp\\baseball.bat";
const std::string QuotedFile = "\"" + File + "\"";

// Each word as Wine's cmd is to read it: bare when plain, else in quotes, or
// refused for the character no quoting protects.
TEST(BatchCommand, EachWordIsQuotedUnlessPlainAndRefusedWhenNoQuotingProtectsIt) {
    struct Case {
        std::string word;
        std::string onTheLine; // empty: refused
        std::string refusedFor = {};
    };
    const Case cases[] = {
        {"/s:n", "/s:n"},
        {"/p:C:\\ZMP\\DAT\\", "/p:C:\\ZMP\\DAT\\"}, // bare, so its backslash stays single
        {"/era:1.5+x~y_z-w", "/era:1.5+x~y_z-w"},
        {"/v:a&evil&b", "\"/v:a&evil&b\""},
        {"/v:&del,*i*", "\"/v:&del,*i*\""},
        {"/v:e|evil", "\"/v:e|evil\""},
        {"/v:c^d", "\"/v:c^d\""},
        {"/v:(x)", "\"/v:(x)\""},
        {"/v:!x!", "\"/v:!x!\""},
        {"/v:<", "\"/v:<\""},
        {"/v:>", "\"/v:>\""},
        {"/v:a,b;c=d", "\"/v:a,b;c=d\""},
        {"/v:tab\there", "\"/v:tab\there\""},
        {"/v:caf\u00e9", "\"/v:caf\u00e9\""},
        {"", "\"\""},
        // Backslashes before the closing quote are doubled, so that a Windows
        // program handed %* reads the word's own.
        {"/p:C:\\ZMP Teams\\", "\"/p:C:\\ZMP Teams\\\\\""},
        {"/p:C:\\a\\\\b c\\\\", "\"/p:C:\\a\\\\b c\\\\\\\\\""},
        {"/v:p%PATH%q", "", "%"},
        {"/v:x\"y", "", "\""},
        {"/v:a\nb", "", "a line break"},
        {"/v:a\rb", "", "a line break"},
        {std::string("/v:a\0b", 6), "", "a NUL character"},
    };
    for (const Case& c : cases) {
        const BatchCommand command = batchCommand(File, {"/s:n", c.word});
        if (c.onTheLine.empty()) {
            EXPECT_EQ(command.line, "") << c.word;
            EXPECT_EQ(command.refusal,
                      "the word " + c.word + " holds " + c.refusedFor +
                          ", which the Windows command interpreter that runs the batch file " + File +
                          " would read whatever the quotes")
                << c.word;
        } else {
            EXPECT_EQ(command.line, QuotedFile + " /s:n " + c.onTheLine) << c.word;
            EXPECT_EQ(command.refusal, "") << c.word;
        }
    }
}

TEST(BatchCommand, ABatchFileWhosePathHoldsAPercentSignIsRefused) {
    const BatchCommand command = batchCommand("Z:\\p%PATH%q\\baseball.bat", {"/s:n"});
    EXPECT_EQ(command.line, "");
    EXPECT_EQ(command.refusal,
              "the path of the batch file Z:\\p%PATH%q\\baseball.bat holds %, which the Windows "
              "command interpreter would read whatever the quotes");
    EXPECT_EQ(batchCommand("Z:\\(x) & c^d!\\baseball.bat", {}).line, "\"Z:\\(x) & c^d!\\baseball.bat\"");
}

} // namespace
} // namespace velmora
