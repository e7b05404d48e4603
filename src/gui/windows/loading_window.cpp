/*
 * Builds a small frameless window with four labels and a progress bar, all at fixed pixel places
 * inside a sunken panel. The controls are bound one by one, and then their updates are deferred
 * for the whole window, so that call comes after the last binding.
 */
#include "windows/loading_window.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>

#include "binders/binding.h"
#include "binders/control_binders.h"
#include "teams/loading_screen.h"

namespace velmora::gui {

namespace {

// The font size is in pixels because the rectangles are too; a size in points would grow with the
// screen's resolution and could be cut off.
QLabel* label(QWidget* parent, Label& control, const QRect& place, int pixelSize, bool opaque = false) {
    auto* widget = new QLabel(parent);
    widget->setObjectName(QString::fromStdString(control.name()));
    widget->setGeometry(place);
    widget->setAlignment(Qt::AlignCenter);
    QFont font("Arial");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    widget->setFont(font);
    // The label over Label2 paints its own background so that it hides it.
    widget->setAutoFillBackground(opaque);
    if (opaque) widget->setBackgroundRole(QPalette::Button);
    bind(widget, control);
    return widget;
}

} // namespace

LoadingWindow::LoadingWindow(TLoadingScreen& form, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setFixedSize(form.clientWidth(), form.clientHeight());
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(0, 0, width(), height());
    label(panel, form.Label1, QRect(4, 3, 292, 19), 16);
    label(panel, form.Label2, QRect(4, 33, 292, 14), 11);
    // It has the same rectangle as Label2 and is made after it. Later siblings are stacked on top,
    // so swapping the two lines would put Label2 in front.
    label(panel, form.Label3, QRect(4, 33, 292, 14), 11, true);
    label(panel, form.Label5, QRect(4, 62, 292, 14), 11);
    auto* progress = new QProgressBar(panel);
    progress->setObjectName("ProgressBar1");
    progress->setGeometry(4, 87, 290, 16);
    progress->setTextVisible(false);
    bind(progress, form.ProgressBar1);
    // The labels change before every line read; they are drawn at each repaint.
    deferBindings(this);
}

} // namespace velmora::gui
