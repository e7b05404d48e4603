#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

namespace velmora::gui {

// How much larger our font is than the 8-point font at 96 dpi that the windows
// were drawn for: its average character width and line height over theirs,
// measured once. Each is kept within [1/1.3, 1.3].
struct FontFactor {
    double x = 1;
    double y = 1;
};
inline constexpr double MaxFontFactor = 1.3;
FontFactor fontFactor();

// A client size as drawn for that font, in our font.
QSize scaledClientSize(int width, int height);

// What the window manager adds around a window: known once it was shown, else
// a title bar and thin borders.
QMargins frameMarginsOf(const QWidget* window);

// The room a window has on the screen it opens on (that of the window it opens
// over, else the primary screen).
QRect availableRoom(const QWidget* over);

// The largest client size not beyond the screen, within its frame.
QSize fitToScreen(const QWidget* window, QSize client, const QWidget* over);

// A window with a place of its own to open at (the main window's, kept from the
// last start) has this property set, and is not centred when it is shown.
inline constexpr char KeepsItsPlace[] = "velmoraKeepsItsPlace";

// Centres the window over another (or on the screen), then moves it wholly onto
// the screen: its title bar first, should it be larger.
void placeWindow(QWidget* window, const QWidget* over);
// Once shown, when its real frame (larger than guessed) leaves the screen,
// places it again.
void keepOnScreen(QWidget* window, const QWidget* over);

// A page's content in a frameless area that scrolls when the window is smaller
// than the content.
QScrollArea* scrolling(QWidget* content, QWidget* parent);

} // namespace velmora::gui
