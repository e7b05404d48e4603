/*
 * Checks the picture viewer, the about box and the help window, all opened from the home form's
 * menu. The fake platform answers the picture dialog from a queue and the loader from a map, while
 * the windows object records which forms were shown modally or beside the main window. A callback
 * in whileModal runs while its form is up, so it can look at the form or click on it before the
 * menu click returns. The forms keep their state from one click to the next, and several tests
 * rely on that.
 */
#include <gtest/gtest.h>

#include "support/core_fixture.h"

namespace velmora {
namespace {

using testing::FakePlatform;

class Viewers : public testing::CoreFixture {
protected:
    Viewers() {
        writeSettings("[Location]\r\nDAT Directory=/dat\r\n");
        start();
    }
    // Looked up on each call, so the reference belongs to the program that is running now.
    TBallparksForm& ballparks() { return *program->BallparksForm; }
    TAboutForm& about() { return *program->AboutForm; }
};

TEST_F(Viewers, ThePictureDialogOffersTheFormatsTheLoaderReads) {
    // The form leaves the patterns empty, and the fake fills in its own list in the request it
    // records. The patterns checked below therefore come from the fake platform.
    EXPECT_TRUE(THomeForm::OpenPictureDialog1().patterns.empty()) << "the platform names the formats";
    // No answer is queued, so the dialog counts as cancelled and only the request is left to
    // check.
    homeForm().BallparkPictures1.userClick();
    ASSERT_EQ(platform.pictureDialogs.size(), 1u);
    const FileDialogRequest& request = platform.pictureDialogs[0];
    EXPECT_EQ(request.title, "View a ballpark picture");
    EXPECT_EQ(request.defaultExtension, "jpg");
    EXPECT_EQ(request.initialFolder, "");
    EXPECT_EQ(request.patterns, (std::vector<std::string>{"*.jpg", "*.jpeg", "*.bmp", "*.png", "*.gif"}));
}

TEST_F(Viewers, EachPictureSetsTheCaptionAndTheClientSizeBeforeItIsShown) {
    // The size before any picture is loaded, so the sizes seen later must come from the pictures.
    EXPECT_EQ(ballparks().clientWidth(), 569);
    EXPECT_EQ(ballparks().clientHeight(), 451);
    platform.pictures = {{"/parks/fenway.jpg", {PictureSize{300, 200}, ""}},
                         {"/parks/old parks/Wrigley Field.PNG", {PictureSize{640, 480}, ""}}};
    platform.pictureAnswers = {"/parks/fenway.jpg", "/parks/old parks/Wrigley Field.PNG"};
    std::vector<std::string> seen;
    // Notes the form's state while it is up. Reading it after the click would not show whether the
    // caption and size were set before the form appeared.
    windows.whileModal["BallparksForm"] = [&seen](TForm& form) {
        const auto& viewer = static_cast<TBallparksForm&>(form);
        seen.push_back(form.caption() + " " + std::to_string(form.clientWidth()) + "x" +
                       std::to_string(form.clientHeight()) + " " + viewer.Image1.picturePath());
    };
    homeForm().BallparkPictures1.userClick();
    homeForm().BallparkPictures1.userClick();
    // The caption keeps the file name with its extension as spelled and drops the folder:
    // "/parks/old parks/Wrigley Field.PNG" becomes "Viewing Wrigley Field.PNG".
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Viewing fenway.jpg 300x200 /parks/fenway.jpg",
                        "Viewing Wrigley Field.PNG 640x480 /parks/old parks/Wrigley Field.PNG"}));
    EXPECT_EQ(ballparks().Image1.pictureSize(), (PictureSize{640, 480}));
    EXPECT_EQ(windows.modal, (std::vector<std::string>{"BallparksForm", "BallparksForm"}));
}

TEST_F(Viewers, ACancelledPictureDialogChangesNothing) {
    platform.pictures = {{"/parks/fenway.jpg", {PictureSize{300, 200}, ""}}};
    // The first click picks a picture and the second, with nullopt, cancels. The checks below must
    // still find the first picture's state, with one load and one modal showing.
    platform.pictureAnswers = {"/parks/fenway.jpg", std::nullopt};
    homeForm().BallparkPictures1.userClick();
    homeForm().BallparkPictures1.userClick();
    EXPECT_EQ(ballparks().caption(), "Viewing fenway.jpg");
    EXPECT_EQ(ballparks().clientWidth(), 300);
    EXPECT_EQ(platform.pictureLoads, (std::vector<std::string>{"/parks/fenway.jpg"}));
    EXPECT_EQ(windows.modal.size(), 1u);
}

TEST_F(Viewers, APictureThatDoesNotLoadGoesToTheErrorBoxAndTheViewerStaysHidden) {
    struct Case {
        std::string error;
        std::string shown;
    };
    // The loader's text gets a full stop added. An empty text is replaced by one that names the
    // file.
    const Case cases[] = {
        {"Premature end of JPEG file", "Premature end of JPEG file."},
        {"", "Cannot open file /parks/empty.jpg."},
    };
    // A good picture is shown first, so that there is a caption, size and path for the failures to
    // leave alone.
    platform.pictures = {{"/parks/fenway.jpg", {PictureSize{300, 200}, ""}}};
    platform.pictureAnswers = {"/parks/fenway.jpg"};
    homeForm().BallparkPictures1.userClick();
    for (const Case& c : cases) {
        platform.messages.clear();
        // Without a size the fake's loadPicture fails and passes on the case's error text.
        platform.pictures["/parks/empty.jpg"] = {std::nullopt, c.error};
        platform.pictureAnswers = {"/parks/empty.jpg"};
        homeForm().BallparkPictures1.userClick();
        EXPECT_EQ(platform.errorTexts(), (std::vector<std::string>{c.shown}));
        EXPECT_EQ(platform.messages.at(0).title, "Velmora");
        // The one entry is from the good picture, so a failed load has not shown the viewer again.
        EXPECT_EQ(windows.modal, (std::vector<std::string>{"BallparksForm"}));
        EXPECT_FALSE(ballparks().visible());
        EXPECT_EQ(ballparks().Image1.picturePath(), "/parks/fenway.jpg");
        EXPECT_EQ(ballparks().clientWidth(), 300);
        EXPECT_EQ(ballparks().clientHeight(), 200);
    }
}

TEST_F(Viewers, TheAboutBoxShowsModallyAtItsSize) {
    EXPECT_EQ(about().clientWidth(), 345);
    EXPECT_EQ(about().clientHeight(), 150);
    homeForm().About1.userClick();
    EXPECT_EQ(windows.modal, (std::vector<std::string>{"AboutForm"}));
}

TEST_F(Viewers, AClickAnywhereOnTheAboutBoxClosesIt) {
    // Each entry clicks one control directly, so a label or icon that does not close the box fails
    // under its own name.
    const std::vector<std::pair<const char*, std::function<void(TAboutForm&)>>> clicks{
        {"background", [](TAboutForm& f) { f.userClick(); }},
        {"icon", [](TAboutForm& f) { f.Image1.userClick(); }},
        {"Label1", [](TAboutForm& f) { f.Label1.userClick(); }},
        {"Label2", [](TAboutForm& f) { f.Label2.userClick(); }},
        {"Label3", [](TAboutForm& f) { f.Label3.userClick(); }},
        {"Label4", [](TAboutForm& f) { f.Label4.userClick(); }},
        {"Label5", [](TAboutForm& f) { f.Label5.userClick(); }},
        {"close box", [](TAboutForm& f) { f.userClose(); }},
    };
    for (const auto& entry : clicks) {
        const auto& [where, click] = entry;
        // Starts as false, so a case also fails when the box never comes up and the callback does
        // not run.
        bool closed = false;
        windows.whileModal["AboutForm"] = [&](TForm& form) {
            // Goes through entry because a C++17 lambda cannot capture the names of a structured
            // binding.
            entry.second(static_cast<TAboutForm&>(form));
            // Read right after the click, while the modal call is still running, so the closing is
            // due to the click and not to the end of that call.
            closed = !form.visible();
        };
        homeForm().About1.userClick();
        EXPECT_TRUE(closed) << where;
    }
}

TEST_F(Viewers, ContentsShowsTheGuideBesideTheMainWindow) {
    homeForm().Contents1.userClick();
    const THelpForm& help = *program->HelpForm;
    EXPECT_EQ(help.caption(), "Velmora Help");
    EXPECT_TRUE(help.visible());
    EXPECT_EQ(windows.shown.back(), "HelpForm");
    // The guide must not block the main window, so it may appear among the shown windows but not
    // among the modal ones.
    EXPECT_TRUE(windows.modal.empty());
    EXPECT_TRUE(platform.messages.empty());
}

// The guide is written by hand; this keeps it in step with the menu it explains.
TEST_F(Viewers, TheGuideNamesEveryMenuItemAndWhereTheSettingsAreKept) {
    const std::string_view html = program->HelpForm->contentsHtml();
    // Turns a menu caption into the text expected in the HTML. A single "&" marks the access key
    // and is dropped, while "&&" stands for a real ampersand: "&Open" gives "Open" and "A && B"
    // gives "A &amp; B". The extra step of i skips the second "&" of a pair, which would otherwise
    // be read as a mark of its own.
    auto shown = [](std::string caption) {
        std::string text;
        for (size_t i = 0; i < caption.size(); ++i) {
            if (caption[i] != '&') {
                text += caption[i];
            } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
                text += "&amp;";
                ++i;
            }
        }
        return text;
    };
    for (const MenuEntry& menu : homeForm().MainMenu1()) {
        // A menu's title has to be in bold, while for its items the plain text anywhere in the
        // guide is enough.
        EXPECT_NE(html.find("<b>" + shown(menu.menu->caption()) + "</b>"), std::string::npos)
            << menu.menu->name();
        for (const MenuItem* item : menu.items) {
            // A separator has no caption to look for.
            if (item->isSeparator()) continue;
            EXPECT_NE(html.find(shown(item->caption())), std::string::npos) << item->name();
            if (!item->shortcut().empty()) {
                // A shortcut counts as named only in brackets. Items without one are not checked
                // for it.
                EXPECT_NE(html.find("(" + item->shortcut() + ")"), std::string::npos) << item->name();
            }
        }
    }
    for (const char* words : {"velmora.ini", "Home Directory", "<b>Text Editor</b>", "[Location]"})
        EXPECT_NE(html.find(words), std::string::npos) << words;
    // A bare "&" would be taken as the start of an entity by the rich text view.
    for (size_t at = html.find('&'); at != std::string_view::npos; at = html.find('&', at + 1))
        EXPECT_NE(html.substr(at, 8).find(';'), std::string_view::npos) << html.substr(at, 12);
}

} // namespace
} // namespace velmora
