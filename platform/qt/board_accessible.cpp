// The board area's accessible table and its cells, and the bounded store of the cells made.
#include "platform/qt/board_accessible.h"
#include "platform/qt/convert.h"

#include <QWidget>

#include <algorithm>
#include <climits>
#include <utility>

namespace platform {

MadeCells::MadeCells(std::function<void(QAccessible::Id)> drop, std::size_t bound)
    : Drop(std::move(drop)), Bound(bound) {}

std::optional<QAccessible::Id> MadeCells::Find(int index) const {
    if (const auto found = Made.find(index); found != Made.end()) {
        return found->second;
    }
    return std::nullopt;
}

void MadeCells::Add(int index, QAccessible::Id id, int keep) {
    Made.emplace(index, id);
    Order.push_back(index);
    for (std::size_t turns = Order.size(); Made.size() > Bound && turns > 0; --turns) {
        const int oldest = Order.front();
        Order.pop_front();
        if (oldest == index || oldest == keep) {
            Order.push_back(oldest);
            continue;
        }
        const auto found = Made.find(oldest);
        const QAccessible::Id dropped = found->second;
        Made.erase(found);
        Drop(dropped);
    }
}

void MadeCells::DropOne(int index) {
    const auto found = Made.find(index);
    if (found == Made.end()) {
        return;
    }
    const QAccessible::Id dropped = found->second;
    Made.erase(found);
    Order.erase(std::find(Order.begin(), Order.end(), index));
    Drop(dropped);
}

void MadeCells::DropAll() {
    auto made = std::move(Made);
    Made.clear();
    Order.clear();
    for (const auto& entry : made) {
        Drop(entry.second);
    }
}

namespace {

// Counts as the table gives them, never negative.
int SafeCount(const std::function<int()>& count) {
    return count ? std::max(count(), 0) : 0;
}

} // namespace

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
        return ToQString(table->CellName(Row, Col).Resolved());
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

// The board is a canvas that offers the table interface, rather than a table: Orca reads every
// cell of a GUI table's row each time the focus enters a new row, in speech and in braille,
// asking the program for each cell (598 of them a key press on the largest board, two seconds
// each), where the player wants the one cell the cursor went to. Nor is it a grouping (a panel),
// whose every descendant Orca walks for labels as the focus enters it. The cells keep their role
// and position, and a reader that looks for the table interface still finds the rows, columns
// and cells.
BoardTable::BoardTable(QWidget* area, const TAccessibleTable* source, std::function<void()> gone)
    : QAccessibleWidget(area, QAccessible::Canvas), Area(area), Source(source),
      Gone(std::move(gone)), Cells(QAccessible::deleteAccessibleInterface) {}

BoardTable::~BoardTable() {
    DropCells();
    if (Gone) {
        Gone();
    }
}

void BoardTable::ForgetArea() {
    Area = nullptr;
    Source = nullptr;
    Gone = nullptr;
}

int BoardTable::Rows() const {
    return Table() != nullptr ? SafeCount(Table()->RowCount) : 0;
}

int BoardTable::Cols() const {
    return Table() != nullptr ? SafeCount(Table()->ColCount) : 0;
}

// A product that fits an int.
int BoardTable::Count() const {
    const long long cells = static_cast<long long>(Rows()) * Cols();
    return static_cast<int>(std::min<long long>(cells, INT_MAX));
}

int BoardTable::CurrentIndex() const {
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

QAccessibleInterface* BoardTable::Current() const {
    const int index = CurrentIndex();
    return index >= 0 ? Cell(index / Cols(), index % Cols()) : nullptr;
}

QAccessibleInterface* BoardTable::Cell(int row, int col) const {
    const int cols = Cols();
    if (row < 0 || col < 0 || row >= Rows() || col >= cols) {
        return nullptr;
    }
    const int index = row * cols + col;
    if (const std::optional<QAccessible::Id> made = Cells.Find(index)) {
        return QAccessible::accessibleInterface(*made);
    }
    auto* cell = new BoardCell(this, row, col);
    Cells.Add(index, QAccessible::registerAccessibleInterface(cell), CurrentIndex());
    return cell;
}

void BoardTable::DropCell(int row, int col) {
    if (row >= 0 && col >= 0 && row < Rows() && col < Cols()) {
        Cells.DropOne(row * Cols() + col);
    }
}

bool BoardTable::Made(int row, int col) const {
    return row >= 0 && col >= 0 && row < Rows() && col < Cols() &&
           Cells.Contains(row * Cols() + col);
}

void* BoardTable::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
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

} // namespace platform
