#pragma once

#include <QColor>
#include <QPalette>

// Colours of text that a person can read on its background under any palette,
// light or dark: each taken from the palette and, where the palette's own pair
// is too close, moved in lightness until the two stand apart.
namespace velmora::gui {

// The ratio of the lighter colour's relative luminance to the darker's, each
// plus 0.05: 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// The least a text needs against its background to read at a glance.
inline constexpr double ReadableContrast = 4.5;

// colour itself when it stands that far from background, else the nearest
// colour of its hue that does: darker on a light background, lighter on a dark one.
QColor readableOn(const QColor& colour, const QColor& background, double ratio = ReadableContrast);

// The colour of a note about a problem (a damaged team file): red, as dark or
// as light as the window's background needs.
QColor warningColour(const QPalette& palette);

// The palette's selection, made readable: the highlight moved until its text
// stands out on it, and a paler shade of its hue, as readable, for a selection
// shown while the view has no focus.
QPalette withReadableSelection(QPalette palette);

// A dark palette of the style's own kind, for pictures of the windows and for
// tests of their colours under a dark desktop.
QPalette darkPalette();

} // namespace velmora::gui
