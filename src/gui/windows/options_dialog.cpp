/*
 * Builds a fixed-size dialog of six option pages over the controls of a form. The constructor
 * calls one method for each page, stacks the results, and puts the command line preview and a row
 * of buttons under the stack, where they stay visible whichever page is up. A page method makes
 * widgets bound to the form's controls, arranges them in a layout and hands that to page(), which
 * adds the header and the scrolling. Many widgets start without a parent and get one when their
 * layout joins a page. Accessible names are given along the way, since many captions repeat
 * between visitor and home.
 */
#include "windows/options_dialog.h"

#include "binders/control_binders.h"
#include "binders/readable_colours.h"
#include "binders/up_down_widget.h"
#include "options/options_form.h"
#include "text.h"
#include "windows/accessible.h"
#include "windows/form_widgets.h"
#include "windows/window_size.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <QVBoxLayout>

namespace velmora::gui {

namespace {

// A page: its header panel on top, then its content, which scrolls when the
// screen leaves the dialog less room than it needs.
QWidget* page(QWidget* parent, Panel& header, QLayout* content, bool stretches = false) {
    // The outer widget holds two things, the header and the scroll area. Only body goes into the
    // scroll area, so the header stays in place while the content moves under it.
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(headerPanel(widget, header));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(8, 6, 8, 6);
    // Adding the layout to a column that already belongs to body makes body the parent of the
    // widgets in it that were created with none. With stretches set the content takes all the
    // spare height; otherwise it keeps its own and the stretch below takes the rest, which holds
    // the controls at the top.
    column->addLayout(content, stretches ? 1 : 0);
    if (!stretches) column->addStretch(1);
    layout->addWidget(scrolling(body, widget), 1);
    return widget;
}

// A control with the check box that enables it right beside it; one that does
// not stretch keeps its own width. The check box is named for what it switches on.
QWidget* beside(QWidget* control, QCheckBox* use, bool stretches) {
    // The control's name is read once, here, so it has to be set before this call: a control named
    // "Delay" gives "Use Delay", one with no name yet gives only "Use ". Callers therefore make
    // the caption that names the control first.
    named(use, "Use " + control->accessibleName());
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(control, stretches ? 1 : 0);
    row->addWidget(use);
    // Without this stretch the row would share its spare width out between the control and the
    // check box and pull them apart.
    if (!stretches) row->addStretch(1);
    return box;
}

// A letter label with its up-down beside it, named by its row and its side.
QWidget* automation(QWidget* parent, Label& letter, UpDown& control, const QString& name) {
    // The label and the arrows are both children of this box, so a grid can place the pair in a
    // single cell.
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    QLabel* shown = label(box, letter);
    // A fixed width keeps the arrows from shifting when the letter changes to a wider or narrower
    // one.
    shown->setFixedWidth(14);
    shown->setAlignment(Qt::AlignCenter);
    QFont font = shown->font();
    font.setBold(true);
    shown->setFont(font);
    layout->addWidget(shown);
    // named() returns the widget it was given with its type kept, so the call can wrap a factory
    // and still yield an UpDownWidget.
    UpDownWidget* arrows = named(upDown(box, control), name);
    arrows->setShownBy(shown);
    layout->addWidget(arrows);
    layout->addStretch(1);
    return box;
}

// A check box with its caption on the left, as "Auto Lineup" has it.
QCheckBox* captionLeft(QCheckBox* box) {
    // A right-to-left direction puts the indicator to the right of its text. It also mirrors the
    // widget's own alignment in a layout cell, which the schedule page has to allow for.
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

// Changes the look only: underline, hand cursor and link colour. The label stays the same object,
// and what a click does is not set up here.
QLabel* link(QLabel* l) {
    QFont font = l->font();
    font.setUnderline(true);
    l->setFont(font);
    l->setCursor(Qt::PointingHandCursor);
    QPalette palette = l->palette();
    // The link colour is adjusted against the window colour behind the label. It goes into
    // WindowText because that is the role a label draws its text with, and setting it without a
    // group covers the active, inactive and disabled states alike.
    palette.setColor(QPalette::WindowText,
                     readableOn(palette.color(QPalette::Link), palette.color(QPalette::Window)));
    l->setPalette(palette);
    return l;
}

// Used for column heads over fixed-pitch entries. Head and entries have to share one font, or
// their characters would not line up.
QLabel* fixedCaption(QWidget* parent, const QString& text) {
    QLabel* l = caption(parent, text);
    l->setFont(fixedPitchFont());
    return l;
}

} // namespace

// The pages are built before the preview and the buttons, and the size is fixed last.
OptionsDialog::OptionsDialog(TOptionsForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    bindCaption(this, form);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(0);

    auto* pages = new QStackedWidget(this);
    pages->setObjectName("PageControl1");
    pages->addWidget(optionTypesPage());
    pages->addWidget(teamOptionsPage());
    pages->addWidget(scheduleOptionsPage());
    pages->addWidget(miscOptionsPage());
    pages->addWidget(statisticFileOptionsPage());
    pages->addWidget(programOptionsPage());
    // Names follow the position in the stack, TabSheet1 to TabSheet6, so moving a page in the list
    // above also renames it.
    for (int i = 0; i < pages->count(); ++i)
        pages->widget(i)->setObjectName(QString("TabSheet%1").arg(i + 1));
    // Bound only after the six pages are in, so the stack is complete when the binding first sees
    // it.
    bind(pages, form.PageControl1);
    // The stack alone has a stretch factor, so spare height goes to the pages, while the preview
    // and the buttons keep the height they ask for.
    layout->addWidget(pages, 1);
    layout->addWidget(commandPreview());

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 0, 8, 0);
    for (Button* b :
         {&form.PreviousButton, &form.NextButton, &form.DoneButton, &form.CancelButton, &form.ClearButton}) {
        // button() turns auto-default off, so a focused Cancel or Clear does not take Enter away
        // from the default button set below.
        QPushButton* widget = button(this, *b);
        // Enter means Done, as in any dialog.
        if (b == &form.DoneButton) widget->setDefault(true);
        bar->addWidget(widget);
    }
    layout->addLayout(bar);
    // A fixed size: the form's in our font, as far as the screen holds it; the
    // pages scroll inside, the buttons stay in sight.
    setFixedSize(fitToScreen(this, scaledClientSize(form.clientWidth(), form.clientHeight()), parent));
}

// The command line "Run ZMP" would run now, with a button that copies it, and
// under it what it sends that no one chose.
QWidget* OptionsDialog::commandPreview() {
    auto* bar = new QWidget(this);
    auto* lines = new QVBoxLayout(bar);
    lines->setContentsMargins(8, 4, 8, 4);
    lines->setSpacing(2);
    auto* row = new QHBoxLayout;
    // The row joins the column before the warning label does, which puts the command line on top
    // although the warning is created first.
    lines->addLayout(row);
    QLabel* warning = label(bar, form_.CommandWarningLabel);
    // A long warning wraps within the dialog's fixed width instead of asking for a wider one.
    warning->setWordWrap(true);
    lines->addWidget(warning);
    auto* preview = new QLineEdit(bar);
    // The box is created before its caption because the caption needs it to name, yet the caption
    // is added to the row first and so stands on its left.
    row->addWidget(caption(bar, "ZMP command line:", preview));
    preview->setObjectName(QString::fromStdString(form_.CommandPreviewBox.name()));
    preview->setFont(fixedPitchFont());
    bind(preview, form_.CommandPreviewBox);
    row->addWidget(preview, 1);
    auto* copy = new QPushButton("Copy", bar);
    copy->setObjectName("CopyCommandButton");
    named(copy, "Copy the ZMP command line");
    // This button does not come from button(), so it has to give up auto-default by itself to
    // leave Enter to Done.
    copy->setAutoDefault(false);
    row->addWidget(copy);
    // The text is read at the click, so the clipboard gets what the box shows then, not what it
    // showed when the dialog was built. The pointer is captured by value; box and button share one
    // parent, so neither is left without the other while the dialog lives.
    connect(copy, &QPushButton::clicked, this,
            [preview] { QApplication::clipboard()->setText(preview->text()); });
    return bar;
}

QWidget* OptionsDialog::optionTypesPage() {
    TOptionsForm& f = form_;
    auto* grid = new QGridLayout;
    // No parent is given here or for most widgets on the pages; they belong to nobody until page()
    // adds the grid to a widget's layout.
    QComboBox* type = comboBox(nullptr, f.OptionTypeBox);
    grid->addWidget(caption(nullptr, "Option Type:", type), 0, 0);
    // Spans columns 1 and 2, as this row has no button, while the version row below needs column 2
    // for one.
    grid->addWidget(type, 0, 1, 1, 2);
    QComboBox* version = comboBox(nullptr, f.VersionBox);
    grid->addWidget(caption(nullptr, "ZMP Version:", version), 1, 0);
    grid->addWidget(version, 1, 1);
    grid->addWidget(button(nullptr, f.AddVersionButton), 1, 2);

    // The slot editor is a single frame, so one binding to its panel control covers the whole
    // group of boxes and buttons.
    auto* panel = new QFrame;
    panel->setObjectName("EditVersionsPanel");
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* slotGrid = new QGridLayout(panel);
    slotGrid->addWidget(caption(panel, "ZMP File Name"), 0, 1);
    slotGrid->addWidget(caption(panel, "File Description"), 0, 2);
    // Row 0 has the column heads, so slot n goes to row n + 1: index 0 is "Version Slot 1" in row
    // 1 and index 9 is "Version Slot 10" in row 10. The buttons follow in row 11. Another slot
    // would need a larger array in the form and a later row for the buttons.
    for (int n = 0; n < 10; ++n) {
        const QString slot = QString("Version Slot %1").arg(n + 1);
        slotGrid->addWidget(caption(panel, slot + ":"), n + 1, 0);
        // The heads stand over the columns and name no box, so each box carries its slot and its
        // column in its own name, as "Version Slot 3 ZMP File Name".
        slotGrid->addWidget(
            named(lineEdit(panel, f.VersionSlot[static_cast<size_t>(n)]), slot + " ZMP File Name"), n + 1, 1);
        slotGrid->addWidget(named(lineEdit(panel, f.VersionSlotDescription[static_cast<size_t>(n)]),
                                  slot + " File Description"),
                            n + 1, 2);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(button(panel, f.SetVersionsButton));
    buttons->addWidget(button(panel, f.CancelSetVersionsButton));
    slotGrid->addLayout(buttons, 11, 0, 1, 3);
    // The cast makes bind() treat the frame as a plain QWidget when its overload is chosen.
    bind(static_cast<QWidget*>(panel), f.EditVersionsPanel);
    grid->addWidget(panel, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return page(this, f.HeaderPanel1, grid);
}

QWidget* OptionsDialog::teamOptionsPage() {
    TOptionsForm& f = form_;
    auto* column = new QVBoxLayout;
    column->setSpacing(4);

    auto* teams = new QGridLayout;
    teams->setVerticalSpacing(3);
    // Each check box says which of the three it switches on, and each team
    // box which side it is; "Visitor" alone would leave that out.
    teams->addWidget(named(checkBox(nullptr, f.UseVisitorCheck), "Use Visiting Team"), 0, 0);
    QComboBox* visitor = named(comboBox(nullptr, f.VisitingTeamBox), "Visiting Team");
    teams->addWidget(caption(nullptr, "Visitor"), 0, 1);
    teams->addWidget(visitor, 0, 2);
    teams->addWidget(named(button(nullptr, f.EditVisitorButton), "Edit Visiting Team"), 0, 3);
    teams->addWidget(named(checkBox(nullptr, f.UseGamesCheck), "Use Games"), 1, 0);
    QSpinBox* games = spinBox(nullptr, f.GamesBox);
    // This caption names the spin box by itself, unlike "Visitor" and "Home", whose boxes get a
    // fuller name directly.
    teams->addWidget(caption(nullptr, "Games", games), 1, 1);
    teams->addWidget(games, 1, 2, Qt::AlignLeft);
    teams->addWidget(named(checkBox(nullptr, f.UseHomeCheck), "Use Home Team"), 2, 0);
    QComboBox* home = named(comboBox(nullptr, f.HomeTeamBox), "Home Team");
    teams->addWidget(caption(nullptr, "Home"), 2, 1);
    teams->addWidget(home, 2, 2);
    teams->addWidget(named(button(nullptr, f.EditHomeButton), "Edit Home Team"), 2, 3);
    teams->addWidget(button(nullptr, f.RefreshListsButton), 3, 2, Qt::AlignLeft);
    teams->setColumnStretch(2, 1);
    column->addLayout(teams);

    // Four columns: the caption of the row, the visitor's control, the home team's control, and an
    // extra option that belongs to neither side.
    auto* manage = new QGridLayout;
    manage->setVerticalSpacing(2);
    manage->addWidget(caption(nullptr, "Visitor"), 0, 1);
    manage->addWidget(caption(nullptr, "Home"), 0, 2);
    manage->addWidget(caption(nullptr, "Rotation"), 1, 0);
    // Puts a spin box and its check box in one cell and names both from the side: "Visitor" gives
    // "Visitor Rotation" and "Use Visitor Rotation". The stretch keeps the two together at the
    // left.
    auto rotation = [](SpinEdit& box, CheckBox& check, const QString& side) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(named(spinBox(w, box), side + " Rotation"));
        l->addWidget(named(checkBox(w, check), "Use " + side + " Rotation"));
        l->addStretch(1);
        return w;
    };
    // Made row by row, left to right: Tab goes through them in that order.
    manage->addWidget(rotation(f.VisitingRotationBox, f.UseVisitingRotationCheck, "Visitor"), 1, 1);
    manage->addWidget(rotation(f.HomeRotationBox, f.UseHomeRotationCheck, "Home"), 1, 2);
    manage->addWidget(checkBox(nullptr, f.UseDHCheck), 1, 3);
    manage->addWidget(caption(nullptr, "Auto Manage"), 2, 0);
    manage->addWidget(
        automation(nullptr, f.VisitingAutoManageLabel, f.UseVisitingAutoManage, "Visitor Auto Manage"), 2, 1);
    manage->addWidget(automation(nullptr, f.HomeAutoManageLabel, f.UseHomeAutoManage, "Home Auto Manage"), 2,
                      2);
    manage->addWidget(checkBox(nullptr, f.UseConcealStrategyCheck), 2, 3);
    manage->addWidget(caption(nullptr, "Auto Lineup"), 3, 0);
    manage->addWidget(
        automation(nullptr, f.VisitingAutoLineupLabel, f.UseVisitingAutoLineup, "Visitor Auto Lineup"), 3, 1);
    manage->addWidget(automation(nullptr, f.HomeAutoLineupLabel, f.UseHomeAutoLineup, "Home Auto Lineup"), 3,
                      2);
    // Both pairs stand beside their caption, visitor first.
    auto* adjust = new QHBoxLayout;
    adjust->addWidget(caption(nullptr, "Adjust Batting Order"));
    adjust->addSpacing(4);
    adjust->addWidget(automation(nullptr, f.VisitingAdjustBattingOrderLabel, f.UseVisitingAdjustBattingOrder,
                                 "Visitor Adjust Batting Order"));
    adjust->addWidget(automation(nullptr, f.HomeAdjustBattingOrderLabel, f.UseHomeAdjustBattingOrder,
                                 "Home Adjust Batting Order"));
    adjust->addStretch();
    // These pairs share the row of "Auto Lineup" and sit in the fourth column, so they need no row
    // of their own.
    manage->addLayout(adjust, 3, 3);
    manage->addWidget(caption(nullptr, "Spot Starters"), 4, 0);
    manage->addWidget(
        automation(nullptr, f.VisitingSpotStartersLabel, f.UseVisitingSpotStarters, "Visitor Spot Starters"),
        4, 1);
    manage->addWidget(
        automation(nullptr, f.HomeSpotStartersLabel, f.UseHomeSpotStarters, "Home Spot Starters"), 4, 2);
    column->addLayout(manage);

    // Builds one pitcher's block and appends it to the page's column, so the order of the calls is
    // the order on screen. The font and the contents length are set before the combo box is
    // measured for its heads, because both change its size hint.
    auto pitchers = [&](const QString& title, ComboBox& box, Label& clear) {
        auto* grid = new QGridLayout;
        grid->setVerticalSpacing(1);
        QComboBox* combo = comboBox(nullptr, box);
        grid->addWidget(caption(nullptr, title, combo), 0, 0);
        combo->setFont(fixedPitchFont());
        // Room for a whole entry, WHIP included.
        combo->setMinimumContentsLength(static_cast<int>(TOptionsForm::pitcherEntryLength()));
        // The column heads stand over the entries' own characters, from where the
        // box starts its text.
        QLabel* heads = fixedCaption(nullptr, toQt(TOptionsForm::pitcherHeads()));
        // Asks the style where the box would start its text, without the box being shown or laid
        // out. The option describes a left-hand rectangle of 300 pixels at the box's own height,
        // and only the left edge of the answer is used.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = QRect(0, 0, 300, combo->sizeHint().height());
        const int textLeft =
            combo->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                .left();
        // The heads are indented to match: a text field starting at 4 gives a left margin of 5.
        heads->setContentsMargins(textLeft + 1, 0, 0, 0);
        grid->addWidget(heads, 1, 0);
        grid->addWidget(combo, 2, 0);
        // The name carries the pitcher's title, "Clear Visiting Pitcher" or "Clear Home Pitcher",
        // so the two links can be told apart when heard.
        grid->addWidget(named(link(label(nullptr, clear)), "Clear " + title), 2, 1);
        grid->setColumnStretch(0, 1);
        column->addLayout(grid);
    };
    pitchers("Visiting Pitcher", f.VisitingPitcherBox, f.VisitingPitcherClearLabel);
    pitchers("Home Pitcher", f.HomePitcherBox, f.HomePitcherClearLabel);

    // The lists share what room the page has, six batters at the least.
    auto batters = [&](ListBox& list, const QString& name) {
        QLabel* heads = fixedCaption(nullptr, toQt(f.battersHeads(list)));
        heads->setContentsMargins(1, 0, 0, 0);
        column->addWidget(heads);
        QListWidget* widget = named(listWidget(nullptr, list), name);
        // listWidget() has already set the fixed-pitch font, so the metrics are those of the drawn
        // lines. With a line spacing of 13 and a frame of 1 the minimum is 78 + 2 + 4 = 84 pixels.
        widget->setMinimumHeight(6 * widget->fontMetrics().lineSpacing() + 2 * widget->frameWidth() + 4);
        // Both lists get the same stretch factor and so share the spare height evenly.
        column->addWidget(widget, 1);
    };
    batters(f.VisitingBattersList, "Visiting Batters");
    batters(f.HomeBattersList, "Home Batters");
    // The last argument makes the content stretch. Without it the spare height would go to the
    // empty space under the column and the lists would not grow.
    return page(this, f.HeaderPanel2, column, true);
}

QWidget* OptionsDialog::scheduleOptionsPage() {
    TOptionsForm& f = form_;
    auto* grid = new QGridLayout;
    QComboBox* schedule = comboBox(nullptr, f.ScheduleFileBox);
    grid->addWidget(caption(nullptr, "Schedule File", schedule), 0, 0);
    grid->addWidget(schedule, 0, 1);
    grid->addWidget(named(checkBox(nullptr, f.UseScheduleFileCheck), "Use Schedule File"), 0, 2);
    QComboBox* series = comboBox(nullptr, f.SeriesFileBox);
    grid->addWidget(caption(nullptr, "Series File", series), 1, 0);
    grid->addWidget(series, 1, 1);
    grid->addWidget(named(checkBox(nullptr, f.UseSeriesFileCheck), "Use Series File"), 1, 2);
    QSpinBox* rotation = spinBox(nullptr, f.PitcherRotationBox);
    // The caption comes before beside() on the next line, which builds the check box's name from
    // the name the spin box has by then.
    grid->addWidget(caption(nullptr, "Pitching Rotation", rotation), 2, 0);
    grid->addWidget(beside(rotation, checkBox(nullptr, f.UsePitcherRotationCheck), false), 2, 1, 1, 2);
    // A layout mirrors AlignLeft for a widget whose direction is right to left, as captionLeft()
    // makes this one. AlignAbsolute turns that off; without it the check box would go to the right
    // edge of its cell.
    grid->addWidget(captionLeft(checkBox(nullptr, f.UseAutoLineupCheck)), 3, 0,
                    Qt::AlignLeft | Qt::AlignAbsolute);
    grid->addWidget(captionLeft(checkBox(nullptr, f.UseSpotStartersCheck)), 4, 0,
                    Qt::AlignLeft | Qt::AlignAbsolute);
    auto* dh = new QHBoxLayout;
    dh->addWidget(caption(nullptr, "DH"));
    // Read alone, "Home" says nothing: each says it is a DH choice.
    dh->addWidget(named(checkBox(nullptr, f.UseHomeDHCheck), "DH Home"));
    dh->addWidget(named(checkBox(nullptr, f.UseAwayDHCheck), "DH Always"));
    dh->addWidget(named(checkBox(nullptr, f.UseNeverDHCheck), "DH Never"));
    dh->addStretch(1);
    // Spans the three columns, so the DH choices do not widen the caption column.
    grid->addLayout(dh, 5, 0, 1, 3);
    grid->addWidget(checkBox(nullptr, f.UsePauseAfterEachGameCheck), 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return page(this, f.HeaderPanel3, grid);
}

QWidget* OptionsDialog::miscOptionsPage() {
    TOptionsForm& f = form_;
    auto* grid = new QGridLayout;
    grid->addWidget(checkBox(nullptr, f.UseSoundEffectsCheck), 0, 0, 1, 3);
    grid->addWidget(checkBox(nullptr, f.UseFocusingCheck), 1, 0, 1, 3);
    QSpinBox* delay = spinBox(nullptr, f.DelayBox);
    // As with the pitching rotation, the caption has to name the spin box before beside() reads
    // that name.
    grid->addWidget(caption(nullptr, "Delay", delay), 2, 0);
    grid->addWidget(beside(delay, checkBox(nullptr, f.UseDelayCheck), false), 2, 1, 1, 2);
    QLineEdit* normalization = lineEdit(nullptr, f.NormalizationBox);
    grid->addWidget(caption(nullptr, "Normalization", normalization), 3, 0);
    grid->addWidget(normalization, 3, 1);
    grid->addWidget(named(checkBox(nullptr, f.UseNormalizationCheck), "Use Normalization"), 3, 2);
    grid->setColumnStretch(1, 1);
    return page(this, f.HeaderPanel4, grid);
}

QWidget* OptionsDialog::statisticFileOptionsPage() {
    TOptionsForm& f = form_;
    auto* grid = new QGridLayout;
    grid->addWidget(caption(nullptr, "Statistical Files"), 0, 0);
    grid->addWidget(button(nullptr, f.ViewStatisticFilesButton), 0, 1, Qt::AlignLeft);
    // The path box, its browse button and its check box share one row layout, so the button can
    // follow the box directly without a grid column of its own.
    auto* path = new QHBoxLayout;
    QLineEdit* pathBox = lineEdit(nullptr, f.StatFilePathBox);
    grid->addWidget(caption(nullptr, "Statistic File Path", pathBox), 1, 0);
    path->addWidget(pathBox, 1);
    QPushButton* browse = named(button(nullptr, f.GetStatFilePathButton), "Choose the Statistic File Path");
    // Sized by the drawn width of three dots plus 24 pixels: dots 9 pixels wide give a button of
    // 33, much narrower than a push button would ask for.
    browse->setFixedWidth(browse->fontMetrics().horizontalAdvance("...") + 24);
    path->addWidget(browse);
    path->addWidget(named(checkBox(nullptr, f.UseStatFilePathCheck), "Use Statistic File Path"));
    // Spans columns 1 to 3, the width that the name, use and clear columns take up further down.
    grid->addLayout(path, 1, 1, 1, 3);
    grid->addWidget(button(nullptr, f.CreateNewStatFileDirectoryButton), 2, 1, Qt::AlignLeft);

    grid->addWidget(caption(nullptr, "Statistic File"), 3, 0);
    grid->addWidget(caption(nullptr, "Name (8 char max)"), 3, 1);
    grid->addWidget(caption(nullptr, "Use"), 3, 2);
    grid->addWidget(caption(nullptr, "Clear Files"), 3, 3);
    // Holds references, so each row works on the form's own controls and nothing is copied. The
    // references are only used while the loop below runs.
    struct Row {
        const char* title;
        EditBox& name;
        CheckBox& use;
        CheckBox& clear;
    };
    const Row rows[] = {{"Statistics File", f.StatFileBox, f.UseStatFileCheck, f.ClearStatFileCheck},
                        {"Box Score File", f.BoxScoreBox, f.UseBoxScoreCheck, f.ClearBoxScoreCheck},
                        {"Score Card File", f.ScoreCardBox, f.UseScoreCardCheck, f.ClearScoreCardCheck},
                        {"Star Box File", f.StarBoxBox, f.UseStarBoxCheck, f.ClearStarBoxCheck}};
    // Rows 0 to 3 are taken, the last by the column heads. The four files fill rows 4 to 7 and
    // leave r at 8 for the command file, which moves down by itself if a file is added to the
    // table.
    int r = 4;
    for (const Row& row : rows) {
        const QString title = row.title;
        QLineEdit* name = named(lineEdit(nullptr, row.name), title + " Name");
        grid->addWidget(caption(nullptr, title), r, 0);
        grid->addWidget(name, r, 1);
        // The heads "Use" and "Clear Files" are seen but name no box, so each check box says its
        // file itself: "Use Box Score File" and "Clear Box Score Files".
        grid->addWidget(named(checkBox(nullptr, row.use), "Use " + title), r, 2, Qt::AlignHCenter);
        grid->addWidget(named(checkBox(nullptr, row.clear), "Clear " + title + "s"), r, 3, Qt::AlignHCenter);
        ++r;
    }
    grid->addWidget(named(lineEdit(nullptr, f.CommandFileBox), "Command File Name"), r, 1);
    // The command file has no clear box, so its check box spans both the use and the clear column.
    grid->addWidget(checkBox(nullptr, f.UseCommandFileCheck), r, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    return page(this, f.HeaderPanel5, grid);
}

QWidget* OptionsDialog::programOptionsPage() {
    TOptionsForm& f = form_;
    auto* column = new QVBoxLayout;
    column->addWidget(checkBox(nullptr, f.ClearAllOptionsCheck));
    column->addWidget(checkBox(nullptr, f.SaveOptionsCheck));
    auto* detailed = new QHBoxLayout;
    QCheckBox* showDetailed = checkBox(nullptr, f.ShowDetailedErrorsCheck);
    detailed->addWidget(showDetailed);
    // The words for this check box come from a separate label with its own control, so the label
    // is also made to name the box.
    detailed->addWidget(nameBy(label(nullptr, f.ShowDetailedErrorsLabel), showDetailed));
    detailed->addStretch(1);
    column->addLayout(detailed);
    // Aligned left so that the button keeps its own width; without an alignment the column would
    // let it take the full width of the page.
    column->addWidget(button(nullptr, f.ChangeDATFileDirButton), 0, Qt::AlignLeft);
    return page(this, f.HeaderPanel6, column);
}

} // namespace velmora::gui
