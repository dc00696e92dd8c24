// Set-up and play through the real window: SET, hand placement, PLAY, moves, the computer's
// answers and the boxes that announce the end of a game or refuse an input.
#include "tests/window/form_fixture.h"

#include <QWindow>

#include <algorithm>
#include <ostream>

namespace {

using Position = std::vector<std::string>;
using Texts = std::vector<std::string>;

const std::string YouWin = "Congratulation!! You Win!!";
const std::string ComputerWins = "Computer Win!!";

// The board, its counts, its layout and its drawing, to show that a refused input kept them.
struct Snapshot {
    std::optional<engine::Board> Board;
    BoardLayout Layout;
    QImage Square;
};

using SetUpMode = GameWindowTest;

TEST_F(SetUpMode, SetWithTheDefaultTextsMakesAnEmptyEightByEightBoard) {
    ASSERT_TRUE(Set("8", "8").empty());
    ASSERT_TRUE(Form->Game().Position().has_value());
    EXPECT_EQ(Form->Game().Position()->RowCount, 8);
    EXPECT_EQ(Form->Game().Position()->ColCount, 8);
    EXPECT_EQ(Form->Game().Position()->Cells, std::vector<engine::CellState>(64, engine::Empty));
    EXPECT_EQ(Form->Layout().CellWidth, 60);
    EXPECT_EQ(Form->Layout().GridLeft, 60);
    EXPECT_EQ(Form->Layout().GridTop, 60);
}

TEST_F(SetUpMode, ClicksToggleAndReplacePiecesWithAnyButton) {
    ASSERT_TRUE(Set("2", "3").empty());
    const QPoint p = CentreOf(0, 1);
    Press(p.x(), p.y());
    EXPECT_EQ(Picture(), (Position{".B.", "..."}));
    Press(p.x(), p.y(), Qt::RightButton);
    EXPECT_EQ(Picture(), (Position{"...", "..."}));
    EXPECT_EQ(PixelAt(p.x(), p.y()), BoardColour);
    Press(p.x(), p.y(), Qt::MiddleButton);
    Form->RadioButton2->SetChecked(true);
    Press(p.x(), p.y());
    EXPECT_EQ(Picture(), (Position{".W.", "..."}));
    EXPECT_EQ(PixelAt(p.x(), p.y()), WhitePieceColour);
    // Set-up enforces nothing: a row may hold several pieces of one colour.
    PressCell(0, 0);
    PressCell(0, 2);
    EXPECT_EQ(Picture(), (Position{"WWW", "..."}));
}

TEST_F(SetUpMode, BothPressesOfADoubleClickCount) {
    ASSERT_TRUE(Set("8", "8").empty());
    int presses = 0;
    const platform::TMouseEvent handler = Form->OnMouseDown;
    Form->OnMouseDown = [&](platform::TObject* sender, platform::TMouseButton button,
                            platform::TShiftState shift, int x, int y) {
        ++presses;
        handler(sender, button, shift, x, y);
    };
    // Through the window, as the system delivers a person's double click: press, release, then
    // a second press that Qt turns into a double-click event.
    QWindow* window = Widget()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint p = CentreOf(3, 3);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(engine::StateAt(*Form->Game().Position(), 3, 3), engine::Empty);
    EXPECT_EQ(PixelAt(p.x(), p.y()), BoardColour);
}

TEST_F(SetUpMode, ClicksBeforeTheFirstSetChangeNothing) {
    const QImage square = Square();
    Press(300, 300);
    EXPECT_FALSE(Form->Game().Position().has_value());
    EXPECT_EQ(Square(), square);
}

struct CountTextCase {
    std::string Rows, Cols;
    std::int32_t WantRows, WantCols;
};

// Printed in test names and failures instead of the case's bytes.
void PrintTo(const CountTextCase& c, std::ostream* out) {
    // A long text is named by its length and its end, which keeps the test's name short.
    const auto shown = [](const std::string& text) {
        return text.size() <= 16 ? "'" + text + "'"
                                 : std::to_string(text.size()) + " characters ending '" +
                                       text.substr(text.size() - 4) + "'";
    };
    *out << shown(c.Rows) << " x " << shown(c.Cols);
}

class AcceptedCounts : public GameWindowTest,
                       public ::testing::WithParamInterface<CountTextCase> {};

TEST_P(AcceptedCounts, MakeABoardOfThatSize) {
    const CountTextCase& c = GetParam();
    ASSERT_TRUE(Set(c.Rows, c.Cols).empty());
    ASSERT_TRUE(Form->Game().Position().has_value());
    EXPECT_EQ(Form->Game().Position()->RowCount, c.WantRows);
    EXPECT_EQ(Form->Game().Position()->ColCount, c.WantCols);
    EXPECT_EQ(Form->Game().Position()->Cells.size(),
              static_cast<std::size_t>(c.WantRows) * c.WantCols);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AcceptedCounts,
    ::testing::Values(CountTextCase{" 8", "$8", 8, 8}, CountTextCase{"0x3", "+010", 3, 10},
                      CountTextCase{"0", "0", 0, 0},
                      CountTextCase{"0", "2147483647", 0, 2147483647},
                      CountTextCase{"1", "599", 1, 599},
                      // The largest board SET accepts.
                      CountTextCase{"2048", "2048", 2048, 2048},
                      // Longer than Qt's usual limit for an edit box.
                      CountTextCase{std::string(40000, '0') + "8", "8", 8, 8}));

struct RefusedCase {
    std::string Rows, Cols;
    std::string Message; // as the error box shows it
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << "'" << c.Rows << "' x '" << c.Cols << "'";
}

class RefusedCounts : public GameWindowTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCounts, ShowTheErrorBoxAndKeepTheBoard) {
    const RefusedCase& c = GetParam();
    SetUpPosition({"B..W", ".WB."});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    ASSERT_EQ(Form->Game().Playing(), 1);
    Form->Label16->SetCaption("*1");
    const Snapshot before{Form->Game().Position(), Form->Layout(), Square()};

    Form->Edit1->SetText(c.Rows);
    Form->Edit2->SetText(c.Cols);
    const std::vector<SeenBox> boxes = WithBoxes([&] { Form->Button1->Click(); });

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, c.Message);
    EXPECT_EQ(boxes[0].Title, platform::Application->Title());
    EXPECT_EQ(boxes[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(Form->Game().Playing(), 0) << "SET leaves play mode before it reads the counts";
    EXPECT_EQ(Form->Game().Position()->RowCount, before.Board->RowCount);
    EXPECT_EQ(Form->Game().Position()->ColCount, before.Board->ColCount);
    EXPECT_EQ(Form->Game().Position()->Cells, before.Board->Cells);
    EXPECT_EQ(Form->Layout().CellWidth, before.Layout.CellWidth);
    EXPECT_EQ(Form->Layout().GridLeft, before.Layout.GridLeft);
    EXPECT_EQ(Form->Layout().GridTop, before.Layout.GridTop);
    EXPECT_EQ(Square(), before.Square);
    EXPECT_EQ(Form->Label16->Caption(), "*1");
    // The game is over all the same: a click now sets up a piece of the chosen colour.
    PressCell(0, 1);
    EXPECT_EQ(Picture()[0], "BB.W");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedCounts,
    ::testing::Values(RefusedCase{"8", "8 ", "'8 ' は整数ではありません."},
                      RefusedCase{"８", "8", "'８' は整数ではありません."},
                      RefusedCase{"", "8", "'' は整数ではありません."},
                      RefusedCase{"8", "1.0", "'1.0' は整数ではありません."},
                      RefusedCase{"2147483648", "8", "'2147483648' は整数ではありません."},
                      RefusedCase{"-1", "8", "'-1' は0以上の整数ではありません."},
                      RefusedCase{"8", "-$80000000", "'-$80000000' は0以上の整数ではありません."},
                      RefusedCase{"2049", "2048",
                                  "盤が大きすぎます（縦の数×横の数は4194304まで）."},
                      RefusedCase{"2147483647", "2147483647",
                                  "盤が大きすぎます（縦の数×横の数は4194304まで）."}));

TEST_F(SetUpMode, ColumnsAreReadBeforeRows) {
    Form->Edit1->SetText("x");
    Form->Edit2->SetText("y");
    EXPECT_EQ(TextsOf([&] { Form->Button1->Click(); }), (Texts{"'y' は整数ではありません."}));
}

TEST_F(SetUpMode, SetDuringAGameStartsAFreshSetUp) {
    SetUpPosition({"B.W", "W.B"});
    FixRandom({0});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    PressCell(0, 1);
    ASSERT_NE(Form->Label16->Caption(), "");
    ASSERT_EQ(Form->Game().Playing(), 1);
    ASSERT_TRUE(Set("4", "5").empty());
    EXPECT_EQ(Form->Game().Playing(), 0);
    EXPECT_EQ(Form->Label16->Caption(), "");
    EXPECT_EQ(Picture(), (Position{".....", ".....", ".....", "....."}));
    EXPECT_EQ(PixelAt(CentreOf(0, 0).x(), CentreOf(0, 0).y()), BoardColour);
}

using PlayMode = GameWindowTest;

TEST_F(PlayMode, PlayBeforeTheFirstSetDoesNothing) {
    auto& random = FixRandom({0});
    Form->RadioButton2->SetChecked(true);
    EXPECT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    EXPECT_EQ(Form->Game().Playing(), 0);
    EXPECT_EQ(random.Calls, 0u);
}

struct InvalidCase {
    Position Cells;
    std::string Message;
};

void PrintTo(const InvalidCase& c, std::ostream* out) {
    *out << c.Message;
}

class InvalidPositions : public GameWindowTest,
                         public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(InvalidPositions, AreReportedAndLeaveSetUpAsItWas) {
    SetUpPosition(GetParam().Cells);
    Form->RadioButton2->SetChecked(true);
    auto& random = FixRandom({0});
    EXPECT_EQ(TextsOf([&] { Form->Button2->Click(); }), (Texts{GetParam().Message}));
    EXPECT_EQ(Form->Game().Playing(), 0);
    EXPECT_EQ(Picture(), GetParam().Cells);
    EXPECT_EQ(random.Calls, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, InvalidPositions,
    ::testing::Values(InvalidCase{{"BB..", "BW.."}, "エラー：1行で黒が重複しています。"},
                      InvalidCase{{"BW..", "....", "W.B."}, "エラー：2行に黒がありません。"},
                      InvalidCase{{"BW..", "B.W.", "BWW."}, "エラー：3行で白が重複しています。"},
                      InvalidCase{{"B...", "BW.."}, "エラー：1行に白がありません。"},
                      // A board without columns fails its first row.
                      InvalidCase{{"", ""}, "エラー：1行に黒がありません。"}));

TEST_F(PlayMode, APersonWinsAWholeGame) {
    SetUpPosition({"B..W"});
    auto& random = FixRandom({0});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    EXPECT_EQ(Form->Game().Playing(), 1);
    EXPECT_EQ(random.Calls, 0u) << "black moves first";

    // Black closes the gap; white then has no move at all.
    EXPECT_EQ(TextsOf([&] { PressCell(0, 2); }), (Texts{YouWin}));
    EXPECT_EQ(Picture(), (Position{"..BW"}));
    EXPECT_EQ(random.Calls, 1u);
    EXPECT_EQ(Form->Game().Endgame(), 1);
    EXPECT_EQ(Form->Label16->Caption(), "0");
    EXPECT_EQ(Form->Game().Playing(), 1) << "the game is not locked after it ends";

    // The window stays in play mode until the next SET: a click still moves black, and the
    // computer answers, here by closing the gap again, which leaves black without a move.
    EXPECT_EQ(TextsOf([&] { PressCell(0, 0); }), (Texts{ComputerWins}));
    EXPECT_EQ(Picture(), (Position{"BW.."}));
    EXPECT_EQ(random.Calls, 2u);
}

TEST_F(PlayMode, TheComputerWinsAWholeGame) {
    SetUpPosition({"W..B"});
    FixRandom({0});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());

    EXPECT_TRUE(TextsOf([&] { PressCell(0, 2); }).empty());
    EXPECT_EQ(Picture(), (Position{".WB."}));
    EXPECT_EQ(Form->Label16->Caption(), "0");
    EXPECT_EQ(PixelAt(CentreOf(0, 1).x(), CentreOf(0, 1).y()), WhitePieceColour);
    EXPECT_EQ(PixelAt(CentreOf(0, 0).x(), CentreOf(0, 0).y()), BoardColour);

    EXPECT_EQ(TextsOf([&] { PressCell(0, 3); }), (Texts{ComputerWins}));
    EXPECT_EQ(Picture(), (Position{"..WB"}));
    EXPECT_EQ(Form->Label16->Caption(), "0") << "the label keeps what it showed";
    // Black has no move left: further clicks change nothing.
    EXPECT_TRUE(TextsOf([&] { PressCell(0, 0); }).empty());
    EXPECT_EQ(Picture(), (Position{"..WB"}));
}

TEST_F(PlayMode, TwoColumnsWithTheComputerFirstShowBothMessagesInOrder) {
    SetUpPosition({"BW", "WB"});
    Form->RadioButton2->SetChecked(true);
    auto& random = FixRandom({0});
    EXPECT_EQ(TextsOf([&] { Form->Button2->Click(); }), (Texts{YouWin, ComputerWins}));
    EXPECT_EQ(random.Calls, 1u);
    EXPECT_EQ(Picture(), (Position{"BW", "WB"}));
}

TEST_F(PlayMode, ZeroRowsPassAndEndAtOnceWithTheComputerFirst) {
    ASSERT_TRUE(Set("0", "5").empty());
    EXPECT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    EXPECT_EQ(Form->Game().Playing(), 1);
    Form->RadioButton2->SetChecked(true);
    EXPECT_EQ(TextsOf([&] { Form->Button2->Click(); }), (Texts{YouWin, ComputerWins}));
}

TEST_F(PlayMode, MessageBoxesCarryTheTitleAndOneOkButton) {
    SetUpPosition({"BW"});
    Form->RadioButton2->SetChecked(true);
    const std::vector<SeenBox> boxes = WithBoxes([&] { Form->Button2->Click(); });
    ASSERT_EQ(boxes.size(), 2u);
    for (const SeenBox& box : boxes) {
        EXPECT_EQ(box.Title, platform::Application->Title());
        EXPECT_EQ(box.Icon, QMessageBox::NoIcon);
        EXPECT_EQ(box.Buttons, (std::vector<std::string>{"OK"}));
    }
}

TEST_F(PlayMode, IllegalClicksAreIgnoredSilently) {
    SetUpPosition({"..B..W..", "W...B..."});
    auto& random = FixRandom({0});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    const QImage square = Square();
    const std::pair<int, int> illegal[] = {{0, 5}, {0, 6}, {0, 2}, {1, 0}, {1, 4}};
    for (const auto& [r, c] : illegal) {
        EXPECT_TRUE(TextsOf([&] { PressCell(r, c); }).empty()) << r << ", " << c;
    }
    for (const auto& [x, y] : {std::pair{30, 30}, {540, 100}, {300, 590}, {650, 300}}) {
        EXPECT_TRUE(TextsOf([&] { Press(x, y); }).empty()) << x << ", " << y;
    }
    EXPECT_EQ(Picture(), (Position{"..B..W..", "W...B..."}));
    EXPECT_EQ(Square(), square);
    EXPECT_EQ(random.Calls, 0u);
    EXPECT_EQ(Form->Label16->Caption(), "");
}

// Black at column 0 of three rows of ten, white at 2, 3 and 5: gaps 1, 2 and 4, value 7.
const Position ThreeByTen = {"B.W.......", "B..W......", "B....W...."};

struct PassOrderCase {
    std::int32_t Random;
    Position After;
    std::string Status;
};

void PrintTo(const PassOrderCase& c, std::ostream* out) {
    *out << "k = " << c.Random;
}

class ComputerFirst : public GameWindowTest, public ::testing::WithParamInterface<PassOrderCase> {};

TEST_P(ComputerFirst, MovesAtOnceAfterPlay) {
    SetUpPosition(ThreeByTen);
    Form->RadioButton2->SetChecked(true);
    FixRandom({GetParam().Random});
    EXPECT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    EXPECT_EQ(Picture(), GetParam().After);
    EXPECT_EQ(Form->Label16->Caption(), GetParam().Status);
    EXPECT_EQ(Form->Game().Endgame(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    PassOrders, ComputerFirst,
    ::testing::Values(
        // k mod 3 = 0 and 2: advance first, row 2's white steps from column 5 to 4.
        PassOrderCase{0, {"B.W.......", "B..W......", "B...W....."}, "0"},
        PassOrderCase{5, {"B.W.......", "B..W......", "B...W....."}, "0"},
        // k mod 3 = 1: retreat first, row 0's white moves from column 2 to 7.
        PassOrderCase{4, {"B......W..", "B..W......", "B....W...."}, "0"}));

// PLAY in the middle of a game starts it again from the position on the board: with the computer
// to move first, that is another move of the computer's, without black having moved.
TEST_F(PlayMode, PlayAgainDuringAGameGivesTheComputerAnotherMove) {
    SetUpPosition(ThreeByTen);
    Form->RadioButton2->SetChecked(true);
    FixRandom({0, 0});
    EXPECT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    EXPECT_EQ(Picture(), (Position{"B.W.......", "B..W......", "B...W....."}));
    EXPECT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    // Gaps 1, 2 and 3 are lost for the mover, so the computer takes its first legal move.
    EXPECT_EQ(Picture(), (Position{"BW........", "B..W......", "B...W....."}));
    EXPECT_EQ(Form->Game().Playing(), 1);
}

// A position in which black, to move first, has no move is a game like any other: PLAY shows no
// message, and the game is in play.
TEST_F(PlayMode, PlayWhereBlackCannotMoveShowsNoMessage) {
    SetUpPosition({"WB", "WB"});
    Form->RadioButton1->SetChecked(true);
    FixRandom({});
    EXPECT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    EXPECT_EQ(Form->Game().Playing(), 1);
    EXPECT_EQ(Picture(), (Position{"WB", "WB"}));
}

TEST_F(PlayMode, EndgameIsSetOnceAllPairsTouchAndMakesTheComputerAdvance) {
    // Row 0: black at 0, white beside it. Row 1: white at 0, black at 2, gap 1.
    SetUpPosition({"BW.....", "W.B...."});
    Form->RadioButton2->SetChecked(true);
    FixRandom({0, 1});
    EXPECT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    EXPECT_EQ(Picture(), (Position{"BW.....", ".WB...."}));
    EXPECT_EQ(Form->Game().Endgame(), 1);
    EXPECT_EQ(Form->Label16->Caption(), "0");

    // Black opens a gap of 3. With k mod 3 = 1 the retreat of row 0 to column 4 would win too,
    // but in the endgame the computer advances first and closes the gap again.
    EXPECT_TRUE(TextsOf([&] { PressCell(1, 5); }).empty());
    EXPECT_EQ(Picture(), (Position{"BW.....", "....WB."}));
    EXPECT_EQ(Form->Game().Endgame(), 1);

    // PLAY clears the flag again.
    Form->RadioButton1->SetChecked(true);
    EXPECT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    EXPECT_EQ(Form->Game().Endgame(), 0);
}

TEST_F(PlayMode, TheStatusShowsAValueOnlyAfterAMoveFromALostPosition) {
    // Gaps 1, 2 and 3: value 0, so the computer has no winning move and takes the first legal one.
    SetUpPosition({"B.W.....", "B..W....", "B...W..."});
    Form->RadioButton2->SetChecked(true);
    FixRandom({0});
    EXPECT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    EXPECT_EQ(Picture(), (Position{"BW......", "B..W....", "B...W..."}));
    EXPECT_EQ(Form->Label16->Caption(), "*1");
}

} // namespace
