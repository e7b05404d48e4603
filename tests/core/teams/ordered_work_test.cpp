// Work run ahead on a pool of threads and taken in order: every result once, in
// its turn, and nothing past a last result or a failed work.
#include "teams/ordered_work.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// A result that shows whether its work ran: a default one never did.
std::string resultOf(size_t i) { return "result " + std::to_string(i); }

TEST(WorkAhead, TakesEveryResultOnceInOrderAtTheEdgesOfEachThreadsShare) {
    for (size_t count : {0u, 1u, 2u, 31u, 32u, 33u, 64u, 65u, 200u})
        for (unsigned threads : {1u, 2u, 3u, 8u}) {
            std::vector<std::atomic<int>> runs(count);
            std::vector<std::string> taken;
            runInOrder<std::string>(
                count, threads,
                [&](size_t i) {
                    ++runs[i];
                    return resultOf(i);
                },
                [&](size_t i, std::string& result) {
                    EXPECT_EQ(i, taken.size());
                    taken.push_back(std::move(result));
                    return true;
                });
            ASSERT_EQ(taken.size(), count) << count << " on " << threads;
            for (size_t i = 0; i < count; ++i) {
                EXPECT_EQ(taken[i], resultOf(i)) << count << " on " << threads;
                EXPECT_EQ(runs[i], 1) << i << " of " << count << " on " << threads;
            }
        }
}

// Work on entry waits, where it is given, until the work on another has run, so
// that the pool meets the entries in that order: a last result found late in
// an earlier share, or one found early that cuts a later share in its middle.
struct LastCase {
    size_t count;
    std::set<size_t> lasts;
    std::optional<std::pair<size_t, size_t>> waitsFor; // (entry, entry it waits for)
};

TEST(WorkAhead, NothingPastTheFirstLastResultIsLookedAt) {
    const std::vector<LastCase> cases = {
        {1, {0}, {}},
        {33, {0}, {}},
        {33, {31}, {}},
        {33, {32}, {}},
        {65, {32}, {}},
        {64, {63}, {}},
        {65, {64}, {}},
        {100, {5, 70}, {}},
        // Found after a later one, which cut the work past that one only.
        {100, {20, 40}, std::pair<size_t, size_t>{20, 40}},
        // Found first: the next share is cut where it stands.
        {100, {5}, std::pair<size_t, size_t>{40, 5}},
        // Found at the end of a share after the next share began.
        {100, {31}, std::pair<size_t, size_t>{31, 32}},
        {100, {63}, std::pair<size_t, size_t>{63, 70}},
    };
    for (const LastCase& c : cases)
        for (unsigned threads : {2u, 3u, 8u}) {
            const size_t first = *c.lasts.begin();
            std::atomic<bool> waitedForRan{false};
            WorkAhead<std::string> ahead(
                c.count, threads,
                [&](size_t i) {
                    if (c.waitsFor && i == c.waitsFor->first) waitedForRan.wait(false);
                    if (c.waitsFor && i == c.waitsFor->second) {
                        waitedForRan = true;
                        waitedForRan.notify_all();
                    }
                    return resultOf(i);
                },
                [&](const std::string& result) {
                    for (size_t last : c.lasts)
                        if (result == resultOf(last)) return true;
                    return false;
                });
            const std::string label = std::to_string(c.count) + " entries, first last " +
                                      std::to_string(first) + ", on " + std::to_string(threads);
            for (size_t from : {size_t(0), first / 2, first}) {
                std::vector<std::string> seen;
                ahead.visitFrom(from, [&](size_t i, const std::string& result) {
                    EXPECT_EQ(result, resultOf(i)) << label;
                    seen.push_back(result);
                    return true;
                });
                EXPECT_EQ(seen.size(), first + 1 - from) << label << " from " << from;
            }
            for (size_t i = 0; i <= first; ++i)
                EXPECT_EQ(ahead.take(i), resultOf(i)) << label;
            if (HasFailure()) FAIL() << label;
        }
}

// A failed work is raised where its result would be taken, or looked at, and
// not before; the workers are gone once the taker has gone.
TEST(WorkAhead, AFailedWorkIsRaisedInItsTurn) {
    for (size_t failing : {0u, 31u, 32u, 33u, 99u})
        for (unsigned threads : {2u, 3u, 8u}) {
            const std::string label = "failing " + std::to_string(failing) + " on " + std::to_string(threads);
            const auto work = [&](size_t i) {
                if (i == failing) throw std::bad_alloc();
                return resultOf(i);
            };
            {
                WorkAhead<std::string> ahead(100, threads, work);
                size_t looked = 0;
                EXPECT_THROW(ahead.visitFrom(0,
                                             [&](size_t i, const std::string& result) {
                                                 EXPECT_EQ(result, resultOf(i)) << label;
                                                 ++looked;
                                                 return true;
                                             }),
                             std::bad_alloc)
                    << label;
                EXPECT_EQ(looked, failing) << label;
                for (size_t i = 0; i < failing; ++i)
                    EXPECT_EQ(ahead.take(i), resultOf(i)) << label;
                EXPECT_THROW(ahead.take(failing), std::bad_alloc) << label;
            }
            size_t taken = 0;
            EXPECT_THROW(runInOrder<std::string>(100, threads, work,
                                                 [&](size_t, std::string&) {
                                                     ++taken;
                                                     return true;
                                                 }),
                         std::bad_alloc)
                << label;
            EXPECT_EQ(taken, failing) << label;
            // One of the taker's own ends the run there.
            taken = 0;
            EXPECT_THROW(runInOrder<std::string>(100, threads, resultOf,
                                                 [&](size_t i, std::string&) {
                                                     if (i == failing) throw std::runtime_error("taker");
                                                     ++taken;
                                                     return true;
                                                 }),
                         std::runtime_error)
                << label;
            EXPECT_EQ(taken, failing) << label;
        }
}

// Inputs taken back before a thread began them, and added again in an order of
// the caller's own, are worked once, under the number they were added as last;
// the others under their first. Every result is taken in an order unlike the
// adding, as the scan takes them.
TEST(WorkAsAdded, EveryInputIsWorkedOnceUnderTheNumberItWasLastAddedAs) {
    for (size_t count : {0u, 1u, 31u, 32u, 33u, 200u})
        for (unsigned threads : {1u, 3u, 8u})
            for (bool withdrawing : {false, true}) {
                const std::string label = std::to_string(count) + " inputs on " + std::to_string(threads) +
                                          (withdrawing ? ", withdrawn" : "");
                // Held while inputs are taken back, so that most have not begun.
                std::atomic<bool> go{!withdrawing};
                std::vector<std::atomic<int>> runs(count);
                WorkAsAdded<size_t, std::string> work(
                    threads, [&](const std::vector<size_t>& inputs, std::vector<std::string>& results) {
                        go.wait(false);
                        for (size_t input : inputs) {
                            ++runs[input];
                            results.push_back(resultOf(input));
                        }
                    });
                std::vector<size_t> numberOf(count);
                for (size_t i = 0; i < count; ++i)
                    numberOf[i] = work.add(i);
                if (withdrawing) {
                    std::vector<std::pair<size_t, size_t>> back = work.withdraw();
                    constexpr size_t Chunk = WorkAsAdded<size_t, std::string>::ChunkSize;
                    EXPECT_GE(back.size() + threads * Chunk, count) << label;
                    std::reverse(back.begin(), back.end());
                    for (const auto& [number, input] : back) {
                        EXPECT_EQ(number, numberOf[input]) << label;
                        numberOf[input] = work.add(input);
                    }
                    go = true;
                    go.notify_all();
                }
                work.end();
                for (size_t i = count; i-- > 0;)
                    EXPECT_EQ(work.take(numberOf[i]), resultOf(i)) << label;
                for (size_t i = 0; i < count; ++i)
                    EXPECT_EQ(runs[i], 1) << i << " of " << label;
            }
}

// A failed work is raised where a result it did not give is taken; the results
// it gave before, and those of the other chunks, are taken as ever.
TEST(WorkAsAdded, AFailedWorkIsRaisedWhereAResultItDidNotGiveIsTaken) {
    constexpr size_t Chunk = WorkAsAdded<size_t, std::string>::ChunkSize;
    for (size_t failing : {size_t(0), Chunk - 1, Chunk, Chunk + 5}) {
        WorkAsAdded<size_t, std::string> work(
            3, [&](const std::vector<size_t>& inputs, std::vector<std::string>& results) {
                for (size_t input : inputs) {
                    if (input == failing) throw std::bad_alloc();
                    results.push_back(resultOf(input));
                }
            });
        for (size_t i = 0; i < 3 * Chunk; ++i)
            work.add(i);
        work.end();
        for (size_t i = 3 * Chunk; i-- > 0;)
            if (i / Chunk == failing / Chunk && i >= failing)
                EXPECT_THROW(work.take(i), std::bad_alloc) << i << ", failing " << failing;
            else
                EXPECT_EQ(work.take(i), resultOf(i)) << i << ", failing " << failing;
    }
}

// Work kept a bounded way ahead: every result once and in order, never more
// than the bound made and not yet taken, nothing taken after a stop, and a
// failed work raised in its turn; on threads of its own, or on kept threads
// that serve one run after another.
TEST(WorkAhead, WorkKeptAFewResultsAheadIsTakenInOrderWithinItsBound) {
    struct Case {
        size_t count;
        unsigned threads;
        size_t ahead;
    };
    for (const Case& c :
         std::vector<Case>{{0, 3, 2}, {1, 3, 2}, {50, 1, 4}, {50, 3, 1}, {50, 4, 2}, {200, 8, 3}}) {
        for (const bool keep : {false, true}) {
            KeptThreads kept(keep ? c.threads : 0);
            KeptThreads* on = keep ? &kept : nullptr;
            const std::string label = std::to_string(c.count) + " on " + std::to_string(c.threads) + ", " +
                                      std::to_string(c.ahead) + " ahead" + (keep ? ", kept threads" : "");
            std::atomic<size_t> waiting{0};
            std::atomic<size_t> most{0};
            std::vector<std::string> taken;
            runInOrderAhead<std::string>(
                c.count, c.threads, c.ahead,
                [&](size_t i) {
                    const size_t now = ++waiting;
                    for (size_t seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
                    }
                    return resultOf(i);
                },
                [&](size_t i, std::string& result) {
                    EXPECT_EQ(i, taken.size()) << label;
                    taken.push_back(std::move(result));
                    --waiting;
                    return true;
                },
                on);
            ASSERT_EQ(taken.size(), c.count) << label;
            for (size_t i = 0; i < c.count; ++i)
                EXPECT_EQ(taken[i], resultOf(i)) << label;
            // The one being taken, and the bound's worth made past it.
            EXPECT_LE(most.load(), c.threads <= 1 ? 1 : c.ahead + 1) << label;

            if (c.count < 10) continue;
            size_t after = 0;
            runInOrderAhead<std::string>(
                c.count, c.threads, c.ahead, resultOf,
                [&](size_t i, std::string&) {
                    ++after;
                    return i < 6;
                },
                on);
            EXPECT_EQ(after, 7u) << label;
            size_t before = 0;
            EXPECT_THROW(runInOrderAhead<std::string>(
                             c.count, c.threads, c.ahead,
                             [](size_t i) {
                                 if (i == 9) throw std::bad_alloc();
                                 return resultOf(i);
                             },
                             [&](size_t, std::string&) {
                                 ++before;
                                 return true;
                             },
                             on),
                         std::bad_alloc)
                << label;
            EXPECT_EQ(before, 9u) << label;
        }
    }
}

// A run started while the kept threads still serve another (from a take of
// it, say) runs on threads of its own rather than wait for them.
TEST(WorkAhead, ARunBesideOneOnTheKeptThreadsTakesThreadsOfItsOwn) {
    KeptThreads kept(3);
    std::vector<std::string> inner;
    size_t outer = 0;
    runInOrderAhead<std::string>(
        4, 3, 2, resultOf,
        [&](size_t i, std::string& result) {
            EXPECT_EQ(result, resultOf(i));
            ++outer;
            if (i == 1)
                runInOrderAhead<std::string>(
                    20, 3, 2, resultOf,
                    [&](size_t, std::string& r) {
                        inner.push_back(r);
                        return true;
                    },
                    &kept);
            return true;
        },
        &kept);
    EXPECT_EQ(outer, 4u);
    ASSERT_EQ(inner.size(), 20u);
    for (size_t i = 0; i < inner.size(); ++i)
        EXPECT_EQ(inner[i], resultOf(i));
}

} // namespace
} // namespace velmora
