#include "windows/main_window.h"

#include <algorithm>
#include <tuple>

#include <QAction>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QHeaderView>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QtMath>
#include <QVBoxLayout>

#include "app/home_form.h"
#include "binders/binding.h"
#include "binders/control_binders.h"
#include "binders/team_list_binder.h"
#include "teams/team_list_view.h"
#include "text.h"
#include "windows/accessible.h"
#include "windows/report_list_view.h"
#include "windows/status_texts.h"
#include "windows/window_memory.h"
#include "windows/window_size.h"

namespace velmora::gui {

namespace {

// A value that can be longer than its place, a team file name say: it asks its
// row for no width, so that the captions beside it show whole, and a text too
// long for what it gets ends in an ellipsis.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent, Qt::TextElideMode mode = Qt::ElideRight)
        : QLabel(parent), mode_(mode) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect place = contentsRect();
        style()->drawItemText(&painter, place, QStyle::visualAlignment(layoutDirection(), alignment()),
                              palette(), isEnabled(), fontMetrics().elidedText(text(), mode_, place.width()),
                              foregroundRole());
    }

private:
    Qt::TextElideMode mode_;
};

// A folder: its middle gives way when it is too long, and its hint shows it whole.
class FolderLabel : public ElidedLabel {
public:
    explicit FolderLabel(QWidget* parent) : ElidedLabel(parent, Qt::ElideMiddle) {}
};

// A team label holds a team file name of 12 characters (digits and small
// letters, as "85cedarh.dat") whole, with a character to spare.
void fitTeamName(QLabel* label) {
    const QString sample = "abcdefghijklmnopqrstuvwxyz0123456789";
    const double perCharacter = label->fontMetrics().horizontalAdvance(sample) / double(sample.size());
    label->setMinimumWidth(qCeil(13 * perCharacter));
}

// Each column as wide as drawn for the form's font, and never narrower than
// its caption with the sort arrow beside it.
void fitColumns(QTableView* list) {
    QHeaderView* header = list->horizontalHeader();
    const int arrow = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) +
                      3 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (size_t i = 0; i < TeamListColumnCount; ++i) {
        const TeamListColumn& column = TeamListColumns[i];
        const int caption = header->fontMetrics().horizontalAdvance(toQt(column.caption)) + arrow;
        header->resizeSection(static_cast<int>(i),
                              std::max(scaledClientSize(column.width, 0).width(), caption));
    }
}

template <class L = QLabel>
L* label(QWidget* parent, Label& control, bool underline = false, bool bold = false) {
    auto* widget = new L(parent);
    widget->setObjectName(QString::fromStdString(control.name()));
    QFont font = widget->font();
    font.setUnderline(underline);
    font.setBold(bold);
    widget->setFont(font);
    bind(widget, control);
    return widget;
}

QFrame* bevel(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A caption above its value, as the row under the folders shows them.
QVBoxLayout* pair(QWidget* top, QWidget* bottom) {
    auto* box = new QVBoxLayout;
    box->setSpacing(2);
    box->addWidget(top);
    box->addWidget(bottom);
    return box;
}

// Menus whose greyed items the arrow keys reach too, as the pointer does, so
// that a person without a mouse hears and reads why an item is greyed.
class GreyedItemsReachable : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Qt tells only an enabled item's status tip; a greyed one says, as it is
// pointed at or reached by the keys, why it is greyed.
class GreyedItemTips : public QObject {
public:
    GreyedItemTips(QMenu* menu, QStatusBar* bar) : QObject(menu), menu_(menu), bar_(bar) {
        menu->installEventFilter(this);
        auto* style = new GreyedItemsReachable;
        style->setParent(menu);
        menu->setStyle(style);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            tell(menu_->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        } else if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) {
            tell(nullptr);
        }
        return false;
    }

private:
    void tell(const QAction* item) {
        if (item && !item->isEnabled() && !item->statusTip().isEmpty()) {
            bar_->showMessage(item->statusTip());
            telling_ = true;
        } else if (telling_) {
            bar_->clearMessage();
            telling_ = false;
        }
    }
    QMenu* menu_;
    QStatusBar* bar_;
    bool telling_ = false;
};

} // namespace

MainWindow::MainWindow(THomeForm& form) : form_(form) {
    bindCaption(this, form);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(3);

    layout->addWidget(label(central, form.Label3, true));
    layout->addWidget(label<FolderLabel>(central, form.HomeDirectoryLabel));
    layout->addWidget(label(central, form.Label5, true));
    layout->addWidget(label<FolderLabel>(central, form.TeamDirectoryLabel));
    layout->addWidget(bevel(central));

    // The row keeps the places it has at the window's own size: a wider window
    // gives its room to the list, not to the gaps between these.
    auto* rowPlace = new QWidget(central);
    rowPlace->setMaximumWidth(scaledClientSize(form.clientWidth(), 0).width() - 20);
    auto* row = new QHBoxLayout(rowPlace);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    QLabel* count = label(central, form.TeamNumberLabel);
    // A scan sets the count after every entry, with no repaint in between.
    showAtNextTurn(count);
    count->setAlignment(Qt::AlignHCenter);
    row->addLayout(pair(label(central, form.Label7), count));
    auto* find = new QLineEdit(central);
    find->setObjectName("FindTeamBox");
    find->setFixedWidth(scaledClientSize(81, 21).width());
    bind(find, form.FindTeamBox);
    row->addLayout(pair(nameBy(label(central, form.Label9), find), find));
    for (auto [caption, team, bold] : {std::tuple{&form.Label12, &form.PreviousTeamLabel, false},
                                       std::tuple{&form.Label10, &form.CurrentTeamLabel, true},
                                       std::tuple{&form.Label14, &form.NextTeamLabel, false}}) {
        QLabel* name = label<ElidedLabel>(central, *team, false, bold);
        fitTeamName(name);
        row->addLayout(pair(label(central, *caption, false, bold), name), 1);
    }
    for (Button* control : {&form.RefreshButton, &form.SelectNoneButton}) {
        auto* button = new QPushButton(central);
        button->setObjectName(QString::fromStdString(control->name()));
        button->setMinimumWidth(scaledClientSize(75, 25).width());
        bind(button, *control);
        row->addWidget(button, 0, Qt::AlignVCenter);
    }
    layout->addWidget(rowPlace);
    layout->addWidget(bevel(central));
    // The filter stands over the list it narrows, beside its heading: the row
    // of the find box has no room to spare.
    auto* heading = new QHBoxLayout;
    QLabel* listCaption = label(central, form.Label1);
    heading->addWidget(listCaption, 1);
    auto* filter = new QLineEdit(central);
    filter->setObjectName("FilterBox");
    filter->setAccessibleName(toQt(form.Label15.caption()));
    filter->setFixedWidth(scaledClientSize(160, 21).width());
    bind(filter, form.FilterBox);
    auto* clear = new QAction(filter);
    clear->setObjectName(QString::fromStdString(form.ClearFilter1.name()));
    clear->setShortcutContext(Qt::WidgetShortcut);
    bind(clear, form.ClearFilter1);
    filter->addAction(clear);
    heading->addWidget(label(central, form.Label15));
    heading->addWidget(filter);
    layout->addLayout(heading);

    teamList_ = new ReportListView(central);
    teamList_->setObjectName("TeamList");
    nameBy(listCaption, teamList_);
    teamList_->setMinimumHeight(4 * teamList_->fontMetrics().height());
    layout->addWidget(teamList_, 1);
    bind(teamList_, form.TeamList);
    fitColumns(teamList_);
    const std::optional<WindowMemory> remembered = recallWindow(static_cast<int>(TeamListColumnCount));
    if (remembered)
        for (int column = 0; column < remembered->columnWidths.size(); ++column)
            teamList_->horizontalHeader()->resizeSection(column, remembered->columnWidths[column]);
    buildTeamListMenu();
    buildMenu();

    // What the status bar tells, and beside it the command line a run would run now.
    statusBar()->addWidget(new StatusTexts(statusBar(), form.StatusBar1, form.CommandLineStatus), 1);
    // Shown after a run that wrote statistics files; a click shows them.
    QLabel* written = label(statusBar(), form.StatisticFilesLink, true);
    QPalette linkColour = written->palette();
    linkColour.setColor(QPalette::WindowText, linkColour.color(QPalette::Link));
    written->setPalette(linkColour);
    written->setCursor(Qt::PointingHandCursor);
    statusBar()->addWidget(written);

    // It opens at the form's client size in our font, under the menu bar and
    // over the status bar, as far as the screen holds it, unless the person's
    // own size and place from the last start are to be had; the list takes any
    // room a person gives it.
    const int bars = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    resize(fitToScreen(this, scaledClientSize(form.clientWidth(), form.clientHeight()) + QSize(0, bars),
                       nullptr));
    if (remembered) {
        setGeometry(remembered->geometry);
        if (remembered->maximized) setWindowState(Qt::WindowMaximized);
        setProperty(KeepsItsPlace, true);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) rememberWindow(this, teamList_->horizontalHeader());
}

void MainWindow::buildTeamListMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName("TeamListPopup1");
    for (MenuItem* item : form_.teamListPopup()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromStdString(item->name()));
        action->setShortcutContext(Qt::WidgetShortcut);
        bind(action, *item);
        menu->addAction(action);
        teamList_->addAction(action);
    }
    teamList_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click selects the row under it, as in a report list, and offers the menu there.
    connect(teamList_, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& at) {
        const QModelIndex index = teamList_->indexAt(at);
        if (!index.isValid()) return;
        form_.TeamList.userSelect(index.row());
        menu->popup(teamList_->viewport()->mapToGlobal(at));
    });
}

void MainWindow::buildMenu() {
    for (const MenuEntry& entry : form_.MainMenu1()) {
        QMenu* menu = menuBar()->addMenu(toQt(entry.menu->caption()));
        menu->setObjectName(QString::fromStdString(entry.menu->name()));
        // A greyed item's hint says why it is greyed.
        menu->setToolTipsVisible(true);
        new GreyedItemTips(menu, statusBar());
        for (MenuItem* item : entry.items) {
            auto* action = new QAction(this);
            action->setObjectName(QString::fromStdString(item->name()));
            // The shortcut works whenever the main window is active.
            action->setShortcutContext(Qt::WindowShortcut);
            menu->addAction(action);
            bind(action, *item);
        }
    }
}

} // namespace velmora::gui
