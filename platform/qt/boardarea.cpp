// The board area: a transparent, focusable widget over the form, its key events and focus
// overlay; its accessible table is in board_accessible.cpp.
#include "platform/boardarea.h"
#include "platform/forms.h"
#include "platform/qt/accessible.h"
#include "platform/qt/board_accessible.h"
#include "platform/qt/canvas_impl.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/convert.h"
#include "platform/texts.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace platform {

namespace {

class BoardAreaWidget final : public QWidget, public OwnAccessible {
    Q_OBJECT

public:
    BoardAreaWidget() {
        // Presses go through to the form, which handles them as before and so never gives the
        // area the focus; only the keyboard does.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::TabFocus);
    }

    ~BoardAreaWidget() override;

    // The board reads as a table of its cells.
    QAccessibleInterface* MakeAccessible() override;

    TBoardArea* Owner = nullptr;
    // The accessible table while it exists. Qt deletes the table once this widget is gone, so
    // the table is told first and touches the widget no more.
    BoardTable* Accessible = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        TKey key = KeyOf(event->key());
        // A held Space or Return acts once: its repeats would toggle a piece back, make further
        // moves or close a box before it is read. Held arrows, Home and End keep repeating.
        if (event->isAutoRepeat() && (key == vkSpace || key == vkReturn)) {
            event->accept();
            return;
        }
        if (Owner == nullptr || !Owner->OnKeyDown || key == 0) {
            QWidget::keyPressEvent(event);
            return;
        }
        const TShiftState shift = ShiftStateOf(event->modifiers());
        TBoardArea* area = Owner;
        Application->Dispatch([&] { area->OnKeyDown(area, key, shift); });
        if (key != 0) {
            event->ignore();
        }
    }

    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        update();
        // Qt announces the area itself once this returns; the current cell follows it, so that
        // a reader lands on the cell.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus() && Owner != nullptr) {
                Owner->CurrentCellChanged();
            }
        });
    }

    void focusOutEvent(QFocusEvent* event) override {
        QWidget::focusOutEvent(event);
        update();
    }

    // The overlay is drawn on a transparent image of the area's size at the screen's pixel
    // ratio, and that image over what the form has painted beneath: the form's own image is
    // never touched. Without the focus nothing is drawn, unless asked for, so the area shows the
    // form unchanged.
    void paintEvent(QPaintEvent* event) override {
        if (Owner == nullptr || !Owner->OnPaintOverlay ||
            !(hasFocus() || Owner->OverlayWithoutFocus)) {
            return;
        }
        const qreal ratio = devicePixelRatioF();
        const QSize device(static_cast<int>(std::ceil(width() * ratio)),
                           static_cast<int>(std::ceil(height() * ratio)));
        if (Overlay.size() != device || Overlay.devicePixelRatio() != ratio) {
            Overlay = QImage(device, QImage::Format_ARGB32_Premultiplied);
            Overlay.setDevicePixelRatio(ratio);
        }
        Overlay.fill(Qt::transparent);
        TCanvas canvas(std::make_unique<TCanvas::Impl>(Overlay, nullptr));
        TBoardArea* area = Owner;
        Application->Dispatch([&] { area->OnPaintOverlay(area, canvas); });
        QPainter painter(this);
        painter.setClipRegion(event->region());
        painter.drawImage(QPoint(0, 0), Overlay);
    }

private:
    QImage Overlay;
};

BoardAreaWidget::~BoardAreaWidget() {
    if (Accessible != nullptr) {
        Accessible->ForgetArea();
    }
}

QAccessibleInterface* BoardAreaWidget::MakeAccessible() {
    Accessible = new BoardTable(this, Owner != nullptr ? &Owner->Table : nullptr,
                                [this] { Accessible = nullptr; });
    return Accessible;
}

BoardAreaWidget* AreaWidget(TBoardArea& area) {
    return static_cast<BoardAreaWidget*>(area.Internals().Widget);
}

// The table's interface if Qt has made it; asking for it would make it.
BoardTable* MadeTable(TBoardArea& area) {
    return AreaWidget(area)->Accessible;
}

} // namespace

TBoardArea::TBoardArea(TWinControl* parent)
    : TWinControl(parent, std::make_unique<Impl>(new BoardAreaWidget)) {
    AreaWidget(*this)->Owner = this;
    if (BoardTable* table = MadeTable(*this)) {
        table->SetSource(&Table);
    }
}

TBoardArea::~TBoardArea() {
    AreaWidget(*this)->Owner = nullptr;
    if (BoardTable* table = MadeTable(*this)) {
        table->SetSource(nullptr);
    }
}

void TBoardArea::Invalidate() {
    Internals().Widget->update();
}

void TBoardArea::TableChanged() {
    if (BoardTable* table = MadeTable(*this)) {
        table->DropCells();
    }
    if (AccessibleEventsWanted()) {
        QAccessibleTableModelChangeEvent event(Internals().Widget,
                                               QAccessibleTableModelChangeEvent::ModelReset);
        SendAccessibleEvent(event);
    }
}

void TBoardArea::CellChanged(int row, int col) {
    if (!AccessibleEventsWanted()) {
        return;
    }
    // A reader can only have heard of cells it asked for; the others need no telling.
    BoardTable* table = MadeTable(*this);
    if (table == nullptr || !table->Made(row, col)) {
        return;
    }
    // Orca ignores a name change of a table cell, and a focus event for the object it already
    // has as the focus. So the focused cell that changed is told as a new object taking the
    // focus, which it reads out with its new contents.
    if (table->CurrentIndex() == row * table->Cols() + col) {
        table->DropCell(row, col);
        if (QAccessibleInterface* cell = table->Current()) {
            QAccessibleEvent event(cell, QAccessible::Focus);
            SendAccessibleEvent(event);
        }
        return;
    }
    if (QAccessibleInterface* cell = table->Cell(row, col)) {
        QAccessibleEvent event(cell, QAccessible::NameChanged);
        SendAccessibleEvent(event);
    }
}

void TBoardArea::CurrentCellChanged() {
    if (!AccessibleEventsWanted() || !Focused()) {
        return;
    }
    auto* table =
        dynamic_cast<BoardTable*>(QAccessible::queryAccessibleInterface(Internals().Widget));
    if (table == nullptr) {
        return;
    }
    if (QAccessibleInterface* cell = table->Current()) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        SendAccessibleEvent(event);
    }
}

} // namespace platform

#include "boardarea.moc"
