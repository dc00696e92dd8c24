// Every conversion between the framework's values and Qt's: colours, fonts, text, keys, mouse
// buttons and modifiers.
#pragma once

#include "platform/controls.h"
#include "platform/graphics.h"

#include <QFont>
#include <QRgb>
#include <QString>

#include <optional>
#include <string>

namespace platform {

// A colour is 0x00BBGGRR, as the old framework stored it; Qt's is 0xAARRGGBB. A system colour
// becomes the colour the desktop gives it now.
QRgb ToQRgb(TColor color);
TColor FromQRgb(QRgb rgb);

// The Qt font a control shows for the given font, face substitutions and Japanese fallback
// included.
QFont ToQFont(const TFont& font);

// The framework's strings are UTF-8.
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// The virtual key of a Qt key code, or 0 for a key without one (Shift, Ctrl and Alt alone among
// them).
TKey KeyOf(int key);
// The Qt key KeyOf takes to the code, for a key's code sent as a press (Qt::Key_unknown for a code
// KeyOf never gives), and the keyboard modifiers of a shift state.
Qt::Key QtKeyOf(TKey key);
Qt::KeyboardModifiers QtModifiersOf(TShiftState shift);
// Left, right and middle; nothing for any other button.
std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button);
// Shift, Alt and Ctrl, and the mouse buttons held.
TShiftState ShiftStateOf(Qt::KeyboardModifiers keys, Qt::MouseButtons held = Qt::NoButton);

} // namespace platform
