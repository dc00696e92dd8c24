// Every conversion between the framework's values and Qt's.
#include "platform/qt/convert.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

QRgb ToQRgb(TColor color) {
    const auto bits = static_cast<std::uint32_t>(color);
    return qRgb(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                static_cast<int>((bits >> 16) & 0xFF));
}

TColor FromQRgb(QRgb rgb) {
    return static_cast<TColor>(static_cast<std::uint32_t>(qRed(rgb)) |
                               static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
                               static_cast<std::uint32_t>(qBlue(rgb)) << 16);
}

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
    if (font.Height < 0) {
        result.setPixelSize(-font.Height);
    } else if (font.Height > 0) {
        // A positive height is the whole cell, internal leading included, as the old framework
        // stored it: scale the em size so that ascent plus descent comes to that height.
        result.setPixelSize(font.Height);
        const qreal cell = QFontMetricsF(result).height();
        if (cell > 0) {
            result.setPixelSize(
                std::max(1, static_cast<int>(std::lround(font.Height * font.Height / cell))));
        }
    }
    return result;
}

} // namespace platform
