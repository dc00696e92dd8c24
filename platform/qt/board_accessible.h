// The board area's accessible table: the board as rows and columns of cells, each made only when
// a reader first asks for it, and a bounded number of them kept.
#pragma once

#include "platform/accessible_table.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>

namespace platform {

// The cells a table has made, by row-major index, with the oldest first. They are kept until all
// are dropped at once or, beyond the bound, until they are the oldest made; so what exists stays
// bounded whatever a reader walks, even a bridge asking for every child of a huge board.
class MadeCells {
public:
    static constexpr std::size_t MaxMadeCells = 4096;

    // Drop deletes a cell that is let go of.
    explicit MadeCells(std::function<void(QAccessible::Id)> drop, std::size_t bound = MaxMadeCells);

    std::optional<QAccessible::Id> Find(int index) const;
    bool Contains(int index) const { return Made.contains(index); }
    std::size_t Size() const { return Made.size(); }

    // Records the cell just made for an index, then drops the oldest beyond the bound, but never
    // that one, which its caller is about to use, nor the cell at `keep` (the focused current
    // cell, which a reader holds on to; -1 for none).
    void Add(int index, QAccessible::Id id, int keep);
    // Drops the cell made for an index, if any.
    void DropOne(int index);
    void DropAll();

private:
    std::function<void(QAccessible::Id)> Drop;
    std::size_t Bound;
    std::unordered_map<int, QAccessible::Id> Made;
    std::deque<int> Order;
};

// The board area's widget as a table of the board's cells, described by the area's
// TAccessibleTable. Qt deletes the table after the widget is gone, so the widget tells it first
// and it touches neither the widget nor the area from then on.
class BoardTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // Gone runs when Qt deletes the table while the widget still lives.
    BoardTable(QWidget* area, const TAccessibleTable* source, std::function<void()> gone);
    ~BoardTable() override;

    // The area whose callbacks describe the table, once it is made and until it goes; without
    // one the table has no rows.
    void SetSource(const TAccessibleTable* source) { Source = source; }
    // The widget is going: the table touches it no more.
    void ForgetArea();

    int Rows() const;
    int Cols() const;
    int Count() const;

    // The cell's interface, made on first use; nullptr outside the table.
    QAccessibleInterface* Cell(int row, int col) const;
    // Whether a reader has been given the cell's interface, and so can have heard of it.
    bool Made(int row, int col) const;
    // The current cell's row-major index while the area has the focus, else -1; makes nothing.
    int CurrentIndex() const;
    // The current cell while the area has the focus.
    QAccessibleInterface* Current() const;
    void DropCells() { Cells.DropAll(); }
    // Lets go of one cell's interface, so that the next asking makes a new one.
    void DropCell(int row, int col);

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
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

private:
    friend class BoardCell;

    const TAccessibleTable* Table() const { return Source; }

    QWidget* Area;
    const TAccessibleTable* Source;
    std::function<void()> Gone;
    mutable MadeCells Cells;
};

} // namespace platform
