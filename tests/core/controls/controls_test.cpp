/*
 * Drives check boxes, drop-downs, edits, spin edits, up-downs and menu items both as code would
 * and as a person would, and checks which changes raise the control's event, which reach the view
 * and which values are kept. The first test runs one script over a table of kinds: a factory per
 * row builds the control and wraps its calls in closures, so the script need not know the type.
 * The tests after it pin down single controls at their limits. One near the end gives controls an
 * owner, to show where an exception from a handler ends up.
 */
#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/edit_box.h"
#include "controls/menu_item.h"
#include "controls/spin_edit.h"
#include "controls/up_down.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace velmora {
namespace {

// Counts the events a control raises.
struct Counter {
    int events = 0;
    Event event() {
        return [this] { ++events; };
    }
};

// One control of a kind, with the calls that change its value.
struct Driven {
    std::unique_ptr<Component> control;
    std::function<std::string()> value;
    std::function<void()> codeChange; // another value, from code
    std::function<void()> codeSame;   // the value it holds, from code
    std::function<void()> userChange; // another value, by a person
    std::function<void()> userSame;   // the value it holds, by a person (none for a check box)
};

// Builds a control without an owner (the null first argument) and hands it to the Driven. The
// reference is taken before the move and remains valid after it, since moving a unique_ptr leaves
// the object at its address; the closures rely on that.
template <class C, class... Args> C& made(Driven& driven, Args&&... args) {
    auto control = std::make_unique<C>(nullptr, std::forward<Args>(args)...);
    C& made = *control;
    driven.control = std::move(control);
    return made;
}

// The two flags hold what differs between kinds: whether a new value from code raises the event,
// and whether a person's repeat of the value held does. The other expectations of the script are
// shared by the kinds.
struct KindCase {
    const char* kind;
    bool codeChangeRaises;
    bool userRepeatRaises;
    std::function<Driven(Event)> make;
};

// Which changes raise a control's event: a change from code does for a check
// box, a spin edit and an edit, and not for a drop-down or an up-down; an
// unchanged value from code never does; a person's change always does; a
// disabled control takes no action of a person, yet code still sets it.
TEST(ValueControls, EachKindRaisesItsEventForTheChangesOfItsKind) {
    const KindCase cases[] = {
        {"check box", true, false,
         [](Event event) {
             Driven d;
             CheckBox& box = made<CheckBox>(d, "Box");
             box.OnClick = std::move(event);
             d.value = [&box] { return std::to_string(box.checked()); };
             d.codeChange = [&box] { box.setChecked(!box.checked()); };
             d.codeSame = [&box] { box.setChecked(box.checked()); };
             // A click turns the mark over, so a person has no way to repeat the value held;
             // userSame is left empty and the script skips it.
             d.userChange = [&box] { box.userClick(); };
             return d;
         }},
        {"spin edit", true, false,
         [](Event event) {
             Driven d;
             SpinEdit& spin = made<SpinEdit>(d, "Games", 1, 9, 5);
             spin.OnChange = std::move(event);
             d.value = [&spin] { return std::to_string(spin.value()); };
             d.codeChange = [&spin] { spin.setValue(spin.value() == 5 ? 6 : 5); };
             d.codeSame = [&spin] { spin.setValue(spin.value()); };
             d.userChange = [&spin] { spin.userType(spin.value() == 5 ? "6" : "5"); };
             d.userSame = [&spin] { spin.userType(std::to_string(spin.value())); };
             return d;
         }},
        {"edit box", true, false,
         [](Event event) {
             Driven d;
             EditBox& edit = made<EditBox>(d, "StatFileBox");
             edit.OnChange = std::move(event);
             d.value = [&edit] { return edit.text(); };
             d.codeChange = [&edit] { edit.setText(edit.text() + "a"); };
             d.codeSame = [&edit] { edit.setText(edit.text()); };
             d.userChange = [&edit] { edit.userType(edit.text() + "b"); };
             d.userSame = [&edit] { edit.userType(edit.text()); };
             return d;
         }},
        {"drop-down list", false, true,
         [](Event event) {
             Driven d;
             ComboBox& box = made<ComboBox>(d, "Box");
             // Filled before OnChange is attached, so loading the list cannot add to the count.
             box.setItems({"a", "b"});
             box.OnChange = std::move(event);
             d.value = [&box] { return std::to_string(box.itemIndex()); };
             d.codeChange = [&box] { box.setItemIndex(box.itemIndex() == 0 ? 1 : 0); };
             d.codeSame = [&box] { box.setItemIndex(box.itemIndex()); };
             d.userChange = [&box] { box.userSelect(box.itemIndex() == 0 ? 1 : 0); };
             d.userSame = [&box] { box.userSelect(box.itemIndex()); };
             return d;
         }},
        // With two positions, each is an end of the range.
        {"up-down", false, true,
         [](Event event) {
             Driven d;
             UpDown& upDown = made<UpDown>(d, "Auto", 0, 1);
             upDown.OnClick = std::move(event);
             d.value = [&upDown] { return std::to_string(upDown.position()); };
             d.codeChange = [&upDown] { upDown.setPosition(1 - upDown.position()); };
             d.codeSame = [&upDown] { upDown.setPosition(upDown.position()); };
             d.userChange = [&upDown] {
                 upDown.userClick(upDown.position() == 0 ? UpDownButton::Up : UpDownButton::Down);
             };
             d.userSame = [&upDown] {
                 // Pushes against the end the position is at: Down at 0 or Up at 1. The position
                 // stays, yet the click still counts as an event.
                 upDown.userClick(upDown.position() == 0 ? UpDownButton::Down : UpDownButton::Up);
             };
             return d;
         }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        int events = 0;
        int views = 0;
        Driven d = c.make([&events] { ++events; });
        d.control->viewObservers().subscribe([&views] { ++views; });

        d.codeSame();
        EXPECT_EQ(events, 0);
        EXPECT_EQ(views, 0);

        std::string before = d.value();
        d.codeChange();
        EXPECT_NE(d.value(), before);
        EXPECT_EQ(events, c.codeChangeRaises ? 1 : 0) << "a change from code";
        // The view is told of a change from code for each kind, also for the drop-down and the
        // up-down, whose event stays silent.
        EXPECT_EQ(views, 1);

        events = 0;
        before = d.value();
        d.userChange();
        EXPECT_NE(d.value(), before);
        EXPECT_EQ(events, 1) << "a person's change";

        if (d.userSame) {
            events = 0;
            views = 0;
            before = d.value();
            d.userSame();
            EXPECT_EQ(d.value(), before);
            EXPECT_EQ(events, c.userRepeatRaises ? 1 : 0) << "a person's repeat of the value held";
            EXPECT_EQ(views, 0);
        }

        d.control->setEnabled(false);
        events = 0;
        before = d.value();
        d.userChange();
        if (d.userSame) d.userSame();
        EXPECT_EQ(d.value(), before) << "disabled";
        EXPECT_EQ(events, 0) << "disabled";
        d.codeChange();
        EXPECT_NE(d.value(), before) << "disabled, from code";
        EXPECT_EQ(events, c.codeChangeRaises ? 1 : 0) << "disabled, from code";
    }
}

TEST(ComboBox, PositionOutsideTheItemsChoosesNone) {
    ComboBox box(nullptr, "Box");
    box.setItems({"a"});
    for (int index : {-5, 1, 12}) {
        // Choosing item 0 first makes sure that the -1 comes from the bad index and is not left
        // over from the round before. With one item, 1 is the first index past the end.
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

TEST(SpinEdit, ValuesAreBroughtIntoRangeAndEveryChangeRaises) {
    SpinEdit spin(nullptr, "Games", 1, 7000, 1);
    std::vector<int> seen;
    spin.OnChange = [&] { seen.push_back(spin.value()); };
    // 0 becomes 1, which is held already, so nothing is raised. 9000 becomes 7000 and raises; 9001
    // becomes 7000 again and is quiet; 5 raises. Hence two entries for four calls.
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
    // Each case starts from 100, so a result of 1 or 7000 comes from the typed text. 12x counts as
    // 1 and not 12, blanks around a number are passed over, and the 20-digit numbers, too large
    // for 64 bits, end at the limit on their side.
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
        SpinEdit spin(nullptr, "Games", 1, 7000, 100);
        spin.userType(c.text);
        EXPECT_EQ(spin.value(), c.value) << '"' << c.text << '"';
    }
}

TEST(SpinEdit, TypingOneThenTwoRaisesTwice) {
    SpinEdit spin(nullptr, "Games", 1, 7000, 5);
    std::vector<int> seen;
    spin.OnChange = [&] { seen.push_back(spin.value()); };
    // The empty text takes 5 to the minimum 1 and raises; typing 1 then changes nothing; 12
    // raises, and one step down raises with 11.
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
    // Ten characters are cut to eight, with one event. The 17 characters from code are kept whole
    // and raise the second; setting them again raises none, so the count is 2.
    box.userType("abcdefghij");
    EXPECT_EQ(box.text(), "abcdefgh");
    box.setText("longer than eight");
    EXPECT_EQ(box.text(), "longer than eight");
    box.setText("longer than eight");
    EXPECT_EQ(counter.events, 2);
    // A text set longer by code may be shortened by typing, not lengthened.
    box.userType("longer than eigh");
    EXPECT_EQ(box.text(), "longer than eigh");
    box.userType("longer than eighty");
    EXPECT_EQ(box.text(), "longer than eigh");
    box.setText("");
    box.userType("abcdefghij");
    EXPECT_EQ(box.text(), "abcdefgh");
}

// The limit counts characters as the box shows them: whole UTF-8 characters, or
// bytes of text that is not UTF-8; it never leaves half a character behind.
TEST(EditBox, LengthLimitCountsWholeCharacters) {
    // The first text is 7 characters in 13 bytes and passes whole; nine two-byte characters are
    // cut to eight, which is 16 bytes; the euro sign and the emoji count as one each. The overlong
    // literal is split in two because a hex escape would otherwise take in the letters a to f
    // after it.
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

TEST(UpDown, ClicksStepWithinTheRangeAndAlwaysRaise) {
    UpDown upDown(nullptr, "Auto", 0, 2);
    std::vector<int> seen;
    upDown.OnClick = [&] { seen.push_back(upDown.position()); };
    // From 0 the clicks up give 1, 2 and 2 again; the clicks down give 1, 0 and 0 again. The
    // clicks at an end still raise.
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
    void dispatchUserEvent(const Event& action) override {
        try {
            action();
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
    void addComponent(Component&) override { ++components; }
};

TEST(Component, AnErrorInAUserHandlerReachesTheOwnerAndCodeEventsPropagate) {
    RecordingOwner owner;
    MenuItem item(&owner, "Item", "Item");
    CheckBox box(&owner, "Box");
    // Both controls report themselves to the owner while being constructed.
    EXPECT_EQ(owner.components, 2);
    item.OnClick = [] { throw std::runtime_error("Cannot open file x"); };
    box.OnClick = [] { throw std::runtime_error("raised by a rule"); };
    // A person's click runs the handler through the owner's dispatchUserEvent, so the exception
    // ends in errors. setChecked runs it without that catch, so the exception reaches the calling
    // code.
    item.userClick();
    EXPECT_EQ(owner.errors, (std::vector<std::string>{"Cannot open file x"}));
    EXPECT_THROW(box.setChecked(true), std::runtime_error);
}

TEST(MenuItem, ClickDoesNotToggleTheCheckMark) {
    MenuItem item(nullptr, "ShowLoadingScreen1", "Show Loading Screen");
    int clicks = 0;
    item.OnClick = [&] { ++clicks; };
    item.userClick();
    // A click raises OnClick and leaves the mark alone, so a handler that wants it changed has to
    // set it.
    EXPECT_FALSE(item.checked());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(MenuItem(nullptr, "N1", "-").isSeparator());
}

} // namespace
} // namespace velmora
