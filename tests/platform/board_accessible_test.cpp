// The board table's store of made cells, without a widget: which cells it lets go of beyond its
// bound, which it never lets go of, and that it lets go of each exactly once.
#include "platform/qt/board_accessible.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

// The id a test gives the cell of an index, so that a dropped id names its index.
QAccessible::Id IdOf(int index) {
    return static_cast<QAccessible::Id>(1000 + index);
}

class MadeCellsTest : public ::testing::Test {
protected:
    MadeCells Cells(std::size_t bound) {
        return MadeCells([this](QAccessible::Id id) { Dropped.push_back(id); }, bound);
    }
    static void Add(MadeCells& cells, int index, int keep = -1) {
        cells.Add(index, IdOf(index), keep);
    }

    std::vector<QAccessible::Id> Dropped;
};

TEST_F(MadeCellsTest, WithinTheBoundEveryCellIsKeptAndFound) {
    MadeCells cells = Cells(3);
    for (int index : {7, 2, 9}) {
        Add(cells, index);
    }
    EXPECT_TRUE(Dropped.empty());
    EXPECT_EQ(cells.Size(), 3u);
    EXPECT_EQ(cells.Find(2), IdOf(2));
    EXPECT_TRUE(cells.Contains(9));
    EXPECT_EQ(cells.Find(4), std::nullopt);
    EXPECT_FALSE(cells.Contains(4));
}

TEST_F(MadeCellsTest, BeyondTheBoundTheOldestMadeGoFirst) {
    MadeCells cells = Cells(3);
    for (int index : {7, 2, 9, 4, 5}) {
        Add(cells, index);
    }
    EXPECT_EQ(Dropped, (std::vector{IdOf(7), IdOf(2)}));
    EXPECT_EQ(cells.Size(), 3u);
    EXPECT_FALSE(cells.Contains(7));
    EXPECT_FALSE(cells.Contains(2));
    for (int index : {9, 4, 5}) {
        EXPECT_EQ(cells.Find(index), IdOf(index)) << index;
    }
}

// The kept cell (the focused current one) stays however old it gets, and the cells after it go
// in their order.
TEST_F(MadeCellsTest, TheKeptCellIsNeverDropped) {
    MadeCells cells = Cells(2);
    Add(cells, 0, 0);
    for (int index = 1; index <= 5; ++index) {
        Add(cells, index, 0);
    }
    EXPECT_EQ(Dropped, (std::vector{IdOf(1), IdOf(2), IdOf(3), IdOf(4)}));
    EXPECT_TRUE(cells.Contains(0));
    EXPECT_TRUE(cells.Contains(5));

    // Once another cell is kept, the old one is the oldest and goes next.
    Dropped.clear();
    Add(cells, 6, 5);
    EXPECT_EQ(Dropped, (std::vector{IdOf(0)}));
    EXPECT_TRUE(cells.Contains(5));
    EXPECT_TRUE(cells.Contains(6));
}

// With a bound of one, the cell just made and the kept cell both stay: the store goes over its
// bound rather than drop either, and does not loop looking for another.
TEST_F(MadeCellsTest, TheCellJustMadeAndTheKeptCellStayEvenOverTheBound) {
    MadeCells cells = Cells(1);
    Add(cells, 3, 3);
    Add(cells, 8, 3);
    EXPECT_TRUE(Dropped.empty());
    EXPECT_EQ(cells.Size(), 2u);
    Add(cells, 9, 3);
    EXPECT_EQ(Dropped, (std::vector{IdOf(8)}));
    EXPECT_EQ(cells.Size(), 2u);
}

TEST_F(MadeCellsTest, DroppingAllLetsGoOfEachCellOnceAndForgetsThem) {
    MadeCells cells = Cells(2);
    for (int index : {1, 2, 3}) {
        Add(cells, index);
    }
    Dropped.clear();
    cells.DropAll();
    std::sort(Dropped.begin(), Dropped.end());
    EXPECT_EQ(Dropped, (std::vector{IdOf(2), IdOf(3)}));
    EXPECT_EQ(cells.Size(), 0u);
    EXPECT_FALSE(cells.Contains(2));

    // A cell made afterwards counts from nothing: no stale order drops it or another.
    Dropped.clear();
    Add(cells, 2);
    Add(cells, 5);
    EXPECT_TRUE(Dropped.empty());
    EXPECT_EQ(cells.Find(2), IdOf(2));
}

} // namespace
