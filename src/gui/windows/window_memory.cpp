/*
 * Saves the main window's geometry, maximized flag and column widths to an INI file and reads them
 * back. rememberWindow and recallWindow share the path and the three keys, so a change to either
 * has to be matched in the other. Reading trusts nothing: a bad place gives up the whole memory,
 * bad widths only the widths.
 */
#include "windows/window_memory.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

namespace velmora::gui {

namespace {

constexpr const char* GeometryKey = "MainWindow/Geometry";
constexpr const char* MaximizedKey = "MainWindow/Maximized";
constexpr const char* ColumnsKey = "MainWindow/ColumnWidths";
// Wider than any screen: a stored width beyond it is not one a person set.
constexpr int MaxColumnWidth = 10000;

bool onAScreen(const QRect& place) {
    // The whole rectangle must fit one screen: a place that straddles two is refused.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(place)) return true;
    return false;
}

} // namespace

QString windowMemoryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/main-window.ini";
}

std::optional<WindowMemory> recallWindow(int columns) {
    const QSettings kept(windowMemoryPath(), QSettings::IniFormat);
    if (kept.status() != QSettings::NoError) return std::nullopt;
    const QVariant geometry = kept.value(GeometryKey);
    // A first start ends here, as a missing key gives an invalid QVariant.
    if (!geometry.canConvert<QRect>()) return std::nullopt;
    WindowMemory memory;
    memory.geometry = geometry.toRect();
    const QRect& place = memory.geometry;
    if (place.width() <= 0 || place.height() <= 0 || !onAScreen(place)) return std::nullopt;
    // An INI file holds the flag as text; anything but "true", or no entry, means not maximized.
    memory.maximized = kept.value(MaximizedKey).toString() == "true";
    const QStringList widths = kept.value(ColumnsKey).toStringList();
    if (widths.size() == columns) {
        for (const QString& text : widths) {
            bool number = false;
            const int width = text.toInt(&number);
            // One bad entry drops them all: "120", "0", "80" leaves the list empty, not one width
            // long.
            if (!number || width < 1 || width > MaxColumnWidth) {
                memory.columnWidths.clear();
                break;
            }
            memory.columnWidths << width;
        }
    }
    return memory;
}

void rememberWindow(const QWidget* window, const QHeaderView* header) {
    QSettings kept(windowMemoryPath(), QSettings::IniFormat);
    const bool maximized = window->isMaximized();
    // For a maximized window the place kept is the one it returns to when restored.
    kept.setValue(GeometryKey, maximized ? window->normalGeometry() : window->geometry());
    kept.setValue(MaximizedKey, maximized);
    QStringList widths;
    for (int column = 0; column < header->count(); ++column)
        widths << QString::number(header->sectionSize(column));
    kept.setValue(ColumnsKey, widths);
    kept.sync();
}

} // namespace velmora::gui
