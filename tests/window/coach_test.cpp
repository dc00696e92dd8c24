// The opponent for every player and the teacher: the level heard with the value, the coach's box
// after a move that threw a win away, black's winning moves marked and read, and the record of
// games kept under the person's data folder.
#include "engine/nim.h"
#include "platform/settings.h"
#include "tests/window/keyboard_fixture.h"
#include "window/Opponent.h"
#include "window/program.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using engine::Level;
using engine::LevelTally;

const std::string YouWin = "Congratulation!! You Win!!";
const std::string ComputerWins = "Computer Win!!";

class Coaching : public HeardKeyboard {
protected:
    void SetUp() override {
        std::filesystem::remove_all(RecordPath().parent_path());
        HeardKeyboard::SetUp();
    }

    static std::filesystem::path RecordPath() {
        return platform::DataFilePath(KelvaroSettingsName, "record.conf");
    }

    // A game on one row of three cells, to its end: black moves first and closes the gap, which
    // leaves white no move (a win); or the computer opens and leaves black none (a loss).
    std::vector<std::string> PlayToTheEnd(bool win) {
        SetUpPosition({"B.W"});
        Form->RadioButton2->SetChecked(!win);
        std::vector<std::string> boxes = TextsOf([&] { Form->Button2->Click(); });
        if (win) {
            boxes = TextsOf([&] { PressCell(0, 1); });
        }
        return boxes;
    }
};

TEST_F(Coaching, VSaysTheLevelWithTheValueBelowPerfect) {
    SetUpPosition({"B....W", "W...B."});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    FocusSet();
    Said();
    Key(Qt::Key_V);
    EXPECT_EQ(Said(), std::vector<std::string>{"あたい スター7、かてる てが あります"});
    Form->ChooseLevel(Level::Easy);
    EXPECT_EQ(Said(), std::vector<std::string>{"レベルを しょきゅうに しました"});
    Key(Qt::Key_V);
    EXPECT_EQ(Said(), std::vector<std::string>{
                          "あたい スター7、かてる てが あります。レベルは しょきゅう"});
}

// A move that throws a win away: after the computer's answer the coach's box names the missed
// move, which is marked; Yes takes the round back, No plays on. A winning move gets no box.
TEST_F(Coaching, TheCoachNamesAMissedWinAndOffersToTakeItBack) {
    const std::vector<std::string> start{"B....W", "W...B."};
    Form->SetCoach(true);
    // Of value 4 ^ 3 = 7: the winning moves make row 1's gap 3 (column 1 to 2) or row 2's gap 4
    // (a retreat to column 6); a move to column 3 misses them.
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        SetUpPosition(start);
        FixRandom({0});
        ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
        Said();
        const auto boxes =
            WithBoxes([&] { PressCell(0, 2); }, yes ? Qt::Key_Return : Qt::Key_Escape);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, "今の手で勝ちを逃しました。勝てる手は 1行目の黒を 1列から "
                                 "2列へ動かす手でした。この手を戻しますか？");
        EXPECT_EQ(boxes[0].Spoken, "いまの てで かちを のがしました。かてる ては 1ぎょうの "
                                   "くろを 1れつ から 2れつへ うごかす てでした。この てを "
                                   "もどしますか");
        EXPECT_EQ(boxes[0].Buttons, (std::vector<std::string>{"はい", "いいえ"}));
        EXPECT_EQ(Form->Marks(), (std::vector<CellRef>{{0, 0}, {0, 1}}));
        if (yes) {
            EXPECT_EQ(Picture(), start) << "the round is taken back";
        } else {
            EXPECT_EQ(Picture()[0][2], 'B') << "the move stands";
            const auto said = Said();
            ASSERT_FALSE(said.empty());
            EXPECT_EQ(said.back(), "その まま つづけます");
        }
        EXPECT_TRUE(Form->Game().Record().Assisted());
    }
    SetUpPosition(start);
    FixRandom({0});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    EXPECT_TRUE(TextsOf([&] { PressCell(0, 1); }).empty()) << "a winning move gets no box";
    // From a position of value 0 every move loses, and none is a missed win.
    SetUpPosition({"B..W", "W..B"});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    EXPECT_TRUE(TextsOf([&] { PressCell(0, 1); }).empty()) << "nothing to miss";

    Form->SetCoach(false);
    SetUpPosition(start);
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    EXPECT_TRUE(TextsOf([&] { PressCell(0, 2); }).empty()) << "the coach is off";
    EXPECT_FALSE(Form->Game().Record().Assisted());
}

// With the setting on, every cell a black piece can move to and win is marked on black's turn,
// over the board and never into its image; with it off the window is pixel for pixel today's.
TEST_F(Coaching, TheWinningMovesAreMarkedOnlyWithTheSettingOn) {
    const std::vector<std::string> start{"B....W", "W...B.", ".B..W."};
    const auto shownAfterPlay = [&] {
        SetUpPosition(start);
        FixRandom({0});
        EXPECT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
        FocusSet();
        return Shown();
    };
    const QImage plain = shownAfterPlay();
    EXPECT_FALSE(Holds(plain, MarkColour));

    Form->SetShowWinningMoves(true);
    const QImage image = platform::ImageOf(*Form).copy();
    const QImage marked = shownAfterPlay();
    EXPECT_EQ(platform::ImageOf(*Form), image) << "a mark entered the form's image";
    const std::vector<engine::Move> wins = engine::WinningBlackMoves(*Form->Game().Position());
    ASSERT_FALSE(wins.empty());
    for (std::int32_t r = 0; r < 3; ++r) {
        for (std::int32_t c = 0; c < 6; ++c) {
            const bool winning = std::any_of(wins.begin(), wins.end(), [&](const engine::Move& m) {
                return m.ToRow == r && m.ToCol == c;
            });
            const CellBox box = CellBoxOf(Form->Layout(), {r, c});
            EXPECT_EQ(
                Holds(marked.copy(box.X1, box.Y1, box.X2 - box.X1, box.Y2 - box.Y1), MarkColour),
                winning)
                << r << ", " << c;
        }
    }
    // In set-up nothing is marked; with the setting off again, nothing is ever drawn.
    ASSERT_TRUE(Set("3", "6").empty());
    EXPECT_FALSE(Holds(Shown(), MarkColour));
    Form->SetShowWinningMoves(false);
    EXPECT_EQ(shownAfterPlay(), plain);
}

// W reads every winning move in one line, or the first few and how many, or that there is none.
TEST_F(Coaching, WSaysTheWinningMoves) {
    struct Case {
        const char* What;
        std::vector<std::string> Rows;
        const char* Said;
    };
    const Case cases[] = {
        // Of value 2: row 1's gap closed; row 2's black cannot retreat from the edge.
        {"one", {"B..W", "..WB"}, "かてる ては 1つ、1ぎょう 3れつへ"},
        {"none", {"B..W", "W..B"}, "かてる ては ありません"},
        // Seven gaps of 1, of value 1: closing any of them wins.
        {"many", std::vector<std::string>(7, "B.W"),
         "かてる ては 7つ、はじめの 5つは 1ぎょう 2れつへ、2ぎょう 2れつへ、3ぎょう 2れつへ、"
         "4ぎょう 2れつへ、5ぎょう 2れつへ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SetUpPosition(c.Rows);
        ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
        FocusSet();
        Said();
        Key(Qt::Key_W);
        EXPECT_EQ(Said(), std::vector<std::string>{c.Said});
        EXPECT_EQ(Form->Game().Record().ShownWins, true);
    }
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each game counts once it reaches its end box, for the level it was played at, and comes back
// at the next start; one with help is kept apart, and an end brought back by take-back and
// replay is not counted again.
TEST_F(Coaching, TheRecordCountsEachEndedGameOnceAndSurvivesARestart) {
    EXPECT_EQ(PlayToTheEnd(true), std::vector<std::string>{YouWin});
    EXPECT_EQ(PlayToTheEnd(false), std::vector<std::string>{ComputerWins});
    EXPECT_EQ(PlayToTheEnd(true), std::vector<std::string>{YouWin});
    EXPECT_EQ(Form->Record().Of(Level::Perfect, false), (LevelTally{3, 2, 1, 1, 1}));

    // Taken back and replayed to the same end: assisted, and still the one game it was.
    FocusSet();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TextsOf([&] { Key(Qt::Key_Y, Qt::ControlModifier); }),
              std::vector<std::string>{YouWin});
    EXPECT_EQ(Form->Record().Of(Level::Perfect, false), (LevelTally{3, 2, 1, 1, 1}));

    // Played at Beginner, with the hint: counted there, with the assisted games.
    Form->ChooseLevel(Level::Beginner);
    SetUpPosition({"B.W"});
    ASSERT_TRUE(TextsOf([&] { Form->Button2->Click(); }).empty());
    FocusSet();
    Key(Qt::Key_H);
    EXPECT_EQ(TextsOf([&] { PressCell(0, 1); }), std::vector<std::string>{YouWin});
    EXPECT_EQ(Form->Record().Of(Level::Beginner, true), (LevelTally{1, 1, 0, 1, 1}));
    EXPECT_EQ(Form->Record().Of(Level::Beginner, false), LevelTally{});

    // The next start has it all, and its level.
    auto next = std::make_unique<TForm1>();
    next->DoCreate();
    EXPECT_EQ(next->Record(), Form->Record());
    EXPECT_EQ(next->Game().CurrentLevel(), Level::Beginner);
}

// The record's box reads each level with games; its reset asks first, and No keeps it all.
TEST_F(Coaching, TheRecordsBoxShowsItAndItsResetAsksFirst) {
    const Command& statistics = TForm1::CommandById(CommandId::Statistics);
    auto boxes = WithBoxes([&] { Form->RunCommand(statistics); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "まだ記録はありません。");
    EXPECT_EQ(boxes[0].Spoken, "まだ きろくは ありません");

    PlayToTheEnd(true);
    PlayToTheEnd(false);
    boxes = WithBoxes([&] { Form->RunCommand(statistics); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "完璧：2戦 1勝 1敗（連勝 0、最多連勝 1）");
    EXPECT_EQ(boxes[0].Spoken,
              "かんぺき：2せん 1しょう 1はい、いまの れんしょう 0、さいこうの れんしょう 1");

    const LevelTally kept{2, 1, 1, 0, 1};
    boxes = WithBoxes([&] { Form->RunCommand(statistics); },
                      std::vector<std::string>{"記録を消す", "いいえ"});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].Text, "記録をすべて消しますか？元には戻せません。");
    EXPECT_EQ(Form->Record().Of(Level::Perfect, false), kept);

    boxes = WithBoxes([&] { Form->RunCommand(statistics); },
                      std::vector<std::string>{"記録を消す", "はい"});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(Form->Record(), engine::RecordBook{});
    auto next = std::make_unique<TForm1>();
    next->DoCreate();
    EXPECT_EQ(next->Record(), engine::RecordBook{}) << "the reset is kept";
}

// A record file that cannot be used: the game starts a new record and says so in one line; the
// file is left as it was, and set aside before the first good one is written.
TEST_F(Coaching, ARecordFileThatCannotBeUsedIsSetAsideAndANewOneBegun) {
    struct Case {
        const char* What;
        std::string Bytes; // a folder in the file's place when empty
    };
    const Case cases[] = {
        {"not text", std::string("won=\0\xff", 6)},
        {"no key=value", "perfect.alone.played\n"},
        {"counts that do not add up", "perfect.alone.played=1\nperfect.alone.won=5\n"},
        {"far too large", std::string(platform::TSettings::MaxFileSize + 1, '#')},
        {"a folder", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::filesystem::remove_all(RecordPath().parent_path());
        std::filesystem::create_directories(RecordPath().parent_path());
        if (c.Bytes.empty()) {
            std::filesystem::create_directory(RecordPath());
        } else {
            std::ofstream(RecordPath(), std::ios::binary) << c.Bytes;
        }
        testing::internal::CaptureStderr();
        auto form = std::make_unique<TForm1>();
        form->DoCreate();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(RecordPath().string()), std::string::npos) << said;
        EXPECT_EQ(form->Record(), engine::RecordBook{});
        if (!c.Bytes.empty()) {
            EXPECT_EQ(ReadWhole(RecordPath()), c.Bytes) << "read, and left as it was";
        }
        // The first game to end writes a good record, the bad file kept beside it.
        engine::Board board{1, 3, {engine::Black, engine::Empty, engine::White}};
        form->PlacePosition(board);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(platform::WidgetOf(*form)));
        ASSERT_TRUE(WithBoxes([&] { form->Button2->Click(); }).empty());
        const CellBox cell = CellBoxOf(form->Layout(), {0, 1});
        testing::internal::CaptureStderr();
        EXPECT_EQ(WithBoxes([&] {
                      QTest::mouseClick(platform::WidgetOf(*form), Qt::LeftButton, Qt::NoModifier,
                                        QPoint((cell.X1 + cell.X2) / 2, (cell.Y1 + cell.Y2) / 2));
                  }).size(),
                  1u);
        const std::string kept = testing::internal::GetCapturedStderr();
        EXPECT_NE(kept.find("kept as"), std::string::npos) << kept;
        const std::filesystem::path aside = RecordPath().string() + ".unreadable";
        EXPECT_TRUE(std::filesystem::exists(aside));
        if (!c.Bytes.empty()) {
            EXPECT_EQ(ReadWhole(aside), c.Bytes);
        }
        EXPECT_NE(ReadWhole(RecordPath()).find("perfect.alone.played=1\n"), std::string::npos);
    }
}

} // namespace
