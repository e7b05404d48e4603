/*
 * Turns sizes drawn for one reference font into sizes for the current font, and keeps windows
 * within the screen. Sizing and placing both start from the screen's free area and the frame
 * around the window, which is measured if possible and guessed otherwise.
 */
#include "windows/window_size.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetricsF>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

namespace velmora::gui {

namespace {

// The dialog base units of that font: the mean width of the 52 letters and the
// line height, in pixels.
constexpr double PartCharWidth = 6.0;
constexpr double PartLineHeight = 13.0;

// Bounds the factor to about 0.77 to 1.3, so an extreme font cannot distort the windows further.
double clamped(double factor) { return std::clamp(factor, 1 / MaxFontFactor, MaxFontFactor); }

} // namespace

FontFactor fontFactor() {
    // Measured on the first call, so the application and its font must be set up before; a later
    // font change has no effect.
    static const FontFactor factor = [] {
        const QFontMetricsF metrics(QApplication::font());
        const QString letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        // A mean width of 7.5 pixels gives 7.5 / 6 = 1.25; one of 9 gives 1.5, which is cut to
        // 1.3.
        const double width = metrics.horizontalAdvance(letters) / letters.size();
        return FontFactor{clamped(width / PartCharWidth), clamped(metrics.height() / PartLineHeight)};
    }();
    return factor;
}

QSize scaledClientSize(int width, int height) {
    const FontFactor factor = fontFactor();
    return {qRound(width * factor.x), qRound(height * factor.y)};
}

QMargins frameMarginsOf(const QWidget* window) {
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    if (window->testAttribute(Qt::WA_WState_Created) && window->isVisible()) {
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                               frame.right() - client.right(), frame.bottom() - client.bottom());
        // Zero margins on a visible window can mean that the frame is not reported yet, so the
        // guess below is used instead.
        if (!margins.isNull()) return margins;
    }
    return {4, 30, 4, 4};
}

QRect availableRoom(const QWidget* over) {
    QScreen* screen = over && over->screen() ? over->screen() : QApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize fitToScreen(const QWidget* window, QSize client, const QWidget* over) {
    const QMargins frame = frameMarginsOf(window);
    const QSize room =
        availableRoom(over).size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // Each dimension is cut by itself. On the 1024 x 768 fallback with the guessed frame, the
    // limit is 1016 x 734.
    return client.boundedTo(room);
}

void placeWindow(QWidget* window, const QWidget* over) {
    const QRect room = availableRoom(over);
    const QMargins frame = frameMarginsOf(window);
    QRect outer = QRect(QPoint(), window->size()).marginsAdded(frame);
    outer.moveCenter(over && over->isVisible() ? over->frameGeometry().center() : room.center());
    // Wholly on the screen; a window larger than the screen keeps its title bar on it.
    outer.moveLeft(std::max(room.left(), std::min(outer.left(), room.right() + 1 - outer.width())));
    // QRect's bottom() is top + height - 1, hence the + 1. With a room 768 high from 0 and a
    // window of 900, min gives -132 and max brings it back to 0.
    outer.moveTop(std::max(room.top(), std::min(outer.top(), room.bottom() + 1 - outer.height())));
    window->move(outer.topLeft());
}

void keepOnScreen(QWidget* window, const QWidget* over) {
    // A hidden window has no real frame to test yet.
    if (!window->isVisible() || availableRoom(over).contains(window->frameGeometry())) return;
    placeWindow(window, over);
}

QScrollArea* scrolling(QWidget* content, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The area takes ownership of the content and gives it a new parent.
    area->setWidget(content);
    // Tab goes to the page's controls, not to the area that holds them.
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

} // namespace velmora::gui
