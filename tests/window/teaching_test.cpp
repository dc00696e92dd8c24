// The window's own keys: take-back and replay, the hint and the last move with their marks, a
// random position, Return in a count box and the help box, each in each state, refusals included.
#include "engine/nim.h"
#include "platform/qt/accessible.h"
#include "platform/texts.h"
#include "tests/support/accessible_events.h"
#include "tests/window/keyboard_fixture.h"
#include "window/Spoken.h"
#include "window/panel_layout.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string NotInPlay = "まだ ゲームでは ありません、さきに プレイを おしてください";

class Teaching : public HeardKeyboard {
protected:
    // The game's state as a player sees it.
    struct State {
        std::vector<std::string> Cells;
        std::string Status;
        std::uint8_t Playing, Endgame;
        bool operator==(const State&) const = default;
    };
    State Now() {
        return {Picture(), Form->Label16->Caption(), Form->Game().Playing(),
                Form->Game().Endgame()};
    }

    // Black's first legal move from the top, the nearest cell towards white.
    std::optional<CellRef> AnyBlackMove() {
        for (std::int32_t r = 0; r < Form->Game().Position()->RowCount; ++r) {
            const auto [b, w] = engine::FindPieces(*Form->Game().Position(), r);
            for (const std::int32_t c : {b < w ? b + 1 : b - 1, b < w ? b - 1 : b + 1}) {
                if (c >= 0 && c < Form->Game().Position()->ColCount &&
                    engine::IsLegalBlackMove(*Form->Game().Position(), r, c)) {
                    return CellRef{r, c};
                }
            }
        }
        return std::nullopt;
    }
};

// A key that cannot act changes nothing on screen and says why.
TEST_F(Teaching, EveryKeyThatCannotActChangesNothingAndSaysWhy) {
    struct Refusal {
        Qt::Key KeyCode;
        Qt::KeyboardModifiers Modifiers;
        std::string Reason;
    };
    const auto refuse = [&](const char* state, std::initializer_list<Refusal> refusals) {
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(std::string(state) + ": " +
                         QKeySequence(r.KeyCode | r.Modifiers).toString().toStdString());
            FocusSet();
            const QImage before = Shown();
            const State was = Now();
            Said();
            EXPECT_TRUE(WithBoxes([&] { Key(r.KeyCode, r.Modifiers); }).empty());
            EXPECT_EQ(Said(), std::vector<std::string>{r.Reason});
            EXPECT_EQ(Now(), was);
            // Seen as well as heard: in a note over the board, which the next key takes away.
            EXPECT_EQ(Form->NoticeShown(), r.Reason);
            EXPECT_NE(Shown(), before);
            Key(Qt::Key_Shift);
            EXPECT_EQ(Form->NoticeShown(), r.Reason) << "a modifier alone leaves it";
            Key(Qt::Key_Escape);
            EXPECT_EQ(Form->NoticeShown(), std::nullopt);
            EXPECT_EQ(Shown(), before);
        }
    };
    const std::string noBoard = "まだ ばんが ありません、さきに セットを おしてください";
    refuse("before SET", {{Qt::Key_Z, Qt::ControlModifier, NotInPlay},
                          {Qt::Key_Y, Qt::ControlModifier, NotInPlay},
                          {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, NotInPlay},
                          {Qt::Key_H, Qt::NoModifier, NotInPlay},
                          {Qt::Key_L, Qt::NoModifier, NotInPlay},
                          {Qt::Key_N, Qt::NoModifier, noBoard}});
    SetUpPosition({"B.W", ".BW"});
    refuse("in set-up", {{Qt::Key_Z, Qt::ControlModifier, NotInPlay},
                         {Qt::Key_Y, Qt::ControlModifier, NotInPlay},
                         {Qt::Key_H, Qt::NoModifier, NotInPlay},
                         {Qt::Key_L, Qt::NoModifier, NotInPlay}});
    // Gaps 1 and 0: value 1, so black has a winning move, but nothing has been played yet.
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    refuse("at the start of a game",
           {{Qt::Key_Z, Qt::ControlModifier, "もどせる てが ありません"},
            {Qt::Key_Y, Qt::ControlModifier, "やりなおせる てが ありません"},
            {Qt::Key_L, Qt::NoModifier, "しろは まだ うごいていません"}});
    // Gaps 1, 2 and 3: value 0.
    SetUpPosition({"B.W...", "B..W..", "B...W."});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    refuse("at value 0",
           {{Qt::Key_H, Qt::NoModifier, "あたいは 0、かてる てが ありません、どの ても まけます"}});
    // Black at the left edge with white beside it in every row: black cannot move.
    SetUpPosition({"BW.", "BW."});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    refuse("black stuck", {{Qt::Key_H, Qt::NoModifier, "くろには うごかせる こまが ありません"}});
    ASSERT_TRUE(Set("3", "1").empty());
    refuse("one column", {{Qt::Key_N, Qt::NoModifier,
                           "よこの かずが 2 いじょうの ばんで なければ こまを ならべられません"}});
    // A board whose cells are too small to show, or that has none: gaps there could pass the
    // nim value's twenty binary digits, and nobody could see or change the position.
    const std::string noCells =
        "この ばんには うてる ますが ありません、ほかの かずで セットを おしてください";
    ASSERT_TRUE(Set("2", "2097152").empty());
    refuse("cells too small to show", {{Qt::Key_N, Qt::NoModifier, noCells}});
    ASSERT_TRUE(Set("0", "8").empty());
    refuse("no rows", {{Qt::Key_N, Qt::NoModifier, noCells}});
}

// Take back every round to the position at PLAY, then play every round again: each point gives
// back its cells, status and flags, the computer's draws are not touched, and the end message
// shows again at the end.
TEST_F(Teaching, TakeBackToTheStartAndReplayToTheEndGiveEveryPointBack) {
    SetUpPosition({"B....W", "W...B.", ".B..W."});
    ScriptedRandom& random = FixRandom({1, 0, 3});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    std::vector<State> points{Now()};
    std::vector<std::string> lastBoxes;
    // Until a message says the game is over.
    for (int round = 0; round < 60 && lastBoxes.empty(); ++round) {
        const auto move = AnyBlackMove();
        ASSERT_TRUE(move.has_value());
        lastBoxes = TextsOf([&] { PressCell(move->Row, move->Col); });
        points.push_back(Now());
    }
    ASSERT_GE(points.size(), 4u);
    ASSERT_FALSE(lastBoxes.empty()) << "the game did not end";
    const std::size_t draws = random.Calls;

    FocusSet();
    for (std::size_t i = points.size() - 1; i > 0; --i) {
        SCOPED_TRACE("take-back to point " + std::to_string(i - 1));
        Said();
        EXPECT_TRUE(TextsOf([&] { Key(Qt::Key_Z, Qt::ControlModifier); }).empty());
        State expected = points[i - 1];
        // The label shows the value black faces, also at the start, where it was empty.
        expected.Status = engine::StatusText(engine::NimSum(*Form->Game().Position()));
        EXPECT_EQ(Now(), expected);
        if (i > 1) {
            EXPECT_EQ(expected.Status, points[i - 1].Status);
        }
        // The status label, which shows again, is heard beside the take-back's own words.
        std::vector<std::string> said = Said();
        std::erase(said, expected.Status);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].rfind("もどしました、くろは ", 0), 0u) << said[0];
        const std::string value = ValueReading(engine::NimSum(*Form->Game().Position())).Resolved();
        EXPECT_EQ(said[0].substr(said[0].size() - std::min(said[0].size(), value.size())), value)
            << said[0];
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        SCOPED_TRACE("replay to point " + std::to_string(i));
        const bool last = i + 1 == points.size();
        const auto boxes = TextsOf([&] {
            Key(i % 2 == 0 ? Qt::Key_Y : Qt::Key_Z,
                i % 2 == 0 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        });
        EXPECT_EQ(boxes, last ? lastBoxes : std::vector<std::string>{});
        State expected = points[i];
        if (last && lastBoxes.back() == "Computer Win!!") {
            // The computer's win keeps the label as it was: the value after the take-backs.
            expected.Status = points[i - 1].Status;
        }
        EXPECT_EQ(Now(), expected);
    }
    EXPECT_EQ(random.Calls, draws) << "a replay drew from the computer's random source";
}

// A new move after a take-back drops the rounds taken back; a game the computer opened goes
// back to the position after its opening move, which L marks.
TEST_F(Teaching, ANewMoveAfterATakeBackEndsTheReplayAndTheOpeningStays) {
    SetUpPosition({"B....W", "W...B."});
    Form->RadioButton2->SetChecked(true);
    FixRandom({0});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    ASSERT_TRUE(Form->Game().Opening());
    const State opened = Now();
    PressCell(AnyBlackMove()->Row, AnyBlackMove()->Col);
    FocusSet();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now().Cells, opened.Cells);
    Said();
    Key(Qt::Key_L);
    const engine::Move opening = *Form->Game().Opening();
    EXPECT_EQ(Form->Marks(), (std::vector<CellRef>{{opening.FromRow, opening.FromCol},
                                                   {opening.ToRow, opening.ToCol}}));
    EXPECT_EQ(Said().at(0).rfind("しろの さいごの て、", 0), 0u);
    // A different move than the one taken back.
    const auto [b, w] = engine::FindPieces(*Form->Game().Position(), 1);
    ASSERT_GT(b, w + 1);
    PressCell(1, b - 1);
    FocusSet();
    Said();
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Said(), std::vector<std::string>{"やりなおせる てが ありません"});
}

// The hint's marks show on screen wherever the focus is and never enter the form's image; the
// next click removes them, and the window then looks exactly as the same game played without
// the hint. The marked move leaves white a lost position, so the label after its answer is "*n".
TEST_F(Teaching, AHintMarksAWinningMoveAndLeavesNoTrace) {
    const std::vector<std::string> position{"B....W", "W...B.", ".B..W."};
    const auto play = [&](bool hint) {
        SetUpPosition(position);
        FixRandom({0});
        EXPECT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
        std::optional<CellRef> target;
        if (hint) {
            FocusSet();
            const QImage image = platform::ImageOf(*Form).copy();
            Said();
            Key(Qt::Key_H);
            const auto move = engine::WinningBlackMove(*Form->Game().Position());
            EXPECT_TRUE(move.has_value());
            if (!move) {
                return QImage();
            }
            EXPECT_EQ(Form->Marks(), (std::vector<CellRef>{{move->FromRow, move->FromCol},
                                                           {move->ToRow, move->ToCol}}));
            EXPECT_EQ(Form->Cursor(), (CellRef{move->FromRow, move->FromCol}))
                << "the cursor goes to the hinted piece";
            EXPECT_EQ(Said(),
                      std::vector<std::string>{platform::Format(
                          "ヒント、くろ %1ぎょう %2れつ から %4れつへ",
                          {std::to_string(move->FromRow + 1), std::to_string(move->FromCol + 1),
                           std::to_string(move->ToRow + 1), std::to_string(move->ToCol + 1)})});
            // The mark's frame lies just inside where the cursor's frame would run; its corners
            // show around a disc.
            const QImage shown = Shown();
            for (const CellRef cell : Form->Marks()) {
                const CellBox box = CellBoxOf(Form->Layout(), cell);
                EXPECT_EQ(ColourAt(shown, box.X1 + 5, box.Y1 + 5),
                          platform::ColorToRGB(MarkColour));
                EXPECT_EQ(ColourAt(shown, box.X2 - 6, box.Y1 + 6),
                          platform::ColorToRGB(MarkColour));
            }
            EXPECT_EQ(platform::ImageOf(*Form), image) << "a mark entered the form's image";
            target = CellRef{move->ToRow, move->ToCol};
        } else {
            const auto move = engine::WinningBlackMove(*Form->Game().Position());
            target = CellRef{move->ToRow, move->ToCol};
        }
        EXPECT_TRUE(TextsOf([&] { PressCell(target->Row, target->Col); }).empty());
        EXPECT_TRUE(Form->Marks().empty());
        EXPECT_EQ(Form->Label16->Caption().rfind("*", 0), 0u) << Form->Label16->Caption();
        return Shown();
    };
    const QImage withHint = play(true);
    const QImage without = play(false);
    EXPECT_FALSE(Holds(withHint, MarkColour));
    EXPECT_EQ(withHint, without);
}

// L marks the cell the computer left and the one it went to; any next key removes the marks.
TEST_F(Teaching, TheLastMoveIsMarkedAndSaidUntilTheNextKey) {
    SetUpPosition({"B....W", "W...B."});
    FixRandom({0});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    PressCell(0, 1);
    const engine::Move answer = Form->Game().LastMove().Shown;
    FocusSet();
    const QImage before = Shown();
    Said();
    Key(Qt::Key_L);
    EXPECT_EQ(Form->Marks(), (std::vector<CellRef>{{answer.FromRow, answer.FromCol},
                                                   {answer.ToRow, answer.ToCol}}));
    EXPECT_EQ(Said(), std::vector<std::string>{platform::Format(
                          "しろの さいごの て、%1ぎょう %2れつ から %4れつへ",
                          {std::to_string(answer.FromRow + 1), std::to_string(answer.FromCol + 1),
                           std::to_string(answer.ToRow + 1), std::to_string(answer.ToCol + 1)})});
    EXPECT_TRUE(Holds(Shown(), MarkColour));
    // Shift alone is no key of the window's; Escape is.
    Key(Qt::Key_Shift);
    EXPECT_FALSE(Form->Marks().empty());
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Form->Marks().empty());
    EXPECT_EQ(Shown(), before);
}

// Both cells of a hint are marked at every cell size, as the cursor shows at every size: the
// piece's cell too, where its disc covers most of a small cell.
TEST_F(Teaching, AHintMarksBothCellsAtEveryCellSize) {
    for (int side = 1; side <= 24; ++side) {
        const int columns = 600 / side - 2;
        SetUpPosition({"B" + std::string(static_cast<std::size_t>(columns - 2), '.') + "W"});
        ASSERT_EQ(Form->Layout().CellWidth, side);
        ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
        FocusSet();
        Key(Qt::Key_H);
        ASSERT_EQ(Form->Marks().size(), 2u) << side;
        const QImage shown = Shown();
        for (const CellRef cell : Form->Marks()) {
            const CellBox box = CellBoxOf(Form->Layout(), cell);
            EXPECT_TRUE(Holds(shown.copy(box.X1, box.Y1, side, side), MarkColour))
                << "no mark on cell " << cell.Col << " of cells of " << side << " pixels";
        }
    }
}

// A line a key says without changing the board shows in a note over the board, never in the
// form's image; the next click anywhere in the window takes it away, on the panel too, and the
// window is then pixel for pixel as before. So does it take the marks away.
TEST_F(Teaching, ANoteAndTheMarksGoWithTheNextClickAnywhere) {
    SetUpPosition({"B..W", "W..B"});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    const auto clickInWindow = [&](QPoint client) {
        QTest::mouseClick(Widget()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          client + QPoint(0, Form->MenuHeight()));
    };
    const struct {
        const char* What;
        QPoint At;
    } clicks[] = {
        {"the panel", {Panel1Place.Left + 4, Panel1Place.Top + 4}},
        {"a label",
         {Panel1Place.Left + PanelLabels[0].Left + 4, Panel1Place.Top + PanelLabels[0].Top + 4}},
        {"the board square", {4, 4}},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.What);
        FocusSet();
        const QImage before = Shown();
        const QImage image = platform::ImageOf(*Form).copy();
        Key(Qt::Key_H);
        EXPECT_EQ(Form->NoticeShown(), "あたいは 0、かてる てが ありません、どの ても まけます");
        EXPECT_NE(Shown(), before);
        EXPECT_EQ(platform::ImageOf(*Form), image) << "the note entered the form's image";
        clickInWindow(click.At);
        EXPECT_EQ(Form->NoticeShown(), std::nullopt);
        EXPECT_EQ(Shown(), before);

        PressCell(0, 1);
        FocusSet();
        const QImage unmarked = Shown();
        Key(Qt::Key_L);
        ASSERT_FALSE(Form->Marks().empty());
        clickInWindow(click.At);
        EXPECT_TRUE(Form->Marks().empty());
        EXPECT_EQ(Shown(), unmarked);
        FocusSet();
        Key(Qt::Key_Z, Qt::ControlModifier);
    }
}

// N on 8 x 8 in the middle of a game: one black and one white piece in every row, from the
// window's own random source, drawn whole, back in set-up with an empty label, and the
// computer's draws untouched.
TEST_F(Teaching, NMakesARandomPositionFromItsOwnSource) {
    SetUpPosition({"B....W", "W...B."});
    ScriptedRandom& computer = FixRandom({0});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    PressCell(0, 1);
    ASSERT_TRUE(Set("8", "8").empty());
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).size() == 1u); // the empty board fails
    const std::size_t draws = computer.Calls;
    const std::vector<std::int32_t> values{0, 0, 7, 6, 3, 3, 5, 2, 1, 0, 4, 4, 6, 5, 2, 1};
    Form->UsePositionRandom(std::make_unique<ScriptedRandom>(values));
    const std::uint8_t endgame = Form->Game().Endgame();
    FocusSet();
    Said();
    Key(Qt::Key_N);
    engine::Board expected = *Form->Game().Position();
    ScriptedRandom same(values);
    ASSERT_TRUE(engine::MakeRandomPosition(expected, same));
    EXPECT_EQ(Picture(), testsupport::LettersOf(expected));
    for (const std::string& row : Picture()) {
        EXPECT_EQ(std::count(row.begin(), row.end(), 'B'), 1) << row;
        EXPECT_EQ(std::count(row.begin(), row.end(), 'W'), 1) << row;
    }
    EXPECT_EQ(Form->Game().Playing(), 0);
    EXPECT_EQ(Form->Game().Endgame(), endgame);
    EXPECT_EQ(Form->Label16->Caption(), "");
    EXPECT_EQ(computer.Calls, draws);
    EXPECT_EQ(Said(), std::vector<std::string>{
                          "あたらしい きょくめんを ならべました、かえてから プレイを おせます"});
    const QImage drawn = Square();
    Form->Repaint();
    EXPECT_EQ(Square(), drawn) << "the new position is not drawn as a repaint draws it";
    // The player may still change it, then plays.
    const std::string row = Picture()[1];
    const auto empty = static_cast<int>(row.find('.'));
    PressCell(1, empty);
    EXPECT_EQ(Picture()[1][static_cast<std::size_t>(empty)], 'B');
    PressCell(1, empty);
    EXPECT_EQ(Picture()[1], row);
    EXPECT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    EXPECT_EQ(Form->Game().Playing(), 1);
}

// In a count box, letters stay text and Ctrl+Z is the box's own undo; Return presses SET; F1
// opens the help box there as anywhere.
TEST_F(Teaching, ACountBoxKeepsItsLettersAndUndoAndReturnPressesSet) {
    SetUpPosition({"B....W", "W...B."});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    PressCell(0, 1);
    const State played = Now();
    Form->Edit1->SetFocus();
    Form->Edit1->SetText("");
    Key(Qt::Key_3);
    Key(Qt::Key_H);
    Key(Qt::Key_N);
    EXPECT_EQ(Form->Edit1->Text(), "3hn");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Form->Edit1->Text(), "");
    EXPECT_EQ(Now(), played);
    Key(Qt::Key_4);
    Form->Edit2->SetFocus();
    Form->Edit2->SetText("5");
    EXPECT_TRUE(TextsOf([&] { Key(Qt::Key_Return); }).empty());
    EXPECT_EQ(Form->Game().Position()->RowCount, 4);
    EXPECT_EQ(Form->Game().Position()->ColCount, 5);
    EXPECT_EQ(Form->Game().Playing(), 0);
    // A count that is no number: SET's own error box.
    Form->Edit2->SetText("x");
    EXPECT_EQ(TextsOf([&] { Key(Qt::Key_Enter); }),
              std::vector<std::string>{"'x' は整数ではありません."});
}

// F1 anywhere: the help in its parts, the rules, setting up, playing with what 0 and *n mean and
// why, the menus with the levels, the coach and the record, and every key; Esc ends it at any
// part.
TEST_F(Teaching, F1ShowsTheHelpAnywhere) {
    const std::vector<platform::TWinControl*> controls{Form->Edit1, Form->Button2, Form->BoardArea};
    for (platform::TWinControl* control : controls) {
        ASSERT_TRUE(Set("3", "4").empty());
        control->SetFocus();
        const State was = Now();
        const auto boxes = WithBoxes([&] { Key(Qt::Key_F1); }, Qt::Key_Return);
        ASSERT_EQ(boxes.size(), 5u);
        std::string all;
        for (const SeenBox& box : boxes) {
            EXPECT_EQ(box.Icon, QMessageBox::Information);
            EXPECT_TRUE(box.WholeTextShown);
            all += box.Text + "\n";
        }
        for (const char* part : {"遊び方",   "局面の並べ方",  "ゲームの進め方",
                                 "ニムの山", "値を0にする手", "F10 か",
                                 "入門 50",  "コーチ",        "成績",
                                 "Ctrl+Z",   "Ctrl+Y",        "H：",
                                 "L：",      "N：",           "W：",
                                 "Enter：",  "PageUp",        "R で",
                                 "F10：",    "F1："}) {
            EXPECT_NE(all.find(part), std::string::npos) << part;
        }
        EXPECT_EQ(Now(), was);
        EXPECT_EQ(WithBoxes([&] { Key(Qt::Key_F1); }).size(), 1u) << "Esc ends the help";
    }
}

// N in a game asks first: No keeps the game as it is and says so; Yes sets up the new position.
// Once a box has ended the game, N asks nothing.
TEST_F(Teaching, NInAGameAsksBeforeItThrowsTheGameAway) {
    SetUpPosition({"B....W", "W...B."});
    FixRandom({0});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    PressCell(0, 1);
    FocusSet();
    const State playing = Now();
    const QImage shown = Shown();
    Said();
    const auto declined = WithBoxes([&] { Key(Qt::Key_N); }, Qt::Key_Escape);
    ASSERT_EQ(declined.size(), 1u);
    EXPECT_EQ(declined[0].Icon, QMessageBox::Question);
    EXPECT_EQ(declined[0].Spoken,
              "ゲームの とちゅうです。あたらしい ランダムな きょくめんを ならべますか");
    EXPECT_EQ(Now(), playing);
    EXPECT_EQ(Said(), std::vector<std::string>{"ゲームを つづけます"});
    EXPECT_EQ(Form->NoticeShown(), "ゲームを つづけます");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Shown(), shown);
    EXPECT_FALSE(Form->Game().CanTakeBack()) << "the game can still be taken back";

    FocusSet();
    ASSERT_EQ(WithBoxes([&] { Key(Qt::Key_N); }, Qt::Key_Return).size(), 1u);
    EXPECT_EQ(Form->Game().Playing(), 0);
    EXPECT_EQ(Said(), std::vector<std::string>{
                          "あたらしい きょくめんを ならべました、かえてから プレイを おせます"});

    // A game a box has ended: N acts at once.
    SetUpPosition({"B.W"});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    ASSERT_EQ(TextsOf([&] { PressCell(0, 1); }).size(), 1u);
    ASSERT_TRUE(Form->Game().GameOver());
    FocusSet();
    EXPECT_TRUE(WithBoxes([&] { Key(Qt::Key_N); }).empty());
    EXPECT_EQ(Form->Game().Playing(), 0);
}

} // namespace
