// A focusable area of a form for a grid of cells: keys, a focus overlay, and a table that screen
// readers can read, whose cells are described on demand by callbacks.
#pragma once

#include "platform/accessible_table.h"
#include "platform/controls.h"
#include "platform/graphics.h"

#include <functional>
#include <string>

namespace platform {

using TOverlayEvent = std::function<void(TObject* sender, TCanvas& canvas)>;

// The area lets every mouse press through to the form under it, so a click never gives it the
// focus; it takes the focus from the keyboard (Tab) or from SetFocus only.
class TBoardArea : public TWinControl {
public:
    explicit TBoardArea(TWinControl* parent);
    ~TBoardArea() override;

    // Keys pressed while the area has the focus, Tab and Shift+Tab excepted.
    TKeyEvent OnKeyDown;
    // Runs each time the area is painted while it has the focus (or OverlayWithoutFocus is set),
    // with a canvas whose drawing lies over the form's own image on screen and is never part of it.
    // The area paints itself again when it gains or loses the focus; Invalidate asks for it
    // otherwise.
    TOverlayEvent OnPaintOverlay;
    void Invalidate();
    // While set, the overlay is painted also without the focus, for marks that must show wherever
    // the focus is. Invalidate after changing it.
    bool OverlayWithoutFocus = false;

    // CellName gives each cell's name as a reader says it.
    TAccessibleTable Table;
    // Tell readers what changed: the table's counts (every cell made so far is dropped), one
    // cell's contents, or which cell is current.
    void TableChanged();
    void CellChanged(int row, int col);
    void CurrentCellChanged();
};

} // namespace platform
