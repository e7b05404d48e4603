#include "windows/team_card_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include "binders/control_binders.h"
#include "binders/readable_colours.h"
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

// Each further card opens this far down and to the right of the one before.
constexpr int CascadeStep = 28;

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
    QPalette notes = stop->palette();
    notes.setColor(QPalette::WindowText, warningColour(notes));
    stop->setPalette(notes);
    QFont boldNotes = stop->font();
    boldNotes.setBold(true);
    stop->setFont(boldNotes);
    stop->setWordWrap(true);
    layout->addWidget(stop);

    for (const auto& [text, control] : {std::pair<const char*, TableView*>{"Lineup", &form.LineupTable},
                                        {"Pitchers", &form.PitchersTable},
                                        {"Bench", &form.BenchTable}}) {
        QTableView* view = table(content, *control);
        layout->addWidget(caption(content, text, view));
        layout->addWidget(view);
    }

    QListWidget* problems = listWidget(content, form.ProblemsList);
    problems->setAccessibleName("Problems of the file");
    problems->setMaximumHeight(fontMetrics().height() * 5);
    layout->addWidget(problems);
    layout->addStretch(1);
    outer->addWidget(scrolling(content, this), 1);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(9, 0, 9, 9);
    bar->addStretch(1);
    bar->addWidget(button(this, form.CloseButton));
    outer->addLayout(bar);

    // Escape closes the card, as its close box does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [&form] { form.userClose(); });

    // As wide as its widest table and as tall as its content, as far as the
    // screen holds it; the content scrolls. Each reading of the file fits it
    // anew while it is closed, never under the user's hands.
    for (TableView* control : {&form.LineupTable, &form.PitchersTable, &form.BenchTable}) {
        auto* view = content->findChild<QTableView*>(QString::fromStdString(control->name()));
        tables_.push_back(view);
        QObject::connect(view->model(), &QAbstractItemModel::modelReset, this, [this] {
            if (!isVisible()) fitToTables();
        });
    }
    content_ = content;
    bar_ = bar;
    fitToTables();
}

void TeamCardWindow::fitToTables() {
    int width = 0;
    for (const QTableView* view : tables_)
        width = std::max(width, view->horizontalHeader()->length() + 2 * view->frameWidth());
    const QMargins margins = content_->layout()->contentsMargins();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize wanted(
        std::max(width + margins.left() + margins.right() + scrollBar, bar_->sizeHint().width()),
        content_->sizeHint().height() + bar_->sizeHint().height());
    resize(fitToScreen(this, wanted, parentWidget()));
}

void TeamCardWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Over the main window, as placed; with other cards open, a step down and
    // to the right of the latest of them, so that none hides another, and all
    // stay on the screen.
    const TeamCardWindow* latest = nullptr;
    // (The class has no meta-object of its own: findChildren would take any widget.)
    if (parentWidget())
        for (const QObject* child : parentWidget()->children())
            if (const auto* other = dynamic_cast<const TeamCardWindow*>(child);
                other && other != this && other->isVisible() &&
                (!latest || other->x() + other->y() > latest->x() + latest->y()))
                latest = other;
    if (!latest) return;
    const QRect room = availableRoom(parentWidget());
    const QMargins frame = frameMarginsOf(this);
    // The window's position is that of its frame.
    QRect outer(latest->pos() + QPoint(CascadeStep, CascadeStep), size().grownBy(frame));
    outer.moveLeft(std::max(room.left(), std::min(outer.left(), room.right() + 1 - outer.width())));
    outer.moveTop(std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - outer.height())));
    move(outer.topLeft());
}

} // namespace velmora::gui
