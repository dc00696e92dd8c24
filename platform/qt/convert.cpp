// Every conversion between the framework's values and Qt's.
#include "platform/qt/convert.h"
#include "platform/qt/system_colours.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

// A system colour is resolved to its current RGB through SystemRgb; any other colour keeps red in
// its lowest byte, green in the next and blue in the third, so 0x0080FF gives red 0xFF, green 0x80
// and blue 0x00.
QRgb ToQRgb(TColor color) {
    if (IsSystemColor(color)) {
        return SystemRgb(color);
    }
    const auto bits = static_cast<std::uint32_t>(color);
    return qRgb(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                static_cast<int>((bits >> 16) & 0xFF));
}

// This reverses the packing of ToQRgb: red goes to the lowest byte and blue to the third, and the
// alpha of rgb is dropped.
TColor FromQRgb(QRgb rgb) {
    return static_cast<TColor>(static_cast<std::uint32_t>(qRed(rgb)) |
                               static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
                               static_cast<std::uint32_t>(qBlue(rgb)) << 16);
}

// A system colour becomes the RGB it currently stands for, and any other colour is returned as it
// is.
TColor ColorToRGB(TColor color) {
    return IsSystemColor(color) ? FromQRgb(SystemRgb(color)) : color;
}

// The explicit length converts the whole string, embedded null bytes included, rather than
// stopping at the first one.
QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQString(const QString& text) {
    return text.toUtf8().toStdString();
}

QFont ToQFont(const TFont& font) {
    QFont result;
    // Japanese text in a Latin face takes its glyphs from a proportional Japanese face, as the
    // desktop the window was laid out on linked Tahoma to one; a fixed-width one would make
    // the instruction labels overrun the panel's visible width.
    result.setFamilies({QFont::substitute(ToQString(font.Name)), QStringLiteral("IPAPGothic")});
    // A negative height is the em size in pixels, so -12 gives 12 px; a height of zero leaves Qt's
    // default size.
    if (font.Height < 0) {
        result.setPixelSize(-font.Height);
    } else if (font.Height > 0) {
        // A positive height is the whole cell, internal leading included, as the old framework
        // stored it: scale the em size so that ascent plus descent comes to that height.
        result.setPixelSize(font.Height);
        // The cell height is measured at the trial size and the em size is scaled by Height/cell.
        // For Height 16 and a measured cell of 20, that gives 16*16/20 = 12.8, rounded to 13. The
        // cell > 0 check avoids dividing by zero, and max keeps the size at least 1.
        const qreal cell = QFontMetricsF(result).height();
        if (cell > 0) {
            result.setPixelSize(
                std::max(1, static_cast<int>(std::lround(font.Height * font.Height / cell))));
        }
    }
    return result;
}

void SubstituteFace(const std::string& asked, const std::string& installed) {
    QFont::insertSubstitution(ToQString(asked), ToQString(installed));
}

// Any key without a mapping gives 0, which the board area treats as a key it does not handle and
// passes on to Qt.
TKey KeyOf(int key) {
    // Qt numbers letter and digit keys by their character, as the virtual key codes do.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<TKey>(key);
    }
    // F1 to F12 run consecutively in both numberings, so Qt::Key_F5 becomes vkF1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return static_cast<TKey>(vkF1 + (key - Qt::Key_F1));
    }
    switch (key) {
    case Qt::Key_Backspace:
        return vkBack;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab; it maps to vkTab, and the Shift stays in the modifiers.
    case Qt::Key_Backtab:
        return vkTab;
    case Qt::Key_Escape:
        return vkEscape;
    case Qt::Key_Insert:
        return vkInsert;
    case Qt::Key_Delete:
        return vkDelete;
    case Qt::Key_PageUp:
        return vkPrior;
    case Qt::Key_PageDown:
        return vkNext;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vkReturn;
    case Qt::Key_Space:
        return vkSpace;
    case Qt::Key_End:
        return vkEnd;
    case Qt::Key_Home:
        return vkHome;
    case Qt::Key_Left:
        return vkLeft;
    case Qt::Key_Up:
        return vkUp;
    case Qt::Key_Right:
        return vkRight;
    case Qt::Key_Down:
        return vkDown;
    default:
        return 0;
    }
}

// This is the reverse of KeyOf, except that vkTab always gives Key_Tab, never Key_Backtab; an
// unmapped key gives Key_unknown.
Qt::Key QtKeyOf(TKey key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        return static_cast<Qt::Key>(key);
    }
    // The bound excludes vkF1 + 12, so only F1 to F12 are mapped.
    if (key >= vkF1 && key < vkF1 + 12) {
        return static_cast<Qt::Key>(Qt::Key_F1 + (key - vkF1));
    }
    switch (key) {
    case vkBack:
        return Qt::Key_Backspace;
    case vkTab:
        return Qt::Key_Tab;
    case vkEscape:
        return Qt::Key_Escape;
    case vkInsert:
        return Qt::Key_Insert;
    case vkDelete:
        return Qt::Key_Delete;
    case vkPrior:
        return Qt::Key_PageUp;
    case vkNext:
        return Qt::Key_PageDown;
    case vkReturn:
        return Qt::Key_Return;
    case vkSpace:
        return Qt::Key_Space;
    case vkEnd:
        return Qt::Key_End;
    case vkHome:
        return Qt::Key_Home;
    case vkLeft:
        return Qt::Key_Left;
    case vkUp:
        return Qt::Key_Up;
    case vkRight:
        return Qt::Key_Right;
    case vkDown:
        return Qt::Key_Down;
    default:
        return Qt::Key_unknown;
    }
}

// Only the keyboard bits of shift are carried over; the mouse button bits have no Qt modifier and
// are dropped.
Qt::KeyboardModifiers QtModifiersOf(TShiftState shift) {
    Qt::KeyboardModifiers keys = Qt::NoModifier;
    keys |= (shift & ssShift) != 0 ? Qt::ShiftModifier : Qt::NoModifier;
    keys |= (shift & ssAlt) != 0 ? Qt::AltModifier : Qt::NoModifier;
    keys |= (shift & ssCtrl) != 0 ? Qt::ControlModifier : Qt::NoModifier;
    return keys;
}

// Buttons other than these three give no value, so callers can skip them.
std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::mbLeft;
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return std::nullopt;
    }
}

// Keyboard modifiers and held mouse buttons are merged into a single set, with one flag per key or
// button.
TShiftState ShiftStateOf(Qt::KeyboardModifiers keys, Qt::MouseButtons held) {
    TShiftState shift = 0;
    shift |= (keys & Qt::ShiftModifier) ? ssShift : 0;
    shift |= (keys & Qt::AltModifier) ? ssAlt : 0;
    shift |= (keys & Qt::ControlModifier) ? ssCtrl : 0;
    shift |= (held & Qt::LeftButton) ? ssLeft : 0;
    shift |= (held & Qt::RightButton) ? ssRight : 0;
    shift |= (held & Qt::MiddleButton) ? ssMiddle : 0;
    return shift;
}

} // namespace platform
