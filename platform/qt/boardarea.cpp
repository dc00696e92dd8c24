// The board area: a transparent, focusable widget over the form, its key events and focus
// overlay, and the accessible table whose cells are made only when a reader asks for them.
#include "platform/boardarea.h"
#include "platform/forms.h"
#include "platform/qt/accessible.h"
#include "platform/qt/canvas_impl.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/convert.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <deque>
#include <unordered_map>

namespace platform {

namespace {

class BoardTable;

class BoardAreaWidget final : public QWidget {
    Q_OBJECT

public:
    BoardAreaWidget() {
        // Presses go through to the form, which handles them as before and so never gives the
        // area the focus; only the keyboard does.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::TabFocus);
        InstallAccessibleFactory();
    }

    ~BoardAreaWidget() override;

    TBoardArea* Owner = nullptr;
    // Set by the accessible table while it exists. Qt deletes the table once this widget is
    // gone, so the table is told first and touches the widget no more.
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
        TShiftState shift = 0;
        const Qt::KeyboardModifiers keys = event->modifiers();
        shift |= (keys & Qt::ShiftModifier) ? ssShift : 0;
        shift |= (keys & Qt::AltModifier) ? ssAlt : 0;
        shift |= (keys & Qt::ControlModifier) ? ssCtrl : 0;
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
    // never touched. Without the focus nothing is drawn, so the area shows the form unchanged.
    void paintEvent(QPaintEvent* event) override {
        if (!hasFocus() || Owner == nullptr || !Owner->OnPaintOverlay) {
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
    static TKey KeyOf(int key) {
        switch (key) {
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

    QImage Overlay;
};

// Counts as the table gives them, never negative, and a product that fits an int.
int SafeCount(const std::function<int()>& count) {
    return count ? std::max(count(), 0) : 0;
}

class BoardCell;

// The board as a table. Cells are made when a reader first asks for one and kept until the
// table's counts change or, beyond MaxMadeCells, until they are the oldest made; so what exists
// stays bounded whatever a reader walks, even a bridge asking for every child of a huge board.
class BoardTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTable(BoardAreaWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Table), Area(widget) {
        Area->Accessible = this;
    }
    ~BoardTable() override {
        DropCells();
        if (Area != nullptr) {
            Area->Accessible = nullptr;
        }
    }

    // Nothing of the table once its widget is gone.
    const TAccessibleTable* Table() const {
        return Area != nullptr && Area->Owner != nullptr ? &Area->Owner->Table : nullptr;
    }
    TBoardArea* Owner() const { return Area != nullptr ? Area->Owner : nullptr; }

    int Rows() const { return Table() != nullptr ? SafeCount(Table()->RowCount) : 0; }
    int Cols() const { return Table() != nullptr ? SafeCount(Table()->ColCount) : 0; }
    int Count() const {
        const long long cells = static_cast<long long>(Rows()) * Cols();
        return static_cast<int>(std::min<long long>(cells, INT_MAX));
    }

    // The cell's interface, made on first use; nullptr outside the table.
    BoardCell* Cell(int row, int col) const;

    // The current cell's row-major index while the area has the focus, else -1; makes nothing.
    int CurrentIndex() const {
        int row = 0, col = 0;
        const TAccessibleTable* table = Table();
        if (table == nullptr || !table->CurrentCell || !Area->hasFocus() ||
            !table->CurrentCell(row, col)) {
            return -1;
        }
        const int cols = Cols();
        if (row < 0 || col < 0 || row >= Rows() || col >= cols) {
            return -1;
        }
        return row * cols + col;
    }

    // The current cell while the area has the focus.
    BoardCell* Current() const {
        const int index = CurrentIndex();
        return index >= 0 ? Cell(index / Cols(), index % Cols()) : nullptr;
    }

    void DropCells() {
        auto made = std::move(Made);
        Made.clear();
        Order.clear();
        for (const auto& entry : made) {
            QAccessible::deleteAccessibleInterface(entry.second);
        }
    }

    // Deletes the oldest made cells beyond the bound, but never the one just made for a caller
    // nor the focused current cell, which a reader holds on to.
    void DropOldest(int keep) const {
        const int current = CurrentIndex();
        for (std::size_t turns = Order.size(); Made.size() > MaxMadeCells && turns > 0; --turns) {
            const int oldest = Order.front();
            Order.pop_front();
            if (oldest == keep || oldest == current) {
                Order.push_back(oldest);
                continue;
            }
            const auto found = Made.find(oldest);
            const QAccessible::Id id = found->second;
            Made.erase(found);
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    static constexpr std::size_t MaxMadeCells = 4096;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return Count(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Cols(); }
    int rowCount() const override { return Rows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { DropCells(); }

    BoardAreaWidget* Area;
    // Row-major index to the cache's id of the cell made for it, and the indexes oldest first.
    mutable std::unordered_map<int, QAccessible::Id> Made;
    mutable std::deque<int> Order;
};

class BoardCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    BoardCell(const BoardTable* table, int row, int col) : Table(table), Row(row), Col(col) {}

    bool isValid() const override {
        return Table != nullptr && Row < Table->Rows() && Col < Table->Cols();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Table->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return const_cast<BoardTable*>(Table); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const TAccessibleTable* table = Table->Table();
        if (t != QAccessible::Name || table == nullptr || !table->CellName || !isValid()) {
            return {};
        }
        return ToQString(table->CellName(Row, Col));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const TAccessibleTable* table = Table->Table();
        TRect box;
        if (table == nullptr || !table->CellBox || !table->CellBox(Row, Col, box)) {
            return {};
        }
        const QPoint origin = Table->Area->mapToGlobal(QPoint(0, 0));
        return QRect(QPoint(origin.x() + box.Left, origin.y() + box.Top),
                     QPoint(origin.x() + box.Right - 1, origin.y() + box.Bottom - 1));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        // By position: asking for the current cell could make it and so delete this one.
        state.focused = Table->CurrentIndex() == Row * Table->Cols() + Col;
        state.invisible = rect().isEmpty();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Col; }
    int rowIndex() const override { return Row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return const_cast<BoardTable*>(Table); }

    const BoardTable* Table;
    int Row;
    int Col;
};

BoardCell* BoardTable::Cell(int row, int col) const {
    const int cols = Cols();
    if (row < 0 || col < 0 || row >= Rows() || col >= cols) {
        return nullptr;
    }
    const int index = row * cols + col;
    if (const auto found = Made.find(index); found != Made.end()) {
        return static_cast<BoardCell*>(QAccessible::accessibleInterface(found->second));
    }
    auto* cell = new BoardCell(this, row, col);
    Made.emplace(index, QAccessible::registerAccessibleInterface(cell));
    Order.push_back(index);
    DropOldest(index);
    return cell;
}

QAccessibleInterface* BoardTable::child(int index) const {
    const int cols = Cols();
    if (index < 0 || cols == 0 || index >= Count()) {
        return nullptr;
    }
    return Cell(index / cols, index % cols);
}

int BoardTable::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const BoardCell*>(child);
    if (cell == nullptr || cell->Table != this || !cell->isValid()) {
        return -1;
    }
    return cell->Row * Cols() + cell->Col;
}

QAccessibleInterface* BoardTable::childAt(int x, int y) const {
    const TAccessibleTable* table = Table();
    if (table == nullptr || !table->CellAt) {
        return nullptr;
    }
    const QPoint local = Area->mapFromGlobal(QPoint(x, y));
    int row = 0, col = 0;
    if (!table->CellAt(local.x(), local.y(), row, col)) {
        return nullptr;
    }
    return Cell(row, col);
}

QAccessibleInterface* BoardTable::focusChild() const {
    return Current();
}

QAccessibleInterface* BoardTable::cellAt(int row, int column) const {
    return Cell(row, column);
}

BoardAreaWidget::~BoardAreaWidget() {
    if (Accessible != nullptr) {
        Accessible->Area = nullptr;
    }
}

} // namespace

QAccessibleInterface* BoardAreaAccessible(QObject* object) {
    auto* area = dynamic_cast<BoardAreaWidget*>(object);
    return area != nullptr ? new BoardTable(area) : nullptr;
}

namespace {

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
}

TBoardArea::~TBoardArea() {
    AreaWidget(*this)->Owner = nullptr;
}

void TBoardArea::Invalidate() {
    Internals().Widget->update();
}

void TBoardArea::SetAccessibleName(const std::string& name) {
    Internals().Widget->setAccessibleName(ToQString(name));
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
    if (table == nullptr || row < 0 || col < 0 || row >= table->Rows() || col >= table->Cols() ||
        !table->Made.contains(row * table->Cols() + col)) {
        return;
    }
    if (BoardCell* cell = table->Cell(row, col)) {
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
    if (BoardCell* cell = table->Current()) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        SendAccessibleEvent(event);
    }
}

} // namespace platform

#include "boardarea.moc"
