// What outlives a game: the settings a window starts with and keeps, and a position that leaves
// the game as a line of text on the clipboard and comes back.
#include "engine/position_code.h"
#include "platform/clipboard.h"
#include "platform/settings.h"
#include "tests/support/board_letters.h"
#include "tests/window/keyboard_fixture.h"
#include "window/program.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a window shows as it starts: the count boxes, who moves first, and whether a board is
// drawn.
struct Start {
    std::string Rows, Columns;
    bool WhiteFirst = false;
    bool BoardShown = false;
    bool operator==(const Start&) const = default;
};

class Kept : public Keyboard {
protected:
    static std::filesystem::path SettingsFile() {
        return platform::SettingsPath(KelvaroSettingsName);
    }

    void WriteSettings(const std::string& text) {
        std::filesystem::create_directories(SettingsFile().parent_path());
        std::ofstream(SettingsFile(), std::ios::binary) << text;
    }

    // A window made now, as the next start of the game would make it.
    std::unique_ptr<TForm1> NextStart() {
        auto form = std::make_unique<TForm1>();
        form->DoCreate();
        return form;
    }

    static Start StartOf(TForm1& form) {
        return {form.Edit1->Text(), form.Edit2->Text(), form.RadioButton2->Checked(),
                form.Game().Position().has_value()};
    }
};

const Start FirstStart{"8", "8", false, false};

TEST_F(Kept, AFirstStartWithoutAFileIsTheDefault) {
    auto form = NextStart();
    EXPECT_EQ(StartOf(*form), FirstStart);
    form->Close();
    // Closing writes what the window holds, which here is the defaults, so the file may exist;
    // what matters is that nothing but the defaults comes back.
    EXPECT_EQ(StartOf(*NextStart()), FirstStart);
}

TEST_F(Kept, TheCountsSetAndWhoMovesFirstComeBackAtTheNextStartWithoutABoard) {
    ASSERT_TRUE(Set("5", "7").empty());
    Form->RadioButton2->SetChecked(true);
    Form->Close();
    EXPECT_EQ(StartOf(*NextStart()), (Start{"5", "7", true, false}));
}

// Only what SET accepted is kept: counts typed and refused leave the last good ones.
TEST_F(Kept, CountsThatSetRefusedAreNotKept) {
    ASSERT_TRUE(Set("3", "4").empty());
    EXPECT_FALSE(Set("-2", "4").empty());
    Form->Edit1->SetText("9");
    Form->Close();
    // Closing keeps the board's counts, not the text left in a box.
    EXPECT_EQ(StartOf(*NextStart()), (Start{"3", "4", false, false}));
}

// A file a person has edited, or that something else has written over: the values the game can
// use are used, and the others give the defaults.
TEST_F(Kept, AValueTheGameCannotUseGivesItsDefault) {
    struct Case {
        const char* What;
        const char* File;
        Start Expected;
    };
    const Case cases[] = {
        {"good values",
         "board.columns=12\nboard.rows=6\ngame.first=white\n",
         {"6", "12", true, false}},
        {"a sign", "board.columns=-1\nboard.rows=6\n", {"8", "8", false, false}},
        {"no digits", "board.columns=x\nboard.rows=6\n", {"8", "8", false, false}},
        {"one count alone", "board.rows=6\n", {"8", "8", false, false}},
        {"a count far too long",
         "board.columns=99999999999999999999\nboard.rows=2\n",
         {"8", "8", false, false}},
        {"an unknown colour", "game.first=purple\n", {"8", "8", false, false}},
        {"an unknown key", "colour.board=red\n", {"8", "8", false, false}},
    };
    for (const Case& c : cases) {
        WriteSettings(c.File);
        EXPECT_EQ(StartOf(*NextStart()), c.Expected) << c.What;
    }
}

// A file that is no settings file gives the defaults and is left exactly as it was, until the
// game writes a good one, which sets it aside first.
TEST_F(Kept, AFileThatCannotBeReadIsSetAsideNotOverwritten) {
    const std::string nonsense = std::string("board.rows=6\n\0\xff\xfe garbage", 22);
    WriteSettings(nonsense);
    testing::internal::CaptureStderr();
    auto form = NextStart();
    const std::string complaint = testing::internal::GetCapturedStderr();
    EXPECT_EQ(StartOf(*form), FirstStart);
    EXPECT_NE(complaint.find(SettingsFile().string()), std::string::npos) << complaint;
    EXPECT_EQ(std::count(complaint.begin(), complaint.end(), '\n'), 1) << complaint;
    EXPECT_EQ(ReadWhole(SettingsFile()), nonsense) << "read, and left as it was";

    form->Edit1->SetText("4");
    form->Edit2->SetText("5");
    EXPECT_TRUE(WithBoxes([&] { form->Button1->Click(); }).empty());
    EXPECT_EQ(ReadWhole(SettingsFile().string() + ".unreadable"), nonsense);
    EXPECT_EQ(StartOf(*NextStart()), (Start{"4", "5", false, false}));
}

// A position copied comes back exactly, in set-up, in a window that never saw it.
TEST_F(Kept, ACopiedPositionIsPastedBackExactlyInSetUp) {
    SetUpPosition({"B..W", ".WB.", "W..B"});
    FocusSet();
    Key(Qt::Key_C, Qt::ControlModifier);
    const std::string code = platform::ClipboardText();
    EXPECT_EQ(code, "kelvaro:3x4:b2w/1wb1/w2b");

    ASSERT_TRUE(Set("2", "2").empty());
    FocusSet();
    EXPECT_TRUE(WithBoxes([&] { Key(Qt::Key_V, Qt::ControlModifier); }).empty());
    EXPECT_EQ(Picture(), (std::vector<std::string>{"B..W", ".WB.", "W..B"}));
    EXPECT_EQ(Form->Edit1->Text(), "3");
    EXPECT_EQ(Form->Edit2->Text(), "4");
    EXPECT_EQ(Form->Game().Playing(), 0) << "in set-up, as after N";
    // Drawn as SET and the clicks would have drawn it.
    const QImage pasted = Square();
    SetUpPosition({"B..W", ".WB.", "W..B"});
    EXPECT_EQ(Square(), pasted);
}

// In a count box, Ctrl+C and Ctrl+V are the box's own.
TEST_F(Kept, InACountBoxCopyAndPasteAreTheBoxs) {
    ASSERT_TRUE(Set("3", "4").empty());
    platform::SetClipboardText("kelvaro:1x2:bw");
    Form->Edit1->SetFocus();
    Form->Edit1->SetText("12");
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform::ClipboardText(), "12");
    EXPECT_EQ(Form->Game().Position()->RowCount, 3);
}

TEST_F(Kept, APasteThatIsNoGoodCodeSaysWhyAndChangesNothing) {
    struct Case {
        const char* What;
        std::string Clipboard;
        const char* Box;
    };
    // The box ends a message with a full stop, as it does SET's.
    const Case cases[] = {
        {"empty", "", "局面のコードではありません（kelvaro: で始まる1行です）."},
        {"other text", "hello", "局面のコードではありません（kelvaro: で始まる1行です）."},
        {"no counts", "kelvaro:x4:", "コードの縦の数と横の数が読めません."},
        {"too large", "kelvaro:4096x4096:4096*4096",
         "盤が大きすぎます（縦の数×横の数は4194304まで）."},
        {"a row too short", "kelvaro:2x3:b1w/bw", "コードの2行目が盤に合いません."},
        {"rows missing", "kelvaro:3x2:bw", "コードの行の数が縦の数と合いません."},
        {"far too long", std::string(engine::LongestPositionText + 1, 'b'),
         "局面のコードとしては長すぎます."},
    };
    SetUpPosition({"B.W", "W.B"});
    for (const Case& c : cases) {
        platform::SetClipboardText(c.Clipboard);
        FocusSet();
        const auto boxes = WithBoxes([&] { Key(Qt::Key_V, Qt::ControlModifier); });
        ASSERT_EQ(boxes.size(), 1u) << c.What;
        EXPECT_EQ(boxes[0].Text, c.Box) << c.What;
        EXPECT_EQ(Picture(), (std::vector<std::string>{"B.W", "W.B"})) << c.What;
        EXPECT_EQ(Form->Edit1->Text(), "2") << c.What;
        EXPECT_EQ(Form->Edit2->Text(), "3") << c.What;
    }
}

// Like N, a paste asks before it throws a game away.
TEST_F(Kept, APasteDuringAGameAsksFirst) {
    SetUpPosition({"B..W", "W..B"});
    Form->Button2->Click();
    ASSERT_EQ(Form->Game().Playing(), 1);
    platform::SetClipboardText("kelvaro:1x3:b1w");
    FocusSet();
    const auto declined = WithBoxes([&] { Key(Qt::Key_V, Qt::ControlModifier); });
    ASSERT_EQ(declined.size(), 1u);
    EXPECT_EQ(declined[0].Buttons, (std::vector<std::string>{"はい", "いいえ"}));
    EXPECT_EQ(Form->Game().Playing(), 1);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"B..W", "W..B"}));

    FocusSet();
    ASSERT_EQ(WithBoxes([&] { Key(Qt::Key_V, Qt::ControlModifier); }, Qt::Key_Return).size(), 1u);
    EXPECT_EQ(Form->Game().Playing(), 0);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"B.W"}));
}

TEST_F(Kept, CopyBeforeAnyBoardLeavesTheClipboardAlone) {
    platform::SetClipboardText("a person's text");
    FocusSet();
    EXPECT_TRUE(WithBoxes([&] { Key(Qt::Key_C, Qt::ControlModifier); }).empty());
    EXPECT_EQ(platform::ClipboardText(), "a person's text");
}

// A pasted position is kept as the counts SET would keep.
TEST_F(Kept, APastedPositionsCountsAreKept) {
    platform::SetClipboardText("kelvaro:2x9:b7w/w7b");
    FocusSet();
    EXPECT_TRUE(WithBoxes([&] { Key(Qt::Key_V, Qt::ControlModifier); }).empty());
    EXPECT_EQ(StartOf(*NextStart()), (Start{"2", "9", false, false}));
}

} // namespace
