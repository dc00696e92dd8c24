// Colours, fonts and the canvas: the drawing primitives the game window uses, with the old
// framework's box rules (a box includes its left and top edge and excludes its right and bottom).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// 0x00BBGGRR: red in the low byte, as the game's colour constants expect.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
// The system colours name a colour by its use, and stand for the colour the desktop gives that
// use when it is drawn: a colour with the high byte 0xFF is the system colour of the number in
// its low byte. With no colour scheme from the desktop, the button face is F0F0F0 and the window
// text black.
inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;
// A tooltip's text and background, for a short note shown over a window's content; with no
// colour scheme, black on a pale yellow (FFFFE1).
inline constexpr TColor clInfoText = clSystemColor | 23;
inline constexpr TColor clInfoBk = clSystemColor | 24;

// The colour as 0x00BBGGRR, a system colour as the desktop gives it now.
TColor ColorToRGB(TColor color);

struct TFont {
    std::string Name = "Tahoma";
    // Negative: the character height in pixels (the em size), as the old framework stored it.
    int Height = -11;
    TColor Color = clWindowText;
};

// From now on a font that asks for the face `asked` shows the installed face `installed`
// instead, as a desktop's font links would; for face names of another system.
void SubstituteFace(const std::string& asked, const std::string& installed);

struct TBrush {
    TColor Color = clWhite;
};

class TCanvas {
public:
    class Impl;
    explicit TCanvas(std::unique_ptr<Impl> impl);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The fill of Rectangle and Ellipse. The pen is fixed: black, one pixel, solid.
    TBrush Brush;
    // The face, size and colour of TextOut.
    TFont Font;

    // The outline runs along x1, y1, x2 - 1 and y2 - 1; the inside is filled with the brush.
    // An empty box (x2 <= x1 or y2 <= y1) draws nothing. Parts outside the surface are clipped;
    // coordinates of any size are safe.
    void Rectangle(int x1, int y1, int x2, int y2);
    // The same box filled with the brush alone, without the pen's outline.
    void FillRect(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in the same box, outlined by the pen and filled with the brush.
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    // Draws from the current point up to, but not including, (x, y), which becomes current.
    void LineTo(int x, int y);

    // The text in Font, one line, its top-left corner at (x, y), on the surface as it is (no
    // background); clipped to the surface. Drawn as text is on screen, smoothed, so its pixels are
    // for the eye, not for counting.
    void TextOut(int x, int y, const std::string& text);
    // The size TextOut gives the text in Font.
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

    // The colour of one pixel of the surface, or -1 for a point outside it.
    TColor Pixel(int x, int y) const;

    Impl& Internals() { return *Self; }

private:
    std::unique_ptr<Impl> Self;
};

} // namespace platform
