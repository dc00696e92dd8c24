// The canvas: the old framework's box rules plotted straight into a QImage, clipped to it.
#include "platform/qt/canvas_impl.h"
#include "platform/qt/convert.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace platform {

// The rasteriser below plots every pixel itself instead of calling QPainter: the rules for the
// box edges, the 1 x 1 box and the end point of a line must hold exactly, and coordinates may be
// anywhere in the int range, where QPainter's fixed-point rasteriser overflows or slows down.
// All arithmetic on coordinates is 64-bit (128-bit for line slopes), so nothing overflows, and
// every loop runs over the visible pixels only, so the time never grows with a primitive's size.

namespace {

__extension__ typedef __int128 Int128;

using std::int64_t;

constexpr QRgb PenColour = 0xFF000000u;

// The image in logical pixels. At a device pixel ratio r a logical pixel x covers the device
// columns floor(x * r) up to floor((x + 1) * r), so the drawing keeps its logical geometry and
// an ellipse is plotted at the full device resolution.
class Surface {
public:
    explicit Surface(QImage& image)
        : Image(image), Ratio(image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0),
          Width(static_cast<int64_t>(std::floor(image.width() / Ratio + 1e-9))),
          Height(static_cast<int64_t>(std::floor(image.height() / Ratio + 1e-9))) {}

    int64_t DeviceX(int64_t x) const { return Device(x, Width, Image.width()); }
    int64_t DeviceY(int64_t y) const { return Device(y, Height, Image.height()); }

    // Fills the logical box [x1, x2) x [y1, y2), clipped to the surface.
    void Fill(int64_t x1, int64_t y1, int64_t x2, int64_t y2, QRgb colour) {
        x1 = std::max<int64_t>(x1, 0);
        y1 = std::max<int64_t>(y1, 0);
        x2 = std::min(x2, Width);
        y2 = std::min(y2, Height);
        if (x1 >= x2 || y1 >= y2) {
            return;
        }
        FillDevice(DeviceX(x1), DeviceY(y1), DeviceX(x2), DeviceY(y2), colour);
    }

    // Fills the device box [x1, x2) x [y1, y2), clipped to the image.
    void FillDevice(int64_t x1, int64_t y1, int64_t x2, int64_t y2, QRgb colour) {
        x1 = std::max<int64_t>(x1, 0);
        y1 = std::max<int64_t>(y1, 0);
        x2 = std::min<int64_t>(x2, Image.width());
        y2 = std::min<int64_t>(y2, Image.height());
        if (x1 >= x2) {
            return;
        }
        for (int64_t y = y1; y < y2; ++y) {
            auto* line = reinterpret_cast<QRgb*>(Image.scanLine(static_cast<int>(y)));
            std::fill(line + x1, line + x2, colour);
        }
    }

    QImage& Image;
    double Ratio;
    int64_t Width;
    int64_t Height;

private:
    // A coordinate within [0, logicalSize] mapped to the device; the far edge maps to the far
    // edge of the image, so rounding never leaves a device column unpainted.
    int64_t Device(int64_t v, int64_t logicalSize, int deviceSize) const {
        if (v >= logicalSize) {
            return v == logicalSize ? deviceSize : static_cast<int64_t>(std::floor(v * Ratio));
        }
        return static_cast<int64_t>(std::floor(static_cast<double>(v) * Ratio));
    }
};

QRect ClippedRect(const Surface& surface, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    x1 = std::max<int64_t>(x1, 0);
    y1 = std::max<int64_t>(y1, 0);
    x2 = std::min(x2, surface.Width);
    y2 = std::min(y2, surface.Height);
    if (x1 >= x2 || y1 >= y2) {
        return {};
    }
    return QRect(QPoint(static_cast<int>(x1), static_cast<int>(y1)),
                 QPoint(static_cast<int>(x2 - 1), static_cast<int>(y2 - 1)));
}

// Tells the canvas's owner which part of the surface a drawing touched, when it touched any.
void TellChanged(const TCanvas::Impl& canvas, const QRect& changed) {
    if (canvas.Changed && !changed.isEmpty()) {
        canvas.Changed(changed);
    }
}

// round(numerator / denominator) with halves away from zero, for a positive denominator.
int64_t RoundedQuotient(Int128 numerator, Int128 denominator) {
    const Int128 twice = 2 * numerator;
    const Int128 q = numerator >= 0 ? (twice + denominator) / (2 * denominator)
                                    : -((-twice + denominator) / (2 * denominator));
    return static_cast<int64_t>(q);
}

// The left half of an ellipse outline in one device row. The ellipse runs through the centres
// of the box's outer pixels: centre (cx, cy), semi-axes a and b in device pixels. A row covers
// the band of y within half a pixel of its centre; where the curve passes through that band it
// spans from its outermost x (nearest the ellipse's middle height) to its innermost x.
struct RowSpan {
    bool Hit = false;
    int64_t From = 0;
    int64_t To = 0;
};

RowSpan LeftOutline(long double cx, long double cy, long double a, long double b, int64_t row) {
    const long double d = std::fabs(static_cast<long double>(row) - cy);
    const long double nearest = d <= 0.5L ? 0.0L : d - 0.5L;
    const long double farthest = d + 0.5L;
    if (nearest > b) {
        return {};
    }
    auto halfWidth = [&](long double dy) {
        if (dy >= b) {
            return 0.0L;
        }
        const long double q = dy / b;
        return a * std::sqrt(1.0L - q * q);
    };
    // A flat ellipse (b == 0) is a line along its middle row: the band holds its whole length.
    const long double outer = b == 0 ? a : halfWidth(nearest);
    const long double inner = halfWidth(farthest);
    return {true, static_cast<int64_t>(std::floor(cx - outer + 0.5L)),
            static_cast<int64_t>(std::floor(cx - inner + 0.5L))};
}

} // namespace

TCanvas::Impl::Impl(QImage& surface, std::function<void(const QRect&)> changed)
    : Surface(surface), Changed(std::move(changed)) {
    const QImage::Format format = Surface.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied) {
        Surface.convertTo(QImage::Format_RGB32);
    }
}

TCanvas::TCanvas(std::unique_ptr<Impl> impl) : Self(std::move(impl)) {}

TCanvas::~TCanvas() = default;

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    Surface surface(Self->Surface);
    const int64_t l = x1, t = y1, r = x2, b = y2;
    surface.Fill(l + 1, t + 1, r - 1, b - 1, ToQRgb(Brush.Color));
    surface.Fill(l, t, r, t + 1, PenColour);
    surface.Fill(l, b - 1, r, b, PenColour);
    surface.Fill(l, t, l + 1, b, PenColour);
    surface.Fill(r - 1, t, r, b, PenColour);
    TellChanged(*Self, ClippedRect(surface, l, t, r, b));
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    Surface surface(Self->Surface);
    const int64_t l = x1, t = y1, r = x2, b = y2;
    surface.Fill(l, t, r, b, ToQRgb(Brush.Color));
    TellChanged(*Self, ClippedRect(surface, l, t, r, b));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    Surface surface(Self->Surface);
    const QRect changed = ClippedRect(surface, x1, y1, x2, y2);
    if (changed.isEmpty()) {
        return;
    }
    // The box in device pixels; the pen is one logical pixel, so `thickness` device pixels.
    const int64_t left = static_cast<int64_t>(std::floor(x1 * surface.Ratio));
    const int64_t top = static_cast<int64_t>(std::floor(y1 * surface.Ratio));
    const int64_t right = static_cast<int64_t>(std::floor(x2 * surface.Ratio));
    const int64_t bottom = static_cast<int64_t>(std::floor(y2 * surface.Ratio));
    const int64_t thickness = std::max<int64_t>(1, std::llround(surface.Ratio));
    const long double a = (right - left - 1) / 2.0L;
    const long double b = (bottom - top - 1) / 2.0L;
    const long double cx = left + a;
    const long double cy = top + b;
    // Mirroring about the box's middle column keeps the two halves exactly symmetric.
    const int64_t mirror = left + right - 1;
    const QRgb brush = ToQRgb(Brush.Color);

    const int64_t firstRow = std::max<int64_t>(top, 0);
    const int64_t endRow = std::min<int64_t>(bottom, surface.Image.height());
    for (int64_t row = firstRow; row < endRow; ++row) {
        // The pen is the union of the curves of the concentric ellipses 0 .. thickness - 1
        // pixels inside the outer one.
        RowSpan pen;
        for (int64_t k = 0; k < thickness; ++k) {
            if (a - k < 0 || b - k < 0) {
                break;
            }
            const RowSpan span = LeftOutline(cx, cy, a - k, b - k, row);
            if (!span.Hit) {
                continue;
            }
            pen.From = pen.Hit ? std::min(pen.From, span.From) : span.From;
            pen.To = pen.Hit ? std::max(pen.To, span.To) : span.To;
            pen.Hit = true;
        }
        if (!pen.Hit) {
            continue;
        }
        if (2 * pen.To >= mirror) {
            // The two halves meet: the whole row is outline.
            surface.FillDevice(pen.From, row, mirror - pen.From + 1, row + 1, PenColour);
            continue;
        }
        surface.FillDevice(pen.From, row, pen.To + 1, row + 1, PenColour);
        surface.FillDevice(pen.To + 1, row, mirror - pen.To, row + 1, brush);
        surface.FillDevice(mirror - pen.To, row, mirror - pen.From + 1, row + 1, PenColour);
    }
    TellChanged(*Self, changed);
}

void TCanvas::MoveTo(int x, int y) {
    Self->PenX = x;
    Self->PenY = y;
}

void TCanvas::LineTo(int x, int y) {
    const int64_t x0 = Self->PenX, y0 = Self->PenY, x1 = x, y1 = y;
    Self->PenX = x;
    Self->PenY = y;
    const int64_t dx = x1 - x0, dy = y1 - y0;
    if (dx == 0 && dy == 0) {
        return;
    }
    Surface surface(Self->Surface);
    // The line steps one pixel along its major axis each time, from the start point up to but
    // not including the end point, whichever way it runs; the minor coordinate of step k is
    // the start's plus k * minor / major, rounded.
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int64_t major = xMajor ? std::abs(dx) : std::abs(dy);
    const int64_t majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t minorDelta = xMajor ? dy : dx;
    const int64_t majorStart = xMajor ? x0 : y0;
    const int64_t minorStart = xMajor ? y0 : x0;
    const int64_t majorSize = xMajor ? surface.Width : surface.Height;
    const int64_t minorSize = xMajor ? surface.Height : surface.Width;

    // Only the steps whose major coordinate lies on the surface: k in [kFirst, kLast].
    int64_t kFirst = 0, kLast = major - 1;
    if (majorStep > 0) {
        kFirst = std::max(kFirst, -majorStart);
        kLast = std::min(kLast, majorSize - 1 - majorStart);
    } else {
        kFirst = std::max(kFirst, majorStart - (majorSize - 1));
        kLast = std::min(kLast, majorStart);
    }
    int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
    auto plot = [&](int64_t px, int64_t py) {
        surface.Fill(px, py, px + 1, py + 1, PenColour);
        minX = std::min(minX, px);
        minY = std::min(minY, py);
        maxX = std::max(maxX, px);
        maxY = std::max(maxY, py);
    };
    if (minorDelta == 0 && kFirst <= kLast) {
        // A straight run: one fill, if its row or column is on the surface.
        if (minorStart >= 0 && minorStart < minorSize) {
            const int64_t a = majorStart + majorStep * kFirst;
            const int64_t b = majorStart + majorStep * kLast;
            const int64_t lo = std::min(a, b), hi = std::max(a, b);
            if (xMajor) {
                plot(lo, minorStart);
                plot(hi, minorStart);
                surface.Fill(lo, minorStart, hi + 1, minorStart + 1, PenColour);
            } else {
                plot(minorStart, lo);
                plot(minorStart, hi);
                surface.Fill(minorStart, lo, minorStart + 1, hi + 1, PenColour);
            }
        }
    } else {
        // Slanted: the game never draws one, but LineTo draws whatever line it is given.
        for (int64_t k = kFirst; k <= kLast; ++k) {
            const int64_t minor =
                minorStart + RoundedQuotient(static_cast<Int128>(k) * minorDelta, major);
            if (minor < 0 || minor >= minorSize) {
                continue;
            }
            const int64_t along = majorStart + majorStep * k;
            if (xMajor) {
                plot(along, minor);
            } else {
                plot(minor, along);
            }
        }
    }
    if (Self->Changed && minX <= maxX) {
        Self->Changed(ClippedRect(surface, minX, minY, maxX + 1, maxY + 1));
    }
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (text.empty() || Self->Surface.isNull()) {
        return;
    }
    const QFont font = ToQFont(Font);
    const QString shown = ToQString(text);
    const QFontMetrics metrics(font);
    const QRect box(x, y, metrics.horizontalAdvance(shown), metrics.height());
    {
        QPainter painter(&Self->Surface);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(ToQRgb(Font.Color)));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
    }
    const QRect surface(QPoint(0, 0), Self->Surface.deviceIndependentSize().toSize());
    const QRect touched = box.intersected(surface);
    if (!touched.isEmpty() && Self->Changed) {
        Self->Changed(touched);
    }
}

int TCanvas::TextWidth(const std::string& text) const {
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(ToQString(text));
}

int TCanvas::TextHeight(const std::string&) const {
    return QFontMetrics(ToQFont(Font)).height();
}

TColor TCanvas::Pixel(int x, int y) const {
    Surface surface(Self->Surface);
    if (x < 0 || y < 0 || x >= surface.Width || y >= surface.Height) {
        return -1;
    }
    // The device pixel at the middle of the logical one, so that at a ratio of 2 it reads the
    // drawing rather than the edge of a disc's anti-aliasing-free staircase.
    const auto dx = std::min<int64_t>(static_cast<int64_t>((x + 0.5) * surface.Ratio),
                                      surface.Image.width() - 1);
    const auto dy = std::min<int64_t>(static_cast<int64_t>((y + 0.5) * surface.Ratio),
                                      surface.Image.height() - 1);
    return FromQRgb(surface.Image.pixel(static_cast<int>(dx), static_cast<int>(dy)));
}

} // namespace platform
