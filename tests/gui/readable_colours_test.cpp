#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <gtest/gtest.h>

#include "binders/readable_colours.h"
#include "gui_fixture.h"
#include "windows/main_window.h"

namespace velmora {
namespace {

TEST(ContrastRatio, MeasuresAsTheWebDoes) {
    EXPECT_NEAR(gui::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(gui::contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // The grey that just reads on white.
    EXPECT_NEAR(gui::contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    // A colour readable already stays as it is; one too close is moved, on a
    // light and on a dark background alike.
    EXPECT_EQ(gui::readableOn(Qt::black, Qt::white), QColor(Qt::black));
    for (const QColor& background : {QColor(Qt::white), QColor(0x20, 0x20, 0x20), QColor(0x80, 0x80, 0x80)})
        EXPECT_GE(gui::contrastRatio(gui::readableOn(background.lighter(110), background), background), 4.5)
            << background.name().toStdString();
}

// What the person reads against what it stands on, under the style's own
// light palette and under a dark one.
class ReadableColours : public testing::GuiFixture<>, public ::testing::WithParamInterface<const char*> {
protected:
    ReadableColours() : before_(QApplication::palette()) {
        QApplication::setPalette(std::string(GetParam()) == "dark"
                                     ? gui::darkPalette()
                                     : QApplication::style()->standardPalette());
        // A file whose reading stops, so that its card shows a note.
        testing::writeFile(home / "broken.dat",
                           testing::readFile(VELMORA_SOURCE_DIR "/tests/data/broken-teams/letter.dat"));
        start(locationOnly());
        program->HomeForm->Show();
    }
    ~ReadableColours() override { QApplication::setPalette(before_); }

    static void expectReadable(const QColor& text, const QColor& background, const std::string& what) {
        EXPECT_GE(gui::contrastRatio(text, background), gui::ReadableContrast)
            << what << ": " << text.name().toStdString() << " on " << background.name().toStdString();
    }

private:
    QPalette before_;
};

TEST_P(ReadableColours, TextStandsOutFromWhatItIsDrawnOn) {
    QWidget* options = windows.windowOf(*program->OptionsForm);
    for (int page = 1; page <= 6; ++page) {
        auto* header = options->findChild<QLabel*>(QString("HeaderPanel%1").arg(page));
        ASSERT_NE(header, nullptr) << page;
        EXPECT_TRUE(header->autoFillBackground());
        const QColor background = header->palette().color(header->backgroundRole());
        expectReadable(header->palette().color(header->foregroundRole()), background, "page header");
        // Light on a light desktop, dark on a dark one: it follows the palette.
        const QColor window = options->palette().color(QPalette::Window);
        EXPECT_EQ(gui::contrastRatio(background, Qt::white) < gui::contrastRatio(background, Qt::black),
                  gui::contrastRatio(window, Qt::white) < gui::contrastRatio(window, Qt::black))
            << "page header " << background.name().toStdString();
    }

    program->HomeForm->TeamList.userDoubleClick(0);
    TTeamCardForm* card = program->TeamCardForms.find(home / "broken.dat");
    ASSERT_NE(card, nullptr);
    QWidget* cardWindow = windows.windowOf(*card);
    auto* note = cardWindow->findChild<QLabel*>("StopLabel");
    ASSERT_TRUE(note && note->isVisible());
    expectReadable(note->palette().color(note->foregroundRole()),
                   cardWindow->palette().color(cardWindow->backgroundRole()), "the card's note");

    auto* main = dynamic_cast<gui::MainWindow*>(windows.windowOf(*program->HomeForm));
    ASSERT_NE(main, nullptr);
    QStatusBar* bar = main->statusBar();
    for (QLabel* shown : bar->findChildren<QLabel*>())
        expectReadable(shown->palette().color(shown->foregroundRole()),
                       bar->palette().color(bar->backgroundRole()),
                       "status bar " + shown->objectName().toStdString());

    // The selected row, with the focus in the list and elsewhere.
    const QPalette list = main->teamList()->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        expectReadable(list.color(group, QPalette::HighlightedText), list.color(group, QPalette::Highlight),
                       group == QPalette::Active ? "selected row" : "selected row without the focus");
    EXPECT_NE(list.color(QPalette::Active, QPalette::Highlight),
              list.color(QPalette::Inactive, QPalette::Highlight));
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, ReadableColours, ::testing::Values("light", "dark"));

} // namespace
} // namespace velmora
