/*
 * Lays out the window of a TRunHistoryForm: a table of runs, a read-only line with a Copy button,
 * and a row of the form's buttons. The constructor does it all, binding widgets to the form's
 * controls; after that, resets of the table's model refit its columns. The Escape shortcut keeps a
 * reference to the form, so the form has to live as long as the window can take keys.
 */
#include "windows/run_history_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include "binders/control_binders.h"
#include "launch/run_history_form.h"
#include "windows/form_widgets.h"
#include "windows/window_size.h"

namespace velmora::gui {

RunHistoryWindow::RunHistoryWindow(TRunHistoryForm& form, QWidget* parent) : QWidget(parent) {
    bindCaption(this, form);
    // Qt::Window makes this a top-level window although it has a parent.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    auto* layout = new QVBoxLayout(this);

    auto* runs = new QTableView(this);
    runs->setObjectName("RunList");
    runs->setAccessibleName("Runs, newest first");
    bind(runs, form.RunList);
    runs->horizontalHeader()->setStretchLastSection(false);
    // Reads runs->model(), so it can run only after bind has given the table its model.
    auto fit = [runs] {
        runs->resizeColumnsToContents();
        // The command line takes the room the others leave.
        if (runs->model()->columnCount() > 1)
            runs->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    };
    connect(runs->model(), &QAbstractItemModel::modelReset, runs, fit);
    // The signal tells only of later resets; what the model holds already is fitted by this call.
    fit();
    layout->addWidget(runs, 1);

    auto* row = new QHBoxLayout;
    QLineEdit* line = lineEdit(this, form.CommandLineBox);
    row->addWidget(caption(this, "Command line:", line));
    line->setReadOnly(true);
    line->setFont(fixedPitchFont());
    row->addWidget(line, 1);
    auto* copy = new QPushButton("Copy", this);
    copy->setObjectName("CopyButton");
    copy->setAccessibleName("Copy the command line");
    copy->setAutoDefault(false);
    // Takes the text at the moment of the click, so it follows whichever command line is shown
    // then.
    connect(copy, &QPushButton::clicked, this, [line] { QApplication::clipboard()->setText(line->text()); });
    row->addWidget(copy);
    layout->addLayout(row);

    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    bar->addWidget(button(this, form.RunAgainButton));
    bar->addWidget(button(this, form.StatisticFilesButton));
    bar->addWidget(button(this, form.CloseButton));
    layout->addLayout(bar);
    resize(fitToScreen(this, scaledClientSize(form.clientWidth(), form.clientHeight()), parent));
    // Escape closes the window, as its close box does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [&form] { form.userClose(); });
}

} // namespace velmora::gui
