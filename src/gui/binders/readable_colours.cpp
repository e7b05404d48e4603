/*
 * Keeps text legible by measuring the contrast of two colours and shifting the lightness of one
 * until the pair reaches a wanted ratio. The warning colour and the selection colours both go
 * through that search, while the dark palette is a fixed table that does not. Nothing is stored
 * between calls: palettes come back as new values.
 */
#include "binders/readable_colours.h"

#include <algorithm>
#include <cmath>

namespace velmora::gui {

namespace {

// Undoes the sRGB curve of a channel in 0..1, because the luminance weights apply to linear light.
double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(const QColor& colour) {
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

} // namespace

// The order of the arguments does not matter. The 0.05 keeps the divisor above zero: black and
// white give 1.05 / 0.05 = 21.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background, double ratio) {
    if (contrastRatio(colour, background) >= ratio) return colour;
    // Towards black on a light background, towards white on a dark one: one of
    // the two ends always reaches 4.5:1, so the search ends.
    const bool darken = luminance(background) > 0.18;
    const QColor hsl = colour.toHsl();
    QColor moved = colour;
    // Each step covers a hundredth of the way, so the first match stays closest to the original;
    // step 100 lands on lightness 0 or 1.
    for (int step = 1; step <= 100; ++step) {
        const double lightness = darken ? hsl.lightnessF() * (1.0 - step / 100.0)
                                        : hsl.lightnessF() + (1.0 - hsl.lightnessF()) * step / 100.0;
        moved = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, hsl.alphaF());
        if (contrastRatio(moved, background) >= ratio) break;
    }
    return moved.toRgb();
}

// On darkPalette's window this red has only about 1.9:1, so there it relies on being lightened.
QColor warningColour(const QPalette& palette) {
    return readableOn(QColor(0xb0, 0x00, 0x00), palette.color(QPalette::Window));
}

QPalette withReadableSelection(QPalette palette) {
    const QColor text = palette.color(QPalette::Active, QPalette::HighlightedText);
    const QColor highlight = readableOn(palette.color(QPalette::Active, QPalette::Highlight), text);
    palette.setColor(QPalette::Active, QPalette::Highlight, highlight);
    // Apart from the active selection by a paler saturation, as readable.
    QColor pale = highlight.toHsl();
    // Less saturation at the same lightness still changes the luminance, hence the second contrast
    // check below.
    pale = QColor::fromHslF(pale.hslHueF(), pale.hslSaturationF() * 0.4, pale.lightnessF());
    palette.setColor(QPalette::Inactive, QPalette::Highlight, readableOn(pale, text));
    // The inactive highlight was checked against the active text colour, so the inactive group
    // must use that text too.
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
    return palette;
}

QPalette darkPalette() {
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2e), base(0x1e, 0x1e, 0x20), text(0xe6, 0xe6, 0xe6);
    const QColor disabled(0x80, 0x80, 0x80);
    // Active and Inactive get identical colours here; only Disabled differs.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, off ? disabled : text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, QColor(0x27, 0x27, 0x2a));
        p.setColor(group, QPalette::Text, off ? disabled : text);
        p.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x38));
        p.setColor(group, QPalette::ButtonText, off ? disabled : text);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3e));
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, disabled);
        p.setColor(group, QPalette::Highlight, off ? QColor(0x44, 0x44, 0x48) : QColor(0x2a, 0x6f, 0xb0));
        p.setColor(group, QPalette::HighlightedText, off ? disabled : Qt::white);
        p.setColor(group, QPalette::Link, QColor(0x7a, 0xb8, 0xff));
        p.setColor(group, QPalette::LinkVisited, QColor(0xc0, 0x9a, 0xff));
        p.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x54));
        p.setColor(group, QPalette::Midlight, QColor(0x42, 0x42, 0x46));
        p.setColor(group, QPalette::Mid, QColor(0x24, 0x24, 0x26));
        p.setColor(group, QPalette::Dark, QColor(0x18, 0x18, 0x1a));
        p.setColor(group, QPalette::Shadow, Qt::black);
    }
    return p;
}

} // namespace velmora::gui
