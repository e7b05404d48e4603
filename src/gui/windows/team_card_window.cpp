#include "windows/team_card_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "binders/control_binders.h"
#include "teams/team_card_form.h"
#include "windows/form_widgets.h"
#include "windows/window_size.h"

namespace velmora::gui {

namespace {

QTableView* table(QWidget* parent, TableView& control) {
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromStdString(control.name()));
    bind(view, control);
    // Each new reading of the file fits its columns anew, and its height to all
    // its rows: the window scrolls, not each table.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto fit = [view] {
        view->resizeColumnsToContents();
        const int rows = view->model()->rowCount();
        const int height = view->horizontalHeader()->sizeHint().height() +
                           rows * view->verticalHeader()->defaultSectionSize() + 2 * view->frameWidth() +
                           view->horizontalScrollBar()->sizeHint().height();
        view->setFixedHeight(height);
    };
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, view, fit);
    fit();
    return view;
}

} // namespace

TeamCardWindow::TeamCardWindow(TTeamCardForm& form, QWidget* parent) : QWidget(parent) {
    bindCaption(this, form);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);

    auto* title = new QHBoxLayout;
    const std::pair<const char*, Label*> fields[] = {{"File:", &form.FileNameLabel},
                                                     {"Year:", &form.YearLabel},
                                                     {"Lg:", &form.LgLabel},
                                                     {"Div:", &form.DivLabel},
                                                     {"ID:", &form.IDLabel}};
    for (const auto& [text, control] : fields) {
        title->addWidget(caption(content, text));
        QLabel* value = label(content, *control);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        title->addWidget(value);
        title->addSpacing(12);
    }
    title->addStretch(1);
    layout->addLayout(title);

    QLabel* stop = label(content, form.StopLabel);
    stop->setStyleSheet("color: #b00000; font-weight: bold;");
    stop->setWordWrap(true);
    layout->addWidget(stop);

    for (const auto& [text, control] : {std::pair<const char*, TableView*>{"Lineup", &form.LineupTable},
                                        {"Pitchers", &form.PitchersTable},
                                        {"Bench", &form.BenchTable}}) {
        layout->addWidget(caption(content, text));
        layout->addWidget(table(content, *control));
    }

    QListWidget* problems = listWidget(content, form.ProblemsList);
    problems->setMaximumHeight(fontMetrics().height() * 5);
    layout->addWidget(problems);
    layout->addStretch(1);
    outer->addWidget(scrolling(content, this), 1);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(9, 0, 9, 9);
    bar->addStretch(1);
    bar->addWidget(button(this, form.CloseButton));
    outer->addLayout(bar);

    // The form's size in our font, as far as the screen holds it; the tables scroll.
    resize(fitToScreen(this, scaledClientSize(form.clientWidth(), form.clientHeight()), parent));
}

} // namespace velmora::gui
