/*
 * Lays out the window of a TStatisticFilesForm: a heading, a splitter with the table of files over
 * the chosen file's description and text, a find row and a row of buttons. The widgets are bound
 * to the form's controls, and the window does no searching of its own: Enter, F3 and the button
 * all end in a click on the form's FindNextButton. The shortcuts and the Enter handler hold a
 * reference to the form, so it must outlive them.
 */
#include "windows/statistic_files_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "binders/control_binders.h"
#include "launch/statistic_files_form.h"
#include "windows/form_widgets.h"
#include "windows/window_size.h"

namespace velmora::gui {

StatisticFilesWindow::StatisticFilesWindow(TStatisticFilesForm& form, QWidget* parent) : QWidget(parent) {
    bindCaption(this, form);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    auto* layout = new QVBoxLayout(this);
    // The texts name folders and files: a name with nowhere to break it asks for
    // more than any screen's width, and gives way at the window's edge instead.
    const auto wrapWithin = [](QLabel* text) {
        text->setWordWrap(true);
        text->setSizePolicy(QSizePolicy::Ignored, text->sizePolicy().verticalPolicy());
    };
    QLabel* what = label(this, form.ListLabel);
    wrapWithin(what);
    layout->addWidget(what);

    auto* split = new QSplitter(Qt::Vertical, this);
    auto* files = new QTableView(split);
    files->setObjectName("FileList");
    files->setAccessibleName("Statistics files");
    bind(files, form.FileList);
    files->horizontalHeader()->setStretchLastSection(true);
    // Widths follow the contents, so they are worked out anew after a model reset, and once by
    // hand for what is there at the start.
    auto fit = [files] { files->resizeColumnsToContents(); };
    connect(files->model(), &QAbstractItemModel::modelReset, files, fit);
    fit();
    // Room for the ten files the options can name, as the screen allows.
    files->setMinimumHeight(files->horizontalHeader()->sizeHint().height() + 2 * files->frameWidth() +
                            4 * files->verticalHeader()->defaultSectionSize());
    split->addWidget(files);

    auto* below = new QWidget(split);
    auto* lower = new QVBoxLayout(below);
    // Without this the layout's default margins would set the text in from the edges of the table
    // above.
    lower->setContentsMargins(0, 0, 0, 0);
    QLabel* info = label(below, form.FileInfoLabel);
    wrapWithin(info);
    info->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lower->addWidget(info);
    auto* text = new QPlainTextEdit(below);
    text->setObjectName("FileText");
    text->setAccessibleName("Text of the chosen file");
    text->setFont(fixedPitchFont());
    bind(text, form.FileText);
    lower->addWidget(text, 1);
    split->addWidget(below);
    // When the window grows, the text takes two parts of the new height for each one the table
    // takes.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);
    // With a header of 25 pixels, a frame of 1 and rows of 30, ten rows need 25 + 2 + 300 = 327,
    // and the text is given 654. The splitter treats these as proportions when its real height
    // differs, so a small window still splits one to two.
    const int tenRows = files->horizontalHeader()->sizeHint().height() + 2 * files->frameWidth() +
                        10 * files->verticalHeader()->defaultSectionSize();
    split->setSizes({tenRows, 2 * tenRows});
    layout->addWidget(split, 1);

    auto* findRow = new QHBoxLayout;
    QLabel* findCaption = caption(this, "&Find:");
    findCaption->setTextFormat(Qt::AutoText);
    findRow->addWidget(findCaption);
    QLineEdit* find = lineEdit(this, form.FindBox);
    // The ampersand in the caption marks a mnemonic that moves the focus to the buddy; the box has
    // to exist before it can be named here.
    findCaption->setBuddy(find);
    findRow->addWidget(find, 1);
    findRow->addWidget(button(this, form.FindNextButton));
    findRow->addWidget(label(this, form.FindStatusLabel), 1);
    layout->addLayout(findRow);
    // Enter in the box and F3 anywhere go on to the next match.
    connect(find, &QLineEdit::returnPressed, this, [&form] { form.FindNextButton.userClick(); });
    new QShortcut(QKeySequence::FindNext, this, [&form] { form.FindNextButton.userClick(); });
    // Selecting the old search text lets the next typing replace it.
    new QShortcut(QKeySequence::Find, this, [find] {
        find->setFocus();
        find->selectAll();
    });

    auto* bar = new QHBoxLayout;
    bar->addWidget(button(this, form.OpenInViewerButton));
    bar->addWidget(button(this, form.OpenInEditorButton));
    bar->addStretch(1);
    bar->addWidget(button(this, form.CloseButton));
    layout->addLayout(bar);
    resize(fitToScreen(this, scaledClientSize(form.clientWidth(), form.clientHeight()), parent));
    // Escape closes the window, as its close box does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [&form] { form.userClose(); });
}

} // namespace velmora::gui
