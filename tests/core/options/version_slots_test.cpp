/*
 * Checks how the ten version slots stored under ZMPVersions fill the options form and how a choice
 * among them reaches the program's state. Each test starts from settings text, drives the form's
 * buttons and edits, then compares the controls, the stored keys and VersionIndex. A pick is
 * stored in the settings at once, while VersionIndex changes only on Done. Editing the slots goes
 * through a panel that Add opens, and that Set or Cancel closes.
 */
#include "options_fixture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::OptionsFixture;

class VersionSlots : public OptionsFixture {};

TEST_F(VersionSlots, ShowingTheMainWindowListsTheDescribedSlotsInOrder) {
    startWith("[ZMPVersions]\r\nSlot1File=zmp46\r\nSlot1Description=4.6\r\nSlot2File=only-a-file\r\n"
              "Slot3Description=no file\r\nSlot10File=zmp10\r\nSlot10Description=ten\r\n");
    // A slot is listed by its description alone: slot 2 has only a file and is left out, slot 3
    // has no file and still appears. Item positions therefore differ from slot numbers, so slot 10
    // is item 2 here.
    EXPECT_EQ(f().VersionBox.items(), (std::vector<std::string>{"4.6", "no file", "ten"}));
    EXPECT_EQ(f().VersionBox.itemIndex(), -1);
    EXPECT_EQ(f().VersionSlot[0].text(), "zmp46");
    EXPECT_EQ(f().VersionSlot[1].text(), "only-a-file");
    EXPECT_EQ(f().VersionSlotDescription[1].text(), "");
    EXPECT_EQ(f().VersionSlot[9].text(), "zmp10");
    EXPECT_EQ(f().VersionSlotDescription[9].text(), "ten");
}

TEST_F(VersionSlots, WithoutTheSectionTheListIsEmptyAndDoneGivesMinusOne) {
    startWith();
    EXPECT_TRUE(f().VersionBox.items().empty());
    EXPECT_EQ(state().VersionIndex, 0);
    openOptions([](TOptionsForm& f) { f.DoneButton.userClick(); });
    // Done copies the box's selection, and an empty list has none, so the 0 held since the start
    // becomes -1.
    EXPECT_EQ(state().VersionIndex, -1);
}

TEST_F(VersionSlots, PickingWritesLastUsedAtOnceAndDoneTakesIt) {
    startWith("[ZMPVersions]\r\nSlot1File=zmp46\r\nSlot1Description=4.6\r\nSlot2File=zmp47\r\n"
              "Slot2Description=4.7\r\n");
    openOptions([&](TOptionsForm& f) {
        // Opening the form selects item 0, in step with VersionIndex, where showing the main
        // window alone leaves -1.
        EXPECT_EQ(f.VersionBox.itemIndex(), 0);
        f.VersionBox.userSelect(1);
        EXPECT_EQ(readSetting("ZMPVersions", "Last Used"), "1");
        EXPECT_EQ(state().VersionIndex, 0);
        f.DoneButton.userClick();
    });
    EXPECT_EQ(state().VersionIndex, 1);
}

TEST_F(VersionSlots, APickThenCancelChangesLastUsedButNotTheVersionIndex) {
    startWith("[ZMPVersions]\r\nSlot1Description=a\r\nSlot2Description=b\r\n");
    openOptions([](TOptionsForm& f) {
        f.VersionBox.userSelect(1);
        f.CancelButton.userClick();
    });
    EXPECT_EQ(readSetting("ZMPVersions", "Last Used"), "1");
    // The pick has already stored 1, so after Cancel the settings and the index in memory
    // disagree.
    EXPECT_EQ(state().VersionIndex, 0);
    // A save before the next start writes the index back.
    home().SaveOptions();
    EXPECT_EQ(readSetting("ZMPVersions", "Last Used"), "0");
}

TEST_F(VersionSlots, AddShowsThePanelAndReloadsOverUnsetTyping) {
    startWith("[ZMPVersions]\r\nSlot1File=zmp46\r\nSlot1Description=4.6\r\n");
    f().VersionBox.setItemIndex(0);
    f().VersionSlot[0].userType("typed");
    f().AddVersionButton.userClick();
    EXPECT_TRUE(f().EditVersionsPanel.visible());
    // Add fills the edits from the stored keys again, which drops typing that Set never saved, and
    // relisting clears the selection.
    EXPECT_EQ(f().VersionSlot[0].text(), "zmp46");
    EXPECT_EQ(f().VersionBox.itemIndex(), -1);
}

TEST_F(VersionSlots, SetWritesAllTwentyKeysInOrderHidesThePanelAndRelists) {
    startWith();
    f().AddVersionButton.userClick();
    f().VersionSlot[0].userType("zmp46");
    f().VersionSlotDescription[0].userType("4.6");
    f().VersionSlot[2].userType("zmp47");
    f().VersionSlotDescription[2].userType("4.7");
    f().SetVersionsButton.userClick();
    EXPECT_FALSE(f().EditVersionsPanel.visible());
    EXPECT_EQ(f().VersionBox.items(), (std::vector<std::string>{"4.6", "4.7"}));
    EXPECT_EQ(f().VersionBox.itemIndex(), -1);
    std::string expected = settingsWith() + "[ZMPVersions]\r\n";
    const char* files[] = {"zmp46", "", "zmp47", "", "", "", "", "", "", ""};
    const char* descriptions[] = {"4.6", "", "4.7", "", "", "", "", "", "", ""};
    // All ten File keys come before the first Description key, and unused slots are written as
    // empty values.
    for (int n = 0; n < 10; ++n)
        expected += "Slot" + std::to_string(n + 1) + "File=" + files[n] + "\r\n";
    for (int n = 0; n < 10; ++n)
        expected += "Slot" + std::to_string(n + 1) + "Description=" + descriptions[n] + "\r\n";
    EXPECT_EQ(settingsText(), expected);
}

TEST_F(VersionSlots, SetWithEveryEditEmptyWritesTwentyEmptyKeys) {
    startWith("[ZMPVersions]\r\nSlot4File=x\r\nSlot4Description=y\r\n");
    f().AddVersionButton.userClick();
    for (EditBox& e : f().VersionSlot)
        e.setText("");
    for (EditBox& e : f().VersionSlotDescription)
        e.setText("");
    f().SetVersionsButton.userClick();
    EXPECT_TRUE(f().VersionBox.items().empty());
    for (int n = 1; n <= 10; ++n) {
        // The default "missing" tells a key stored empty from one that is absent.
        EXPECT_EQ(readSetting("ZMPVersions", "Slot" + std::to_string(n) + "File", "missing"), "");
        EXPECT_EQ(readSetting("ZMPVersions", "Slot" + std::to_string(n) + "Description", "missing"), "");
    }
}

TEST_F(VersionSlots, CancelHidesThePanelWritesNothingAndKeepsTheTyping) {
    startWith();
    const std::string before = settingsText();
    f().AddVersionButton.userClick();
    f().VersionSlotDescription[4].userType("draft");
    f().CancelSetVersionsButton.userClick();
    EXPECT_FALSE(f().EditVersionsPanel.visible());
    // Cancel only hides the panel; the typing stays in the edit until something reloads it, as Add
    // does.
    EXPECT_EQ(f().VersionSlotDescription[4].text(), "draft");
    EXPECT_EQ(settingsText(), before);
}

TEST_F(VersionSlots, ThePanelKeepsItsStateAcrossOpenings) {
    startWith();
    f().AddVersionButton.userClick();
    openOptions();
    EXPECT_TRUE(f().EditVersionsPanel.visible());
}

TEST_F(VersionSlots, AddThenCancelThenDoneWithoutAPickGivesMinusOne) {
    startWith("[ZMPVersions]\r\nSlot1Description=a\r\n");
    openOptions([](TOptionsForm& f) {
        EXPECT_EQ(f.VersionBox.itemIndex(), 0);
        f.AddVersionButton.userClick();
        f.CancelSetVersionsButton.userClick();
        f.DoneButton.userClick();
    });
    // Add cleared the selection of item 0 and Cancel does not bring it back, so Done stores -1.
    EXPECT_EQ(state().VersionIndex, -1);
}

} // namespace
} // namespace velmora
