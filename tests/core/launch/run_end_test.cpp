/*
 * Checks the wording of a finished run by passing hand-built run records and plain second counts
 * through the text functions and comparing whole strings, so no program is started.
 */
#include "launch/run_end.h"

#include <cmath>
#include <gtest/gtest.h>

#include "launch/run_log.h"

namespace velmora {
namespace {

// How each kind of end is told, in the status bar and in the Run History, and
// which count as failed.
TEST(RunEnd, EachEndIsToldInWordsAndOnlyFailuresAreMarked) {
    struct Case {
        bool started;
        std::optional<int> exitStatus;
        double seconds;
        const char* statusBar;
        const char* history;
        bool failed;
    };
    // With no exit status, the started flag decides: a started run had its window closed and is no
    // failure, while one that never started has failed and leaves the status bar text empty.
    const Case cases[] = {
        {true, 0, 63.9, "ZMP finished after 1:03", "finished", false},
        {true, 5, 42.2, "ZMP ended with exit status 5 after 0:42", "exit status 5", true},
        // Killed by a signal: 128 and its number.
        {true, 137, 3, "ZMP ended with exit status 137 after 0:03", "exit status 137", true},
        {true, std::nullopt, 30, "ZMP's window was closed", "window closed", false},
        {false, std::nullopt, 0, "", "not started", true},
    };
    for (const Case& c : cases) {
        const RunRecord record{"2026-12-22 10:30:00", "zmp", {}, c.started, c.exitStatus, c.seconds, {}};
        EXPECT_EQ(runEndText(record), c.statusBar) << c.history;
        EXPECT_EQ(runResultText(record), c.history);
        EXPECT_EQ(runFailed(record), c.failed) << c.history;
    }
}

TEST(RunEnd, DurationsReadAsAClock) {
    // Fractions are dropped, not rounded, so 59.999 stays 0:59. Minutes gain a leading zero only
    // after an hour: 3723 is 3600 + 2 * 60 + 3, hence 1:02:03. Hours run on past a day, and
    // negative or NaN input reads as zero.
    const std::pair<double, const char*> cases[] = {
        {0, "0:00"},       {0.99, "0:00"},         {9, "0:09"},
        {59.999, "0:59"},  {60, "1:00"},           {3599, "59:59"},
        {3600, "1:00:00"}, {3723, "1:02:03"},      {36000 * 10, "100:00:00"},
        {-1, "0:00"},      {std::nan(""), "0:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(durationText(seconds), text) << seconds;
}

} // namespace
} // namespace velmora
