#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

class QHeaderView;
class QWidget;

namespace velmora::gui {

// The main window's place, size and column widths, kept for the person between
// starts in their own config folder (not in velmora.ini, which belongs to the
// ZMP folder): main-window.ini under QStandardPaths::AppConfigLocation.
struct WindowMemory {
    // The window's client area as a normal window, in screen coordinates.
    QRect geometry;
    bool maximized = false;
    // One a column; empty when none were kept.
    QList<int> columnWidths;
};

QString windowMemoryPath();

// What was kept, when it can be used: a place of some size wholly on one of
// the screens there are now; column widths only as many as columns, each of a
// sensible width. nullopt when no such place was kept.
std::optional<WindowMemory> recallWindow(int columns);
// Keeps the window's place and size and the header's column widths; a folder
// that cannot be written keeps nothing, and Velmora goes on without it.
void rememberWindow(const QWidget* window, const QHeaderView* header);

} // namespace velmora::gui
