/*
 * Checks how the rows of a team list are compared, sorted, searched and named, first on bare rows
 * and then through the running home form. The plain tests call the comparison, the number reader
 * and the name shortener directly, while the fixture's tests start the program on a temporary
 * folder, add rows and act through simulated clicks and typing. Later tests lean on the rules
 * pinned by the earlier ones: text columns fold only A to Z, number columns put the largest first
 * for order 0, and any other order reverses that. Sort settings are shared between the program's
 * state and its settings file, so several tests look at both.
 */
#include "support/core_fixture.h"
#include "teams/short_team_name.h"

#include "teams/number_text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace velmora {
namespace {

// A row with its caption and the texts of the columns given (the others empty).
TeamRow row(const std::string& caption, const std::map<size_t, std::string>& texts = {}) {
    // Column 0 is the caption and columns 1 to 32 are the sub-items, so column 5 is stored at
    // index 4. A key of 0 in the map would wrap around when 1 is subtracted, so keys must run from
    // 1 to 32.
    TeamRow r{caption, std::vector<std::string>(32)};
    for (const auto& [column, text] : texts)
        r.subItems.set(column - 1, text);
    return r;
}

// Takes the sort settings before the rows, the reverse of compareTeamRows, so that long tables of
// cases read with the column and order first.
int compare(int sortBy, int sortOrder, const TeamRow& a, const TeamRow& b) {
    return compareTeamRows(a, b, sortBy, sortOrder);
}

// Gives the tests that need the whole program a home form whose rows they choose. Rows added
// through startWith need no files behind them, so such a test must not rescan the folder if it
// still wants them.
class TeamList : public testing::CoreFixture {
protected:
    // Started on an empty team folder, then given the rows.
    void startWith(const std::vector<TeamRow>& rows, const std::string& options = "") {
        // The settings have to be on disk before start, since the program takes its folder and
        // sort settings from them. The options come last, so lines such as "Sort By=33" fall into
        // the [Options] section.
        writeSettings("[Location]\r\nHome Directory=" + homeDir.path() + "\r\nDAT Directory=" + dat.path() +
                      "\r\n[Options]\r\n" + options);
        start();
        for (const TeamRow& r : rows)
            homeForm().TeamList.addRow(r);
    }

    // Lives as long as the test, so a test can add or remove files here between two scans of the
    // same folder.
    testing::TempFolder dat;
};

TEST(TeamRows, TextColumnsCompareBytesWithOnlyAToZFolded) {
    struct Case {
        const char* a;
        const char* b;
        // The exact result for order 0, not only its sign: the difference of the first unlike
        // bytes, or of the lengths when one text begins with the other.
        int ascending;
    };
    // Folding goes to capitals, which matters for bytes between the two alphabets: "z" counts as
    // 'Z' (90) and so comes before '_' (95), giving -5, where an unfolded 'z' (122) would come
    // after it. Bytes above 127 count as unsigned and are not folded, so 0xe9 against 0xc9 gives
    // 32. "abcde" against "ab" gives the length difference, 3.
    const Case cases[] = {{"abc.dat", "ABC.dat", 0},
                          {"ab.dat", "ab_.dat", '.' - '_'},
                          {"Z", "_", 'Z' - '_'},
                          {"z", "_", 'Z' - '_'},
                          {"ab", "abc", -1},
                          {"abcde", "ab", 3},
                          {"", "", 0},
                          {"\xe9", "\xc9", 0xe9 - 0xc9},
                          {"\xe9", "a", 0xe9 - 'A'},
                          {"[", "a", '[' - 'A'}};
    for (const Case& c : cases) {
        EXPECT_EQ(compare(0, 0, row(c.a), row(c.b)), c.ascending) << c.a << " " << c.b;
        // A descending order yields only a sign: an ascending 3 becomes -1, -49 becomes 1, and 0
        // stays 0.
        const int descending = c.ascending > 0 ? -1 : c.ascending < 0 ? 1 : 0;
        EXPECT_EQ(compare(0, 1, row(c.a), row(c.b)), descending) << c.a << " " << c.b;
        EXPECT_EQ(compare(0, 7, row(c.a), row(c.b)), descending) << c.a << " " << c.b;
        // The captions differ on purpose. Equal texts in column 4 must still give 0, so the
        // caption does not break ties inside the comparison; the stable sort keeps such rows in
        // place instead.
        EXPECT_EQ(compare(4, 0, row("x", {{4, c.a}}), row("y", {{4, c.b}})), c.ascending)
            << c.a << " " << c.b;
    }
}

TEST(TeamRows, NumberColumnsCompareTheValuesOfTheirTexts) {
    struct Case {
        const char* a;
        const char* b;
        // A 1 means that a goes below b. For ".250" against "1.000" order 0 gives 1, because the
        // larger number belongs on top.
        int largestFirst; // Compare for order 0
    };
    // Texts that are no number, such as "abc" and ".00-3", and the empty text count as 0. So "abc"
    // goes below ".001", and ".00-3" ties with "0".
    const Case cases[] = {{".500", "0.5", 0},  {".250", "1.000", 1}, {"95", ".250", -1},   {"1.000", "1", 0},
                          {"12.345", "9", -1}, {"5432", "5433", 1},  {"-3", "0", 1},       {".00-3", "0", 0},
                          {"", "0", 0},        {"abc", ".001", 1},   {"1.250", ".999", -1}};
    for (const Case& c : cases) {
        for (size_t column : {5, 7, 13, 29, 32}) {
            const TeamRow a = row("a", {{column, c.a}});
            const TeamRow b = row("b", {{column, c.b}});
            EXPECT_EQ(compare(static_cast<int>(column), 0, a, b), c.largestFirst) << c.a << " " << c.b;
            EXPECT_EQ(compare(static_cast<int>(column), 1, a, b), -c.largestFirst) << c.a << " " << c.b;
        }
    }
}

// The list reads its own figures by a quick path; every text must read as the
// full decimal reading (strtod's rounding) reads it, and any other as 0 as before.
TEST(teamListNumber, ReadsEveryTextAsTheDecimalReadingDoes) {
    // A fixed seed makes the same texts on each run, so a failure can be repeated.
    std::mt19937 random(3);
    // Builds the wanted value from the full reader. A text it refuses gets a second try with a
    // zero put before a leading point, after the sign if there is one: "-.250" is read as
    // "-0.250". What still fails counts as 0.
    const auto expected = [](const std::string& text) {
        if (std::optional<double> value = readDecimal(text)) return *value;
        if (!text.empty() && text[0] == '.') return readDecimal("0" + text).value_or(0);
        // The length is checked first because a lone "-" or "+" has no second character to look
        // at.
        if (text.size() > 1 && (text[0] == '-' || text[0] == '+') && text[1] == '.')
            return readDecimal(text.substr(0, 1) + "0" + text.substr(1)).value_or(0);
        return 0.0;
    };
    const std::string alphabet = "0123456789.-+e";
    for (int n = 0; n < 200000; ++n) {
        // A quarter of the texts start with '-', a quarter with '+', and the rest get no sign up
        // front. Purely random characters would seldom give a well-formed signed number.
        std::string text = n % 4 == 1 ? "-" : n % 4 == 2 ? "+" : "";
        // Lengths run from 0 to 18, so the texts include the empty one and ones with more digits
        // than a double can hold exactly. The choice of 11 characters below takes only digits and
        // the point; on every third text all 14 are used, which brings in signs and exponents at
        // odd places.
        const int length = static_cast<int>(random() % 19);
        for (int i = 0; i < length; ++i)
            text += alphabet[random() % (n % 3 ? 11 : alphabet.size())];
        const double value = teamListNumber(text);
        const double wanted = expected(text);
        // A NaN is unequal even to itself, so two NaN readings have to be accepted separately.
        ASSERT_TRUE(value == wanted || (std::isnan(value) && std::isnan(wanted))) << "\"" << text << "\"";
    }
    // Edge cases the random texts may miss: a lone point or sign, leading zeros, and lengths of 15
    // and 16 digits. 9007199254740993 is 2 to the 53rd plus 1, which no double holds, so both
    // readings must round it alike.
    for (const char* text :
         {"", ".", "5.", "-", "+.5", "-.250", "1.000", "0000000000000001", "123456789012345",
          "1234567890123456", "9007199254740993", ".999999999999999", "1e3"})
        EXPECT_EQ(teamListNumber(text), expected(text)) << text;
}

TEST_F(TeamList, ASortColumnOutside0To32SortsByFilename) {
    // Column 5 holds numbers that would give c, a, b for order 0. The expected a, b, c can
    // therefore come only from the captions.
    startWith({row("b.dat", {{5, "1"}}), row("c.dat", {{5, "3"}}), row("a.dat", {{5, "2"}})},
              "Sort By=33\r\n");
    EXPECT_EQ(compare(33, 0, row("b"), row("a")), 1);
    EXPECT_EQ(compare(-1, 0, row("b"), row("a")), 1);
    homeForm().sortTeamList();
    EXPECT_EQ(captions(), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));
    // Set in the state directly, past the settings file, to show that a negative column falls back
    // to the filename too and still obeys the order.
    state().SortBy = -7;
    state().SortOrder = 1;
    homeForm().sortTeamList();
    EXPECT_EQ(captions(), (std::vector<std::string>{"c.dat", "b.dat", "a.dat"}));
}

// The sort a header shows is the one the comparison applies: for every column
// and order, the row it puts on top is the smaller one exactly when it says so.
TEST(AppliedTeamListSort, AgreesWithTheComparisonForEveryColumnAndOrder) {
    const TeamRow small = row("a.dat", [] {
        std::map<size_t, std::string> texts;
        for (size_t c = 1; c < TeamListColumnCount; ++c)
            texts[c] = "1";
        return texts;
    }());
    const TeamRow large = row("b.dat", [] {
        std::map<size_t, std::string> texts;
        for (size_t c = 1; c < TeamListColumnCount; ++c)
            texts[c] = "2";
        return texts;
    }());
    for (int sortBy : {-3, 0, 1, 4, 5, 12, 32, 33, 40})
        for (int sortOrder : {0, 1, 7, -1}) {
            // For a number column the header's direction is the opposite of what order 0 suggests:
            // column 5 with order 0 puts "2" above "1", so ascending must be false there, while
            // text column 4 with order 0 is ascending.
            const TeamListSort sort = appliedTeamListSort(sortBy, sortOrder);
            EXPECT_EQ(sort.column, sortBy >= 0 && sortBy <= 32 ? size_t(sortBy) : 0u) << sortBy;
            const bool smallOnTop = compareTeamRows(small, large, sortBy, sortOrder) < 0;
            EXPECT_EQ(sort.ascending, smallOnTop) << sortBy << " " << sortOrder;
        }
}

TEST(ShortTeamName, CutsLongNamesToEightCharactersAndDropsTheExtensionOfOthers) {
    // The turning point is 12 characters. "abcdefgh.dat" has 12 and keeps its first 8;
    // "abcdefg.dat" has 11 and loses its last 4, as a cut to 8 would leave "abcdefg." with the
    // point. Names of four characters or fewer end up empty.
    const std::pair<std::string, std::string> cases[] = {
        {"abc.dat", "abc"},
        {"abcdefg.dat", "abcdefg"},
        {"abcdefgh.dat", "abcdefgh"},
        {"abcdefghij.dat", "abcdefgh"},
        {"abc", ""},
        {"", ""},
        // Characters, not bytes, of a UTF-8 name: 12 characters in 13 bytes.
        {"M\u00fcller87.dat", "M\u00fcller87"},
        {"M\u00fcller8.dat", "M\u00fcller8"},
        {"a\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9.dat",
         "a\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9"},
        // Other names are 8-bit, a byte a character.
        {"M\xfcller87.dat", "M\xfcller87"},
    };
    for (const auto& [name, shortName] : cases)
        EXPECT_EQ(shortTeamName(name), shortName) << name;
}

TEST_F(TeamList, SortingOrdersByTheComparisonAndKeepsEqualRowsInTheirOrder) {
    std::mt19937 random(7);
    // Signs, zeros of both signs, a number too large for a double; texts alike
    // in their first 7, 8 or 14 bytes, ending on either side of those bytes, or
    // told from a shorter text only by zero bytes; bytes above 127.
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, since it passes the literal's length; without it
    // "abcdefg\0" would end at the zero and be the same as "abcdefg". In number columns ".250" and
    // "0.25" tie although their texts differ.
    const std::string texts[] = {".250",
                                 "0.25",
                                 ".300",
                                 "1.000",
                                 "12",
                                 "7",
                                 "",
                                 "-1",
                                 ".045",
                                 "abc",
                                 "Abc",
                                 "aBd",
                                 "-0",
                                 "0",
                                 "-2.5",
                                 "1e999",
                                 "-1e999",
                                 "abcdefgh",
                                 "ABCDEFGHi",
                                 "abcdefghJ",
                                 "abcdefghij",
                                 "\xe9t\xe9",
                                 "\xc9t\xe9",
                                 "abcdefg\x01",
                                 "abcdefg",
                                 "abcdefg\0"s,
                                 "abcdefg\0\0"s,
                                 "ab\0"s,
                                 "\0"s,
                                 "abcdefghijklmn",
                                 "ABCDEFGHIJKLMNo",
                                 "abcdefghijklmnop",
                                 "abcdefghijklm\xff",
                                 "abcdefghijklmnopqrstuvwxyz"};
    // With 34 texts over 3000 rows, each text turns up about 88 times in a column, so ties are
    // plentiful and the order among equal rows is truly put to the test.
    std::vector<TeamRow> rows;
    // Enough rows for long runs of each text, which are counted, not compared.
    for (int i = 0; i < 3000; ++i) {
        std::vector<std::string> subItems(32);
        for (std::string& text : subItems)
            text = texts[random() % std::size(texts)];
        // Names alike in their first 8 bytes, told apart only after them.
        TeamRow r{"teamrows" + std::to_string(i), subItems};
        rows.push_back(r);
    }
    startWith(rows);
    THomeForm& home = homeForm();
    for (int sortBy : {0, 1, 4, 5, 7, 13, 21, 32}) {
        for (int sortOrder : {0, 1}) {
            // From the filename order, so that equal rows must stay in it.
            state().SortBy = 0;
            state().SortOrder = 0;
            home.sortTeamList();
            state().SortBy = sortBy;
            state().SortOrder = sortOrder;
            home.sortTeamList();
            const ShownRows sorted = home.TeamList.rows();
            // Checking neighbours is enough to prove the whole order. Where two neighbours tie,
            // the upper one must have the smaller caption, because the rows were in filename order
            // just before; the captions are all different, so the check can be strict.
            for (size_t i = 1; i < sorted.size(); ++i) {
                const int c = compareTeamRows(sorted[i - 1], sorted[i], state().SortBy, state().SortOrder);
                ASSERT_LE(c, 0) << sortBy << "/" << sortOrder << " at " << i;
                if (c == 0) {
                    ASSERT_LT(compareTeamListText(sorted[i - 1].caption, sorted[i].caption), 0)
                        << sortBy << "/" << sortOrder << " at " << i;
                }
            }
        }
    }
}

// A number column's keys are read once and kept beside the rows: after every
// kind of change to the rows a sort must still give the order of their texts.
TEST_F(TeamList, SortsByNumbersKeptFromEarlierSortsAsByTheRowsTextsAfterRowsChange) {
    // Column 5 repeats 0 to 4, and column 7 takes eleven values from ".100" to ".110" (row 1: 37 %
    // 11 is 4, so ".104"). Both columns thus have ties. The caption starts with i % 7, so filename
    // order differs from the order of adding.
    std::vector<TeamRow> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back(row("t" + std::to_string(i % 7) + "_" + std::to_string(i) + ".dat",
                           {{5, std::to_string(i % 5)}, {7, "." + std::to_string(100 + i * 37 % 11)}}));
    startWith(rows);
    THomeForm& home = homeForm();
    TeamListView& list = home.TeamList;
    // Sorts a copy of the present rows by their texts alone and wants the list to arrive at the
    // same captions. The copy must be taken before the list is sorted, because ties keep the order
    // the rows had until then.
    const auto sortedAsTexts = [&](int sortBy, int sortOrder) {
        std::vector<TeamRow> expected = list.allRows();
        std::stable_sort(expected.begin(), expected.end(), [&](const TeamRow& a, const TeamRow& b) {
            return compareTeamRows(a, b, sortBy, sortOrder) < 0;
        });
        state().SortBy = sortBy;
        state().SortOrder = sortOrder;
        home.sortTeamList();
        std::vector<std::string> want;
        for (const TeamRow& r : expected)
            want.push_back(r.caption);
        EXPECT_EQ(captions(), want) << sortBy << "/" << sortOrder;
    };
    // The changes build on one another in the same list. After the last one it again has 41 rows,
    // as it had before being cleared, so the number of rows alone could not show that kept keys
    // are out of date.
    const std::vector<std::function<void()>> changes = {
        [] {},
        [&] {
            list.replaceLastRow(row("last.dat", {{5, "9"}, {7, ".999"}}));
        },
        [&] {
            list.addRow(row("added.dat", {{5, "-1"}, {7, ".001"}}));
        },
        [&] {
            // Edits texts in place through the row, at indexes 4 and 6, which are columns 5 and 7.
            // No row is added or removed, yet the kept numbers of both columns no longer hold.
            list.row(3).subItems.set(4, "100");
            list.row(4).subItems.set(6, ".000");
        },
        [&] {
            list.clear();
            for (const TeamRow& r : rows)
                list.addRow(r);
            list.addRow(row("more.dat", {{5, "2"}, {7, ".105"}}));
        },
    };
    for (const auto& change : changes) {
        change();
        // Each number column sorted twice around a text sort, so its kept keys move with the rows.
        for (int sortBy : {5, 0, 7, 5, 7, 0})
            for (int sortOrder : {0, 1})
                sortedAsTexts(sortBy, sortOrder);
    }
}

TEST_F(TeamList, ColumnClicksToggleTheOrderAndStoreItEveryTime) {
    startWith({row("b.dat", {{1, "1927"}, {5, "400"}}), row("a.dat", {{1, "1930"}, {5, "600"}}),
               row("c.dat", {{1, "1901"}, {5, "500"}})});
    THomeForm& home = homeForm();
    home.TeamList.userColumnClick(1);
    EXPECT_EQ(captions(), (std::vector<std::string>{"c.dat", "b.dat", "a.dat"}));
    EXPECT_EQ(readSetting("Options", "Sort By"), "1");
    EXPECT_EQ(readSetting("Options", "Sort Order"), "0");
    home.TeamList.userColumnClick(1);
    EXPECT_EQ(captions(), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));
    EXPECT_EQ(readSetting("Options", "Sort Order"), "1");
    home.TeamList.userColumnClick(1);
    EXPECT_EQ(readSetting("Options", "Sort Order"), "0");
    // Moving to another column does not toggle: the order stays 0. As column 5 is a number column,
    // that puts the largest first: 600, 500, 400.
    home.TeamList.userColumnClick(5);
    EXPECT_EQ(readSetting("Options", "Sort By"), "5");
    EXPECT_EQ(readSetting("Options", "Sort Order"), "0");
    EXPECT_EQ(captions(), (std::vector<std::string>{"a.dat", "c.dat", "b.dat"}));
    home.TeamList.userColumnClick(5);
    EXPECT_EQ(captions(), (std::vector<std::string>{"b.dat", "c.dat", "a.dat"}));
}

TEST_F(TeamList, AStoredSortOrderOf7SortsLike1AndTheNextClickStores0) {
    startWith({row("a.dat"), row("c.dat"), row("b.dat")}, "Sort Order=7\r\n");
    // The odd value is kept as read and not turned into 1. The sort treats it as descending, and
    // the click below moves from any such value to 0.
    EXPECT_EQ(state().SortOrder, 7);
    homeForm().sortTeamList();
    EXPECT_EQ(captions(), (std::vector<std::string>{"c.dat", "b.dat", "a.dat"}));
    homeForm().TeamList.userColumnClick(0);
    EXPECT_EQ(readSetting("Options", "Sort Order"), "0");
    EXPECT_EQ(captions(), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));
}

TEST_F(TeamList, AnEmptyListStillTogglesAndStoresTheSortAndFindsNothing) {
    startWith({});
    homeForm().TeamList.userColumnClick(0);
    EXPECT_EQ(readSetting("Options", "Sort Order"), "1");
    homeForm().ViewdatStats1.setChecked(true);
    homeForm().FindTeamBox.userType("a");
    EXPECT_EQ(homeForm().TeamList.selected(), -1);
    // With no rows there is nothing to deselect, and the typed text stays in the find box.
    homeForm().SelectNoneButton.userClick();
    EXPECT_EQ(labels(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(homeForm().FindTeamBox.text(), "a");
}

// Nothing can set the mark of "View .dat Stats": the find works without it.
TEST_F(TeamList, FindWorksWithoutTheMarkOfViewDatStats) {
    startWith({row("80akansa.dat"), row("80ATLANT.dat")});
    ASSERT_FALSE(homeForm().ViewdatStats1.checked());
    homeForm().FindTeamBox.userType("80AT");
    EXPECT_EQ(homeForm().TeamList.selected(), 1);
    // The three labels are given as previous, current and next row.
    EXPECT_EQ(labels(), (std::vector<std::string>{"80akansa.dat", "80ATLANT.dat", ""}));
}

TEST_F(TeamList, FindWithTheMarkSelectsTheFirstRowBeginningWithTheText) {
    // The rows are left unsorted, with "80ATLANT.dat" above "80akansa.dat". Both begin with "80A"
    // once case is ignored, so the find must go by place in the list, not by name.
    startWith({row("79zephyr.dat"), row("80ATLANT.dat"), row("80akansa.dat"), row("81boston.dat")});
    THomeForm& home = homeForm();
    home.ViewdatStats1.setChecked(true);
    home.FindTeamBox.userType("80A");
    EXPECT_EQ(home.TeamList.selected(), 1);
    EXPECT_EQ(labels(), (std::vector<std::string>{"79zephyr.dat", "80ATLANT.dat", "80akansa.dat"}));
    // No match: selection and labels stay.
    home.FindTeamBox.userType("80atlant.dat and more");
    EXPECT_EQ(home.TeamList.selected(), 1);
    EXPECT_EQ(labels(), (std::vector<std::string>{"79zephyr.dat", "80ATLANT.dat", "80akansa.dat"}));
    home.FindTeamBox.userType("79");
    EXPECT_EQ(home.TeamList.selected(), 0);
    EXPECT_EQ(labels(), (std::vector<std::string>{"", "79zephyr.dat", "80ATLANT.dat"}));
    home.FindTeamBox.userType("81BOSTON.DAT");
    EXPECT_EQ(home.TeamList.selected(), 3);
    EXPECT_EQ(labels(), (std::vector<std::string>{"80akansa.dat", "81boston.dat", ""}));
    // An empty text finds nothing and changes nothing.
    home.FindTeamBox.userType("");
    EXPECT_EQ(home.TeamList.selected(), 3);
}

TEST_F(TeamList, AClickNamesTheRowAndItsNeighboursAndPutsTheShortFormInTheFindBox) {
    struct Case {
        const char* caption;
        const char* shortForm;
    };
    // "abcd" is just as long as an extension, so nothing is left of it and the box stays empty;
    // "1927yankees.dat" is cut after 8 characters.
    const Case cases[] = {{"80akansa.dat", "80akansa"}, {"nyy.dat", "nyy"}, {"1927yankees.dat", "1927yank"},
                          {"abcdefg.dat", "abcdefg"},   {"abcd", ""},       {"abc", ""},
                          {"abcdefgh.dat", "abcdefgh"}};
    std::vector<TeamRow> rows;
    for (const Case& c : cases)
        rows.push_back(row(c.caption));
    startWith(rows);
    THomeForm& home = homeForm();
    for (size_t i = 0; i < std::size(cases); ++i) {
        home.TeamList.userClick(static_cast<int>(i));
        EXPECT_EQ(home.FindTeamBox.text(), cases[i].shortForm) << cases[i].caption;
        EXPECT_EQ(home.CurrentTeamLabel.caption(), cases[i].caption);
        EXPECT_EQ(home.PreviousTeamLabel.caption(), i > 0 ? cases[i - 1].caption : "");
        EXPECT_EQ(home.NextTeamLabel.caption(), i + 1 < std::size(cases) ? cases[i + 1].caption : "");
        // No other row begins with the short form: the clicked row stays selected.
        EXPECT_EQ(home.TeamList.selected(), static_cast<int>(i));
    }
}

TEST_F(TeamList, AClickWithTheFindOnSelectsTheFirstRowBeginningWithTheShortForm) {
    startWith({row("80akansa.dat"), row("80akansas2.dat"), row("81boston.dat")});
    THomeForm& home = homeForm();
    home.ViewdatStats1.setChecked(true);
    // The clicked name shortens to "80akansa", and filling the box with it runs the find. Row 0
    // also begins with that text, so the selection moves from the clicked row 1 up to row 0, and
    // the labels follow.
    home.TeamList.userClick(1);
    EXPECT_EQ(home.FindTeamBox.text(), "80akansa");
    EXPECT_EQ(home.TeamList.selected(), 0);
    EXPECT_EQ(labels(), (std::vector<std::string>{"", "80akansa.dat", "80akansas2.dat"}));
}

TEST_F(TeamList, ClickingTheOnlyRowEmptiesBothNeighbours) {
    startWith({row("80akansa.dat")});
    // Filled beforehand, so that the test sees the click empty the labels and not merely find them
    // empty.
    homeForm().PreviousTeamLabel.setCaption("old");
    homeForm().NextTeamLabel.setCaption("old");
    homeForm().TeamList.userClick(0);
    EXPECT_EQ(labels(), (std::vector<std::string>{"", "80akansa.dat", ""}));
    EXPECT_EQ(homeForm().FindTeamBox.text(), "80akansa");
}

// The labels name the highlighted row whichever way it was chosen, and nothing
// once no row is; only a click fills the find box.
TEST_F(TeamList, TheLabelsFollowAKeyboardMoveAsAClickNamesTheRow) {
    startWith({row("a.dat"), row("b.dat"), row("c.dat")});
    THomeForm& home = homeForm();
    home.TeamList.userSelect(1);
    EXPECT_EQ(labels(), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));
    home.TeamList.userSelect(2);
    EXPECT_EQ(labels(), (std::vector<std::string>{"b.dat", "c.dat", ""}));
    EXPECT_EQ(home.FindTeamBox.text(), "");
    home.TeamList.userSelect(-1);
    EXPECT_EQ(labels(), (std::vector<std::string>{"", "", ""}));
    home.TeamList.userClick(0);
    EXPECT_EQ(home.FindTeamBox.text(), "a");
    // A click beside the rows drops the selection and its labels but leaves the find box alone,
    // unlike the button that selects none.
    home.TeamList.userClickBesideRows();
    EXPECT_EQ(home.TeamList.selected(), -1);
    EXPECT_EQ(labels(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(home.FindTeamBox.text(), "a");
}

TEST_F(TeamList, SelectNoneClearsTheSelectionTheLabelsAndTheFindBox) {
    startWith({row("a.dat"), row("b.dat"), row("c.dat")});
    THomeForm& home = homeForm();
    home.TeamList.userClick(1);
    home.SelectNoneButton.userClick();
    EXPECT_EQ(home.TeamList.selected(), -1);
    EXPECT_EQ(labels(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(home.FindTeamBox.text(), "");
}

TEST_F(TeamList, SelectNoneClearsAKeyboardSelectionToo) {
    startWith({row("a.dat"), row("b.dat")});
    homeForm().TeamList.userSelect(1);
    homeForm().SelectNoneButton.userClick();
    EXPECT_EQ(homeForm().TeamList.selected(), -1);
    EXPECT_EQ(labels(), (std::vector<std::string>{"", "", ""}));
}

// A rescan keeps the selection on the same file of the same folder, in its
// place after the sort; with the file gone, or another folder scanned, no row
// is selected and the labels name none.
TEST_F(TeamList, ARescanKeepsTheSelectedFileAndTheLabelsAlwaysNameTheSelection) {
    // Holds a file of the same name as the selected one, so a selection kept by name alone would
    // wrongly survive the change of folder.
    testing::TempFolder other;
    testing::writeFile(other / "b.dat", "*X\r\n");
    const auto refresh = [](THomeForm& home) { home.RefreshButton.userClick(); };
    // The change is made after b.dat has been selected and before the rescan. The labels are those
    // expected afterwards, and the middle one is also compared with the caption of the row really
    // selected.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void(THomeForm&)> rescan;
        std::vector<std::string> labels;
    };
    // The added "ab.dat" sorts before "b.dat" and pushes it from row 1 to row 2, so keeping the
    // row number would select the wrong file. The directory "0folder.dat" sorts first and cannot
    // be read as a file, so the scan ends before it reaches b.dat.
    const std::vector<Case> cases{
        {"the same files", [] {}, refresh, {"a.dat", "b.dat", "c.dat"}},
        {"a file added before it",
         [&] { testing::writeFile(dat / "ab.dat", "*X\r\n"); },
         refresh,
         {"ab.dat", "b.dat", "c.dat"}},
        {"its file removed", [&] { std::filesystem::remove(dat / "b.dat"); }, refresh, {"", "", ""}},
        {"the Options dialog's Refresh Team Lists",
         [] {},
         [&](THomeForm&) { optionsForm().RefreshListsButton.userClick(); },
         {"a.dat", "b.dat", "c.dat"}},
        {"another folder with a file of that name",
         [&] { platform.folderAnswers = {other.path()}; },
         [](THomeForm& home) { home.TeamFileDirectory1.userClick(); },
         {"", "", ""}},
        {"an entry that ends the scan",
         [&] { std::filesystem::create_directory(dat / "0folder.dat"); },
         refresh,
         {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder, so what earlier ones left is removed and a deleted b.dat is
        // written again. Removing a path that does not exist is no error for
        // std::filesystem::remove.
        std::filesystem::remove(dat / "ab.dat");
        std::filesystem::remove(dat / "0folder.dat");
        for (const char* name : {"a.dat", "b.dat", "c.dat"})
            testing::writeFile(dat / name, "*X\r\n");
        // The previous program has to go before a new one starts on the restored folder. This time
        // the rows come from its scan, as startWith is given none, and the form must be fetched
        // anew afterwards.
        program.reset();
        startWith({});
        THomeForm& home = homeForm();
        home.TeamList.userClick(1);
        ASSERT_EQ(labels(), (std::vector<std::string>{"a.dat", "b.dat", "c.dat"}));
        c.change();
        c.rescan(home);
        EXPECT_EQ(labels(), c.labels);
        const int selected = home.TeamList.selected();
        EXPECT_EQ(selected < 0 ? "" : home.TeamList.rows()[static_cast<size_t>(selected)].caption,
                  c.labels[1]);
    }
}

TEST_F(TeamList, AReSortKeepsTheSelectedRowAndItsLabelsNameItsNewNeighbours) {
    startWith({row("a.dat"), row("b.dat"), row("c.dat")});
    THomeForm& home = homeForm();
    home.TeamList.userClick(0);
    EXPECT_EQ(labels(), (std::vector<std::string>{"", "a.dat", "b.dat"}));
    // The list was already sorted by filename, so this click turns the order round and a.dat moves
    // from row 0 to row 2. The selection has to follow the file, not the row number.
    home.TeamList.userColumnClick(0);
    EXPECT_EQ(captions(), (std::vector<std::string>{"c.dat", "b.dat", "a.dat"}));
    EXPECT_EQ(home.TeamList.rows()[static_cast<size_t>(home.TeamList.selected())].caption, "a.dat");
    EXPECT_EQ(labels(), (std::vector<std::string>{"b.dat", "a.dat", ""}));
    home.TeamList.userColumnClick(0);
    EXPECT_EQ(labels(), (std::vector<std::string>{"", "a.dat", "b.dat"}));
}

TEST_F(TeamList, TheStatusBarSaysWhenTheTeamFolderIsMissing) {
    startWith({row("a.dat")});
    THomeForm& home = homeForm();
    EXPECT_EQ(home.StatusBar1.caption(), "");
    // Only the state is changed, to a folder that was never made. The refresh must then report it
    // in the status bar with a team count of 0 and without a message box, and a later refresh on
    // the real folder clears the text.
    state().DatDirectory = dat / "gone";
    home.RefreshButton.userClick();
    EXPECT_EQ(home.StatusBar1.caption(), "Team folder not found: " + dat / "gone");
    EXPECT_EQ(home.TeamNumberLabel.caption(), "0");
    EXPECT_TRUE(platform.messages.empty());
    state().DatDirectory = dat.path();
    home.RefreshButton.userClick();
    EXPECT_EQ(home.StatusBar1.caption(), "");
}

} // namespace
} // namespace velmora
