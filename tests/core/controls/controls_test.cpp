/*
 * Exercises the controls without a window by calling the same methods that code and user input go
 * through. Setters stand for changes made by code, and methods beginning with "user" stand for
 * input. Most tests record the events raised by a sequence of calls, because controls differ in
 * whether a setter or a repeated value raises one. The last tests cover where an error thrown by a
 * handler ends up.
 */
#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/edit_box.h"
#include "controls/menu_item.h"
#include "controls/spin_edit.h"
#include "controls/up_down.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace velmora {
namespace {

// Counts the events a control raises and the changes its view is told of.
struct Counter {
    int events = 0;
    int views = 0;
    // The handler keeps a pointer to this counter, so it must not be called once the counter is
    // gone. The same holds for the observer added by watch().
    Event event() {
        return [this] { ++events; };
    }
    void watch(Component& c) {
        c.viewObservers().subscribe([this] { ++views; });
    }
};

TEST(CheckBox, CodeRaisesClickOnlyWhenTheStateChanges) {
    CheckBox box(nullptr, "Box");
    Counter counter;
    box.OnClick = counter.event();
    counter.watch(box);
    // The box starts unchecked, so this changes nothing and raises nothing. Of the next two calls
    // only the first is a change.
    box.setChecked(false);
    EXPECT_EQ(counter.events, 0);
    box.setChecked(true);
    box.setChecked(true);
    EXPECT_EQ(counter.events, 1);
    EXPECT_EQ(counter.views, 1);
    box.userClick();
    EXPECT_FALSE(box.checked());
    EXPECT_EQ(counter.events, 2);
}

// Being disabled blocks the user's click before it changes the state, but has no effect on
// setChecked().
TEST(CheckBox, DisabledTakesNoClick) {
    CheckBox box(nullptr, "Box");
    Counter counter;
    box.OnClick = counter.event();
    box.setEnabled(false);
    box.userClick();
    EXPECT_FALSE(box.checked());
    EXPECT_EQ(counter.events, 0);
    // Code still sets it.
    box.setChecked(true);
    EXPECT_EQ(counter.events, 1);
}

// Choosing the item that is already chosen still raises OnChange when the user does it, so a
// handler must cope with being called without a change.
TEST(ComboBox, ChoosingFromCodeRaisesNothingButAUsersChoiceDoes) {
    ComboBox box(nullptr, "Box");
    Counter counter;
    box.OnChange = counter.event();
    box.setItems({"a", "b"});
    box.setItemIndex(1);
    EXPECT_EQ(box.text(), "b");
    EXPECT_EQ(counter.events, 0);
    box.userSelect(0);
    EXPECT_EQ(box.text(), "a");
    EXPECT_EQ(counter.events, 1);
    box.userSelect(0);
    EXPECT_EQ(counter.events, 2);
}

TEST(ComboBox, PositionOutsideTheItemsChoosesNone) {
    ComboBox box(nullptr, "Box");
    box.setItems({"a"});
    for (int index : {-5, 1, 12}) {
        // Item 0 is chosen first each time, so the -1 that follows comes from the call under test
        // and is not left from the round before.
        box.setItemIndex(0);
        box.setItemIndex(index);
        EXPECT_EQ(box.itemIndex(), -1) << index;
        EXPECT_EQ(box.text(), "");
    }
    box.setItemIndex(0);
    box.clear();
    EXPECT_EQ(box.itemIndex(), -1);
    EXPECT_TRUE(box.items().empty());
}

// From 1, setting 0 is raised to 1 and is no change. 9000 becomes 7000 and raises, 9001 also
// becomes 7000 and does not, and 5 raises. That leaves 7000 and 5.
TEST(SpinEdit, ValuesAreBroughtIntoRangeAndEveryChangeRaises) {
    SpinEdit spin(nullptr, "Games", 1, 7000, 1);
    std::vector<int> seen;
    spin.OnChange = [&] { seen.push_back(spin.value()); };
    spin.setValue(0);
    spin.setValue(9000);
    spin.setValue(9001);
    spin.setValue(5);
    EXPECT_EQ(seen, (std::vector<int>{7000, 5}));
}

TEST(SpinEdit, TypedTextEmptyOrNotANumberCountsAsTheMinimum) {
    struct Case {
        const char* text;
        int value;
    };
    // Blanks round a number are accepted, but one stray character makes the whole text count as no
    // number, so "12x" gives 1 and not 12. Numbers too long for an int go to the end of the range
    // that their sign points to.
    const Case cases[] = {{"", 1},
                          {"abc", 1},
                          {"12x", 1},
                          {" 25 ", 25},
                          {"+3", 3},
                          {"-4", 1},
                          {"0", 1},
                          {"7000", 7000},
                          {"7001", 7000},
                          {"99999999999999999999", 7000},
                          {"-99999999999999999999", 1}};
    for (const Case& c : cases) {
        // The start value of 100 is not among the expected ones, so a text that was ignored would
        // show.
        SpinEdit spin(nullptr, "Games", 1, 7000, 100);
        spin.userType(c.text);
        EXPECT_EQ(spin.value(), c.value) << '"' << c.text << '"';
    }
}

// Emptying the box takes the value from 5 to the minimum, 1, and raises. Typing "1" then changes
// nothing, "12" raises, and the step down gives 11.
TEST(SpinEdit, TypingOneThenTwoRaisesTwice) {
    SpinEdit spin(nullptr, "Games", 1, 7000, 5);
    std::vector<int> seen;
    spin.OnChange = [&] { seen.push_back(spin.value()); };
    spin.userType("");
    spin.userType("1");
    spin.userType("12");
    spin.userStep(-1);
    EXPECT_EQ(seen, (std::vector<int>{1, 12, 11}));
}

TEST(EditBox, LengthLimitBindsTypingOnly) {
    EditBox box(nullptr, "StatFileBox", 8);
    Counter counter;
    box.OnChange = counter.event();
    box.userType("abcdefghij");
    EXPECT_EQ(box.text(), "abcdefgh");
    box.setText("longer than eight");
    EXPECT_EQ(box.text(), "longer than eight");
    box.setText("longer than eight");
    // One event came from typing and one from the first setText(); setting the same text again
    // raised none.
    EXPECT_EQ(counter.events, 2);
    // A text set longer by code may be shortened by typing, not lengthened.
    box.userType("longer than eigh");
    EXPECT_EQ(box.text(), "longer than eigh");
    // The box holds 16 characters by now, and these 18 are cut back to 16 and not to the limit of
    // 8.
    box.userType("longer than eighty");
    EXPECT_EQ(box.text(), "longer than eigh");
    box.setText("");
    box.userType("abcdefghij");
    EXPECT_EQ(box.text(), "abcdefgh");
}

// The limit counts characters as the box shows them: whole UTF-8 characters, or
// bytes of text that is not UTF-8; it never leaves half a character behind.
TEST(EditBox, LengthLimitCountsWholeCharacters) {
    // The first text has 7 characters in 13 bytes and is kept whole, which a limit on bytes would
    // not allow. The euro sign and the emoji count as one character each, leaving room for six
    // letters. In "\xc0\xaf" the literal is split because a hexadecimal escape would otherwise
    // take in the letters a to f that follow.
    const std::pair<std::string, std::string> cases[] = {
        {"a\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", "a\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"},
        {"\u20ac\U0001F600abcdefgh", "\u20ac\U0001F600abcdef"},
        {"\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9", "\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9"},
        // Invalid UTF-8 (a stray lead byte, an overlong form) is 8-bit text throughout.
        {"abcdefg\xc3\xa9\xc3", "abcdefg\xc3"},
        {"\xc0\xaf"
         "abcdefgh",
         "\xc0\xaf"
         "abcdef"},
        {"", ""},
    };
    for (const auto& [typed, kept] : cases) {
        EditBox box(nullptr, "StatFileBox", 8);
        box.userType(typed);
        EXPECT_EQ(box.text(), kept) << typed;
    }
}

// Starting at 0, three clicks up give 1, 2, 2 and three down give 1, 0, 0: a click at the end of
// the range moves nothing but still raises. setPosition() brings 7 to 2 and -1 to 0 and raises
// nothing, so six events remain.
TEST(UpDown, ClicksStepWithinTheRangeAndAlwaysRaise) {
    UpDown upDown(nullptr, "Auto", 0, 2);
    std::vector<int> seen;
    upDown.OnClick = [&] { seen.push_back(upDown.position()); };
    for (int i = 0; i < 3; ++i)
        upDown.userClick(UpDownButton::Up);
    for (int i = 0; i < 3; ++i)
        upDown.userClick(UpDownButton::Down);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 1, 0, 0}));
    upDown.setPosition(7);
    EXPECT_EQ(upDown.position(), 2);
    upDown.setPosition(-1);
    EXPECT_EQ(upDown.position(), 0);
    EXPECT_EQ(seen.size(), 6u);
}

// A form that keeps what escapes a user's action, as the message loop does.
struct RecordingOwner : ComponentOwner {
    std::vector<std::string> errors;
    int components = 0;
    // Catching here is what keeps an exception thrown by a handler from leaving userClick().
    void dispatchUserEvent(const Event& action) override {
        try {
            action();
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
    void addComponent(Component&) override { ++components; }
};

// A user's click runs its handler through the owner's dispatchUserEvent(), which records the
// error. setChecked() raises OnClick without that detour, so the exception comes back to the
// calling code. The two components also register with the owner as they are constructed.
TEST(Component, AnErrorInAUserHandlerReachesTheOwnerAndCodeEventsPropagate) {
    RecordingOwner owner;
    MenuItem item(&owner, "Item", "Item");
    CheckBox box(&owner, "Box");
    EXPECT_EQ(owner.components, 2);
    item.OnClick = [] { throw std::runtime_error("Cannot open file x"); };
    box.OnClick = [] { throw std::runtime_error("raised by a rule"); };
    item.userClick();
    EXPECT_EQ(owner.errors, (std::vector<std::string>{"Cannot open file x"}));
    EXPECT_THROW(box.setChecked(true), std::runtime_error);
}

// Unlike a check box, a menu item leaves its mark alone when clicked; changing it is up to the
// handler. An item is a separator by virtue of its caption "-".
TEST(MenuItem, ClickDoesNotToggleTheCheckMark) {
    MenuItem item(nullptr, "ShowLoadingScreen1", "Show Loading Screen");
    int clicks = 0;
    item.OnClick = [&] { ++clicks; };
    item.userClick();
    EXPECT_FALSE(item.checked());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(MenuItem(nullptr, "N1", "-").isSeparator());
}

} // namespace
} // namespace velmora
