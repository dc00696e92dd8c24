// Layout, drawing and hit-testing of the board square.
#include "window/BoardView.h"

#include "platform/sysutils.h"
#include "platform/texts.h"

#include <algorithm>
#include <string>
#include <vector>

using platform::TCanvas;

BoardLayout ComputeLayout(std::int32_t rowCount, std::int32_t colCount) {
    // A negative count would divide by zero at -2 and make no sense elsewhere; such a board has
    // no cells to show, like one that is too large.
    if (rowCount < 0 || colCount < 0) {
        return {0, 0, BoardSquareSize / 2, BoardSquareSize / 2};
    }
    // 64-bit, since a count near the 32-bit limit plus the two margin cells overflows.
    const std::int64_t cw = BoardSquareSize / (std::int64_t{colCount} + 2);
    const std::int64_t ch = BoardSquareSize / (std::int64_t{rowCount} + 2);
    const std::int64_t cell = ch < cw ? ch : cw;
    BoardLayout layout;
    layout.CellWidth = static_cast<std::int32_t>(cell);
    layout.CellHeight = static_cast<std::int32_t>(cell);
    layout.GridTop = static_cast<std::int32_t>((BoardSquareSize - cell * rowCount) / 2);
    layout.GridLeft = static_cast<std::int32_t>((BoardSquareSize - cell * colCount) / 2);
    return layout;
}

CellBox CellBoxOf(const BoardLayout& layout, CellRef cell) {
    const int side = layout.CellWidth;
    return {layout.GridLeft + cell.Col * side, layout.GridTop + cell.Row * side,
            layout.GridLeft + (cell.Col + 1) * side, layout.GridTop + (cell.Row + 1) * side};
}

namespace {

// The index whose cell span [origin + i * cell, origin + (i + 1) * cell) holds p, or none.
std::optional<std::int32_t> SpanIndex(std::int64_t p, std::int64_t origin, std::int64_t cell,
                                      std::int32_t count) {
    if (cell <= 0 || count <= 0 || p < origin) {
        return std::nullopt;
    }
    const std::int64_t i = (p - origin) / cell;
    if (i >= count) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(i);
}

} // namespace

std::optional<CellRef> CellAt(const BoardLayout& layout, std::int32_t rowCount,
                              std::int32_t colCount, int x, int y) {
    // The inverse of CellBoxOf, which draws square cells of CellWidth.
    const auto col = SpanIndex(x, layout.GridLeft, layout.CellWidth, colCount);
    const auto row = SpanIndex(y, layout.GridTop, layout.CellWidth, rowCount);
    if (!row || !col) {
        return std::nullopt;
    }
    return CellRef{*row, *col};
}

void DrawBoardFrame(TCanvas& canvas, const BoardLayout& layout, std::int32_t rowCount,
                    std::int32_t colCount) {
    canvas.Brush.Color = BoardColour;
    canvas.Rectangle(0, 0, BoardSquareSize, BoardSquareSize);
    const int cell = layout.CellWidth;
    // With cells of no size (also what a negative count gets) every grid line has no length
    // and draws nothing, so skip the millions of them a huge board would otherwise visit.
    if (cell <= 0) {
        return;
    }
    const int right = layout.GridLeft + colCount * cell;
    const int bottom = layout.GridTop + rowCount * cell;
    for (std::int32_t i = 0; i <= rowCount; ++i) {
        canvas.MoveTo(layout.GridLeft, layout.GridTop + i * cell);
        canvas.LineTo(right, layout.GridTop + i * cell);
    }
    for (std::int32_t i = 0; i <= colCount; ++i) {
        canvas.MoveTo(layout.GridLeft + i * cell, layout.GridTop);
        canvas.LineTo(layout.GridLeft + i * cell, bottom);
    }
}

void DrawPiece(TCanvas& canvas, const BoardLayout& layout, CellRef cell, engine::CellState colour) {
    canvas.Brush.Color = colour == engine::Black ? BlackPieceColour : WhitePieceColour;
    const CellBox box = CellBoxOf(layout, cell);
    canvas.Ellipse(box.X1, box.Y1, box.X2, box.Y2);
}

void EraseCell(TCanvas& canvas, const BoardLayout& layout, CellRef cell) {
    canvas.Brush.Color = BoardColour;
    const CellBox box = CellBoxOf(layout, cell);
    canvas.Rectangle(box.X1, box.Y1, box.X2, box.Y2);
}

void DrawBoard(TCanvas& canvas, const BoardLayout& layout, const engine::Board& board) {
    DrawBoardFrame(canvas, layout, board.RowCount, board.ColCount);
    // Pieces in cells of no size draw nothing at all.
    if (layout.CellWidth <= 0) {
        return;
    }
    for (std::int32_t r = 0; r < board.RowCount; ++r) {
        for (std::int32_t c = 0; c < board.ColCount; ++c) {
            const engine::CellState state = engine::StateAt(board, r, c);
            if (state != engine::Empty) {
                DrawPiece(canvas, layout, {r, c}, state);
            }
        }
    }
}

namespace {

// The cursor's and the marks' frames are this thick in a cell of the layout.
int FrameThickness(const BoardLayout& layout) {
    return std::clamp(layout.CellWidth / 12, 1, 4);
}

// A frame of the brush's colour along the inside of the box, or the whole box when it is too
// small for a frame with a hole.
void DrawFrame(TCanvas& canvas, CellBox box, int thickness) {
    if (box.X2 - box.X1 <= 2 * thickness) {
        canvas.FillRect(box.X1, box.Y1, box.X2, box.Y2);
        return;
    }
    canvas.FillRect(box.X1, box.Y1, box.X2, box.Y1 + thickness);
    canvas.FillRect(box.X1, box.Y2 - thickness, box.X2, box.Y2);
    canvas.FillRect(box.X1, box.Y1 + thickness, box.X1 + thickness, box.Y2 - thickness);
    canvas.FillRect(box.X2 - thickness, box.Y1 + thickness, box.X2, box.Y2 - thickness);
}

// A disc touches its box in the middle of each side, where a frame would flatten it into a
// square; drawn again over the frame, exactly as the board draws it, it stays round, and the
// frame shows in the four corners around it. A disc of fewer than five pixels fills the corners
// too, and would hide the frame; so small a disc is no circle anyway, and the frame stays over it.
void KeepDiscRound(TCanvas& canvas, const BoardLayout& layout, CellRef cell,
                   engine::CellState piece) {
    if (piece != engine::Empty && layout.CellWidth >= SmallestRoundDisc) {
        DrawPiece(canvas, layout, cell, piece);
    }
}

} // namespace

void DrawCursor(TCanvas& canvas, const BoardLayout& layout, CellRef cell, engine::CellState piece) {
    canvas.Brush.Color = CursorColour;
    DrawFrame(canvas, CellBoxOf(layout, cell), FrameThickness(layout));
    KeepDiscRound(canvas, layout, cell, piece);
}

void DrawMark(TCanvas& canvas, const BoardLayout& layout, CellRef cell, engine::CellState piece) {
    const CellBox box = CellBoxOf(layout, cell);
    const int thickness = FrameThickness(layout);
    canvas.Brush.Color = MarkColour;
    if (layout.CellWidth <= 4 * thickness) {
        canvas.FillRect(box.X1, box.Y1, box.X2, box.Y2);
    } else {
        DrawFrame(canvas,
                  {box.X1 + thickness, box.Y1 + thickness, box.X2 - thickness, box.Y2 - thickness},
                  thickness);
    }
    // Below SmallestMarkedDisc the disc, drawn whole again, would cover the frame's corners as
    // well; the frame then lies over the disc's edge, so that a piece's cell shows its mark.
    if (layout.CellWidth >= SmallestMarkedDisc) {
        KeepDiscRound(canvas, layout, cell, piece);
    }
}

namespace {

// The length of the UTF-8 character that starts with the byte.
std::size_t CharacterLength(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// The text in lines no wider than `width` in the canvas's font: each line as long as fits,
// ended after its last space or comma where there is one, else after its last character that
// fits, and never empty.
std::vector<std::string> Lines(const TCanvas& canvas, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        std::size_t lastBreak = std::string::npos;
        while (end < text.size()) {
            const std::size_t next = end + CharacterLength(static_cast<unsigned char>(text[end]));
            if (end > start && canvas.TextWidth(text.substr(start, next - start)) > width) {
                break;
            }
            const std::string character = text.substr(end, next - end);
            end = std::min(next, text.size());
            if (character == " " || character == "、" || character == "," || character == "。") {
                lastBreak = end;
            }
        }
        if (end < text.size() && lastBreak != std::string::npos) {
            end = lastBreak;
        }
        std::string line = text.substr(start, end - start);
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        lines.push_back(line);
        start = end;
        while (start < text.size() && text[start] == ' ') {
            ++start;
        }
    }
    return lines;
}

} // namespace

void DrawNotice(TCanvas& canvas, const std::string& text) {
    canvas.Font = {"ＭＳ Ｐゴシック", -15, platform::clInfoText};
    const std::vector<std::string> lines = Lines(canvas, text, NoticeWidth);
    constexpr int padding = 6;
    const int lineHeight = canvas.TextHeight("Mg");
    int widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, canvas.TextWidth(line));
    }
    const int width = widest + 2 * padding;
    const int height = static_cast<int>(lines.size()) * lineHeight + 2 * padding;
    const int left = (BoardSquareSize - width) / 2;
    const int top = BoardSquareSize - height - 12;
    canvas.Brush.Color = platform::clInfoBk;
    canvas.Rectangle(left, top, left + width, top + height);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        canvas.TextOut(left + padding, top + padding + static_cast<int>(i) * lineHeight, lines[i]);
    }
}

platform::TText CellName(std::int32_t r, std::int32_t c, engine::CellState state) {
    // One whole text for each state, so that a language can order the words as it needs.
    const char* name = nullptr;
    if (state == engine::Black) {
        //: A cell as a screen reader names it, what stands there first: %1 is its row and %2 its
        //: column, from 1.
        name = KELVARO_TEXT("Kelvaro", "くろ %1ぎょう %2れつ");
    } else if (state == engine::White) {
        //: A cell as a screen reader names it, what stands there first: %1 is its row and %2 its
        //: column, from 1.
        name = KELVARO_TEXT("Kelvaro", "しろ %1ぎょう %2れつ");
    } else {
        //: A cell as a screen reader names it, what stands there first: %1 is its row and %2 its
        //: column, from 1.
        name = KELVARO_TEXT("Kelvaro", "あき %1ぎょう %2れつ");
    }
    return {name, {platform::TText::Number(r + 1), platform::TText::Number(c + 1)}};
}
