// Every conversion between the framework's values and Qt's: colours, fonts and text.
#pragma once

#include "platform/graphics.h"

#include <QFont>
#include <QRgb>
#include <QString>

#include <string>

namespace platform {

// A colour is 0x00BBGGRR, as the old framework stored it; Qt's is 0xAARRGGBB.
QRgb ToQRgb(TColor color);
TColor FromQRgb(QRgb rgb);

// The Qt font a control shows for the given font, face substitutions and Japanese fallback
// included.
QFont ToQFont(const TFont& font);

// The framework's strings are UTF-8.
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

} // namespace platform
