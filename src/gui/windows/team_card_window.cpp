#include "windows/team_card_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "binders/control_binders.h"
#include "teams/team_card_form.h"
#include "windows/form_widgets.h"

namespace velmora::gui {

namespace {

QTableView* table(QWidget* parent, TableView& control) {
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromStdString(control.name()));
    bind(view, control);
    // Each new reading of the file fits its columns anew.
    auto fit = [view] { view->resizeColumnsToContents(); };
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, view, fit);
    fit();
    return view;
}

} // namespace

TeamCardWindow::TeamCardWindow(TTeamCardForm& form, QWidget* parent) : QWidget(parent) {
    bindCaption(this, form);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    auto* layout = new QVBoxLayout(this);

    auto* title = new QHBoxLayout;
    const std::pair<const char*, Label*> fields[] = {{"File:", &form.FileNameLabel},
                                                     {"Year:", &form.YearLabel},
                                                     {"Lg:", &form.LgLabel},
                                                     {"Div:", &form.DivLabel},
                                                     {"ID:", &form.IDLabel}};
    for (const auto& [text, control] : fields) {
        title->addWidget(caption(this, text));
        QLabel* value = label(this, *control);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        title->addWidget(value);
        title->addSpacing(12);
    }
    title->addStretch(1);
    layout->addLayout(title);

    QLabel* stop = label(this, form.StopLabel);
    stop->setStyleSheet("color: #b00000; font-weight: bold;");
    stop->setWordWrap(true);
    layout->addWidget(stop);

    for (const auto& [text, control] : {std::pair<const char*, TableView*>{"Lineup", &form.LineupTable},
                                        {"Pitchers", &form.PitchersTable},
                                        {"Bench", &form.BenchTable}}) {
        layout->addWidget(caption(this, text));
        layout->addWidget(table(this, *control), 1);
    }

    QListWidget* problems = listWidget(this, form.ProblemsList);
    problems->setMaximumHeight(fontMetrics().height() * 5);
    layout->addWidget(problems);

    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    bar->addWidget(button(this, form.CloseButton));
    layout->addLayout(bar);

    // The form's size, within the screen it opens on.
    QSize size(form.clientWidth(), form.clientHeight());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
}

} // namespace velmora::gui
