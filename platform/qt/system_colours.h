// The system colours as the desktop gives them: whether it supplies a colour scheme, and the
// colour each system colour stands for under it.
#pragma once

#include "platform/graphics.h"

#include <QPalette>
#include <QRgb>

#include <cstdint>
#include <optional>

namespace platform {

// The desktop's colour scheme, or none.
//
// A desktop supplies its colours to Qt through a platform theme (qt6ct, KDE's, GNOME's), which
// gives Qt a palette. When no theme gives one, Qt hands every widget the style's own standard
// palette. So the scheme is the application's palette whenever that differs from the style's
// standard palette, and there is none when the two are the same: on a bare X server, offscreen,
// or under a theme that brings no colours, such as qt6ct without a palette of its own.
std::optional<QPalette> DesktopScheme();

inline bool IsSystemColor(TColor color) {
    return (static_cast<std::uint32_t>(color) & 0xFF000000u) == 0xFF000000u;
}

// The colour a system colour stands for under the given scheme, or with none: the button face is
// the scheme's window colour (the background its window text is made to be read on), the window
// text its window text. Without a scheme they are F0F0F0 and black. An unknown system colour is
// black.
QRgb SystemRgb(TColor color, const std::optional<QPalette>& scheme,
               QPalette::ColorGroup group = QPalette::Active);

// The same under the desktop's scheme of the moment.
QRgb SystemRgb(TColor color);

} // namespace platform
