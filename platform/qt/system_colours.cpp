// The system colours as the desktop gives them.
#include "platform/qt/system_colours.h"

#include <QApplication>
#include <QStyle>

namespace platform {

namespace {

// The colour constants are compared by their low byte alone, as SystemRgb masks each colour it is
// given.
constexpr int WindowTextIndex = clWindowText & 0xFF;
constexpr int BtnFaceIndex = clBtnFace & 0xFF;
constexpr int InfoTextIndex = clInfoText & 0xFF;
constexpr int InfoBkIndex = clInfoBk & 0xFF;

} // namespace

// Nothing is returned without a QApplication, or when the palette equals the style's standard
// palette, meaning the desktop gave no colours of its own.
std::optional<QPalette> DesktopScheme() {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        return std::nullopt;
    }
    // The answer is kept while the application's palette and style stay the same: a palette's
    // cache key changes with every change to it.
    static qint64 knownKey = -1;
    static const QStyle* knownStyle = nullptr;
    static std::optional<QPalette> known;
    const QPalette palette = QApplication::palette();
    const QStyle* style = QApplication::style();
    // The saved answer is recomputed only when the palette's cache key or the style object
    // changes.
    if (palette.cacheKey() != knownKey || style != knownStyle) {
        knownKey = palette.cacheKey();
        knownStyle = style;
        known = style != nullptr && palette != style->standardPalette()
                    ? std::optional<QPalette>(palette)
                    : std::nullopt;
    }
    return known;
}

// Without a scheme, button face is (0xF0,0xF0,0xF0) and info background is (0xFF,0xFF,0xE1). Every
// other colour, including text without a scheme, is black.
QRgb SystemRgb(TColor color, const std::optional<QPalette>& scheme, QPalette::ColorGroup group) {
    const int index = color & 0xFF;
    if (index == BtnFaceIndex) {
        return scheme ? scheme->color(group, QPalette::Window).rgb() : qRgb(0xF0, 0xF0, 0xF0);
    }
    if (index == WindowTextIndex && scheme) {
        return scheme->color(group, QPalette::WindowText).rgb();
    }
    if (index == InfoBkIndex) {
        return scheme ? scheme->color(group, QPalette::ToolTipBase).rgb() : qRgb(0xFF, 0xFF, 0xE1);
    }
    if (index == InfoTextIndex && scheme) {
        return scheme->color(group, QPalette::ToolTipText).rgb();
    }
    return qRgb(0, 0, 0);
}

QRgb SystemRgb(TColor color) {
    // The desktop scheme is looked up on each call, and the saved copy makes repeated calls cheap.
    return SystemRgb(color, DesktopScheme());
}

} // namespace platform
