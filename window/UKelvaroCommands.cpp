// The main window's table of commands and the keys that reach them: take-back and replay, the
// hint, the computer's last move, a random position, Return in a count box, the board's cursor
// and readings, and the help box. None of them changes the window until it is pressed; a command
// that cannot act changes nothing and tells a screen reader why.
#include "window/UKelvaro.h"

#include "engine/nim.h"
#include "platform/dialogs.h"
#include "platform/texts.h"
#include "window/Spoken.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

using namespace platform;

namespace {

// The modifiers a key of the window looks at: Alt is left to the desktop and the menus, and Ctrl
// makes another key of it. A key of the board looks at none, but Ctrl on the arrows.
constexpr TShiftState Plain = ssCtrl | ssAlt;
constexpr TShiftState WithCtrl = ssCtrl | ssShift | ssAlt;

// The opening of the help box of F1, before the commands' own lines; a null line is an empty one
// between the parts. The long lines are left as they are, since the tools read a text as one
// literal.
// clang-format off
const char* const HelpOpening[] = {
    //: A heading of the help box of F1.
    KELVARO_TEXT("Kelvaro", "遊び方"),
    //: The help box of F1: the rules.
    KELVARO_TEXT("Kelvaro", "黒の駒を左右に動かします。駒は自分の行の中を空いたますへ何ますでも動けますが、同じ行の白の駒を飛び越すことも、その上に止まることもできません。コンピュータは白の駒を同じように動かします。動かせる駒がなくなった方が負けです。"),
    nullptr,
    //: A heading of the help box of F1.
    KELVARO_TEXT("Kelvaro", "0 と *n の意味"),
    //: The help box of F1: what the status label's 0 and *n mean, and why.
    KELVARO_TEXT("Kelvaro", "どの行も、黒と白の間の空いたますの数を大きさとするニムの山です。局面の値は、全部の山の大きさのニム和（繰り上がりのない2進の足し算）です。勝てる手とは値を0にする手です。値が0の局面では、どの手も0でない値を相手に渡し、相手はいつでもまた0に戻せるので、手番の側が負けます。コンピュータの手の後、0 は黒に勝てる手がないこと、*n（値n）は勝てる手があることを示します。"),
    nullptr,
    //: A heading of the help box of F1.
    KELVARO_TEXT("Kelvaro", "キー"),
};

// The same lines as a screen reader reads them, where the box shows the game's own text: in kana,
// since the voices of a free desktop name each kanji a "Chinese letter", and so black and white
// alike.
const char* const SpokenHelpOpening[] = {
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "あそびかた"),
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "くろの こまを さゆうに うごかします。こまは じぶんの ぎょうの なかを、あいた ますへ なんますでも うごけますが、おなじ ぎょうの しろの こまを とびこすことも、その うえに とまることも できません。コンピュータは しろの こまを おなじように うごかします。うごかせる こまが なくなった ほうが まけです。"),
    nullptr,
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "0 と *n の いみ"),
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "どの ぎょうも、くろと しろの あいだの あいた ますの かずを おおきさと する、ニムの やまです。きょくめんの あたいは、すべての やまの おおきさの ニムわ、つまり くりあがりの ない にしんの たしざんです。かてる てとは、あたいを 0に する てです。あたいが 0の きょくめんでは、どの ても 0で ない あたいを あいてに わたし、あいては いつでも また 0に もどせるので、てばんの がわが まけます。コンピュータの ての あと、0は くろに かてる てが ない こと、*n、つまり あたい nは、かてる てが ある ことを しめします。"),
    nullptr,
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "キー"),
};
// clang-format on
static_assert(std::size(SpokenHelpOpening) == std::size(HelpOpening),
              "a spoken form for every line");

//: A key that cannot act: take-back, replay, hint or last move before ＰＬＡＹ.
const char* const NotInPlay =
    KELVARO_TEXT("Kelvaro", "まだ ゲームでは ありません、さきに プレイを おしてください");

// What the game's refusals sound like.
TText Reason(engine::Refusal refusal) {
    switch (refusal) {
    case engine::Refusal::NoBoard:
        //: N before the first ＳＥＴ.
        return KELVARO_TEXT("Kelvaro", "まだ ばんが ありません、さきに セットを おしてください");
    case engine::Refusal::NotInPlay:
        return NotInPlay;
    case engine::Refusal::NothingToTakeBack:
        //: Ctrl+Z with every move taken back already, or none made.
        return KELVARO_TEXT("Kelvaro", "もどせる てが ありません");
    case engine::Refusal::NothingToReplay:
        //: Ctrl+Shift+Z or Ctrl+Y with no move taken back.
        return KELVARO_TEXT("Kelvaro", "やりなおせる てが ありません");
    case engine::Refusal::BlackCannotMove:
        //: H when black has no move left.
        return KELVARO_TEXT("Kelvaro", "くろには うごかせる こまが ありません");
    case engine::Refusal::NoWinningMove:
        //: H in a position of value 0.
        return KELVARO_TEXT("Kelvaro", "あたいは 0、かてる てが ありません、どの ても まけます");
    case engine::Refusal::WhiteHasNotMoved:
        //: L before the computer has moved in this game.
        return KELVARO_TEXT("Kelvaro", "しろは まだ うごいていません");
    case engine::Refusal::NoCellsShown:
        return NoCellsReading(true);
    case engine::Refusal::TooFewColumns:
        //: N on a board of one column, where a row has no room for two pieces.
        return KELVARO_TEXT("Kelvaro",
                            "よこの かずが 2 いじょうの ばんで なければ こまを ならべられません");
    case engine::Refusal::ComputersTurn:
        //: A key pressed while the computer is making its move.
        return KELVARO_TEXT("Kelvaro", "コンピュータが うっています");
    }
    return NotInPlay;
}

std::optional<TText> ReasonOf(std::optional<engine::Refusal> refusal) {
    if (!refusal) {
        return std::nullopt;
    }
    return Reason(*refusal);
}

} // namespace

// clang-format off
const std::vector<Command>& TForm1::Commands() {
    static const std::vector<Command> table{
        {CommandId::TakeBack, KeyScope::Window, {{'Z', ssCtrl, WithCtrl}},
         //: The menu item that takes the last round back.
         KELVARO_TEXT("Kelvaro", "手を戻す"),
         //: The take-back menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "てを もどす"),
         //: A key in the help box of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "Ctrl+Z：コンピュータの答えとその前の黒の手を戻す"),
         //: The help box of F1 as a screen reader reads it, the line of the same place.
         KELVARO_TEXT("Kelvaro", "Ctrl+Z、コンピュータの こたえと、その まえの くろの てを もどす"),
         &TForm1::TakeBackRefusal, &TForm1::TakeBack},
        {CommandId::Replay, KeyScope::Window, {{'Z', ssCtrl | ssShift, WithCtrl}, {'Y', ssCtrl, WithCtrl}},
         //: The menu item that plays a round taken back again.
         KELVARO_TEXT("Kelvaro", "戻した手をもう一度指す"),
         //: The replay menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "もどした てを もう いちど さす"),
         //: A key in the help box of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "Ctrl+Shift+Z、Ctrl+Y：戻した手をもう一度指す"),
         //: The help box of F1 as a screen reader reads it, the line of the same place.
         KELVARO_TEXT("Kelvaro", "Ctrl+Shift+Z、Ctrl+Y、もどした てを もう いちど さす"),
         &TForm1::ReplayRefusal, &TForm1::Replay},
        {CommandId::Hint, KeyScope::Window, {{'H', 0, Plain}},
         //: The menu item that shows a winning move.
         KELVARO_TEXT("Kelvaro", "ヒント"),
         //: The hint menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "ヒント"),
         //: A key in the help box of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "H：黒の勝てる手を盤に示す"),
         //: The help box of F1 as a screen reader reads it, the line of the same place.
         KELVARO_TEXT("Kelvaro", "H、くろの かてる てを ばんに しめす"),
         &TForm1::HintRefusal, &TForm1::ShowHint},
        {CommandId::LastMove, KeyScope::Window, {{'L', 0, Plain}},
         //: The menu item that shows the computer's last move.
         KELVARO_TEXT("Kelvaro", "コンピュータの最後の手"),
         //: The last-move menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "コンピュータの さいごの て"),
         //: A key in the help box of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "L：コンピュータの最後の手を盤に示す"),
         //: The help box of F1 as a screen reader reads it, the line of the same place.
         KELVARO_TEXT("Kelvaro", "L、コンピュータの さいごの てを ばんに しめす"),
         &TForm1::LastMoveRefusal, &TForm1::ShowLastMove},
        {CommandId::RandomPosition, KeyScope::Window, {{'N', 0, Plain}},
         //: The menu item that sets up a random position.
         KELVARO_TEXT("Kelvaro", "ランダムな局面"),
         //: The random-position menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "ランダムな きょくめん"),
         //: A key in the help box of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "N：同じ盤に新しいランダムな局面を並べる"),
         //: The help box of F1 as a screen reader reads it, the line of the same place.
         KELVARO_TEXT("Kelvaro", "N、おなじ ばんに あたらしい ランダムな きょくめんを ならべる"),
         &TForm1::RandomPositionRefusal, &TForm1::MakeRandomPosition},
        {CommandId::SetFromCountBox, KeyScope::CountBoxes, {{vkReturn, 0, Plain}},
         nullptr, nullptr,
         //: A key in the help box of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "Enter：縦の数・横の数の欄でＳＥＴを押す"),
         //: The help box of F1 as a screen reader reads it, the line of the same place.
         KELVARO_TEXT("Kelvaro", "Enter、たての かず、よこの かずの らんで セットを おす"),
         nullptr, &TForm1::PressSet},
        {CommandId::NextControl, KeyScope::Focus, {{vkTab, 0, ssShift}, {vkTab, ssShift, ssShift}},
         nullptr, nullptr,
         //: A key in the help box of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "Tab：次の欄へ。ＰＬＡＹの次は盤"),
         //: The help box of F1 as a screen reader reads it, the line of the same place.
         KELVARO_TEXT("Kelvaro", "Tab、つぎの らんへ。プレイの つぎは ばん"),
         nullptr, nullptr},
        {CommandId::MoveCursor, KeyScope::Board,
         {{vkLeft, 0, ssCtrl}, {vkRight, 0, ssCtrl}, {vkUp}, {vkDown}, {vkHome}, {vkEnd}},
         nullptr, nullptr,
         //: A key in the help box of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "盤の上で：矢印キー、Home、End でますを選び、Space か Enter でそのますをクリックする"),
         //: The help box of F1 as a screen reader reads it, the line of the same place.
         KELVARO_TEXT("Kelvaro", "ばんの うえで、やじるしキー、Home、End で ますを えらび、Space か Enter で その ますを クリックする"),
         &TForm1::NotAtTheBoard, &TForm1::MoveCursor},
        {CommandId::ClickAtCursor, KeyScope::Board, {{vkSpace}, {vkReturn}}, nullptr, nullptr,
         nullptr, nullptr, &TForm1::NotAtTheBoard, &TForm1::ClickAtCursor},
        {CommandId::CursorToPiece, KeyScope::Board,
         {{vkLeft, ssCtrl, ssCtrl}, {vkRight, ssCtrl, ssCtrl}},
         nullptr, nullptr,
         //: A key in the help box of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "盤の上で：Ctrl+←、Ctrl+→ で行の前後の駒へ、R で行を、B で盤全体を、V で値を読み上げる"),
         //: The help box of F1 as a screen reader reads it, the line of the same place.
         KELVARO_TEXT("Kelvaro", "ばんの うえで、Ctrl+ひだり、Ctrl+みぎ で ぎょうの まえと あとの こまへ、R で ぎょうを、B で ばん ぜんたいを、V で あたいを よみあげる"),
         &TForm1::NotAtTheBoard, &TForm1::CursorToPiece},
        {CommandId::ReadRow, KeyScope::Board, {{'R'}}, nullptr, nullptr, nullptr, nullptr,
         &TForm1::NotAtTheBoard, &TForm1::ReadRow},
        {CommandId::ReadBoard, KeyScope::Board, {{'B'}}, nullptr, nullptr, nullptr, nullptr,
         &TForm1::NotAtTheBoard, &TForm1::ReadBoard},
        {CommandId::ReadValue, KeyScope::Board, {{'V'}}, nullptr, nullptr, nullptr, nullptr,
         &TForm1::NotAtTheBoard, &TForm1::ReadValue},
        {CommandId::Help, KeyScope::Anywhere, {{vkF1, 0, Plain}},
         //: The menu item that shows how to play and the keys.
         KELVARO_TEXT("Kelvaro", "遊び方とキー"),
         //: The help menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "あそびかたと キー"),
         //: A key in the help box of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "F1：このヘルプ"),
         //: The help box of F1 as a screen reader reads it, the line of the same place.
         KELVARO_TEXT("Kelvaro", "F1、この ヘルプ"),
         nullptr, &TForm1::ShowKeysHelp},
    };
    return table;
}
// clang-format on

const Command& TForm1::CommandById(CommandId id) {
    const std::vector<Command>& commands = Commands();
    return *std::find_if(commands.begin(), commands.end(),
                         [id](const Command& command) { return command.Id == id; });
}

const Command* TForm1::CommandFor(TKey key, TShiftState shift, bool boardScope) const {
    // In a count box, letters stay text and Ctrl+Z and its siblings stay the box's own undo.
    const bool inCountBox = Edit1->Focused() || Edit2->Focused();
    for (const Command& command : Commands()) {
        const bool inScope = boardScope ? command.Scope == KeyScope::Board
                                        : command.Scope == KeyScope::Anywhere ||
                                              (command.Scope == KeyScope::Window && !inCountBox) ||
                                              (command.Scope == KeyScope::CountBoxes && inCountBox);
        if (inScope && command.Action != nullptr &&
            std::any_of(command.Keys.begin(), command.Keys.end(),
                        [&](const KeyChord& chord) { return chord.Matches(key, shift); })) {
            return &command;
        }
    }
    return nullptr;
}

std::optional<TText> TForm1::RefusalOf(const Command& command) const {
    if (command.Refusal == nullptr) {
        return std::nullopt;
    }
    return (this->*command.Refusal)();
}

void TForm1::RunCommand(const Command& command) {
    if (command.Action == nullptr || command.Keys.empty()) {
        return;
    }
    if (const auto reason = RefusalOf(command)) {
        Announce(*reason);
        return;
    }
    (this->*command.Action)(command.Keys.front());
}

void TForm1::FormKeyDown(TObject*, TKey& key, TShiftState shift) {
    ClearMarks();
    const Command* command = CommandFor(key, shift, false);
    if (command == nullptr) {
        return;
    }
    const KeyChord pressed{key, shift, shift};
    key = 0;
    if (const auto reason = RefusalOf(*command)) {
        Announce(*reason);
        return;
    }
    (this->*command->Action)(pressed);
}

// Every key the board takes is heard: a key that cannot act says why.
void TForm1::BoardKeyDown(TObject*, TKey& key, TShiftState shift) {
    const Command* command = CommandFor(key, shift, true);
    if (command == nullptr) {
        return;
    }
    const KeyChord pressed{key, shift, shift};
    key = 0;
    if (const auto reason = RefusalOf(*command)) {
        Announce(*reason);
        return;
    }
    (this->*command->Action)(pressed);
}

// --- The checks -------------------------------------------------------------------------------

std::optional<TText> TForm1::NotAtTheBoard() const {
    if (CursorShown()) {
        return std::nullopt;
    }
    return NoCellsReading(GameState.Position().has_value());
}

std::optional<TText> TForm1::TakeBackRefusal() const {
    return ReasonOf(GameState.CanTakeBack());
}

std::optional<TText> TForm1::ReplayRefusal() const {
    return ReasonOf(GameState.CanReplay());
}

std::optional<TText> TForm1::HintRefusal() const {
    return ReasonOf(GameState.CanHint());
}

std::optional<TText> TForm1::LastMoveRefusal() const {
    return ReasonOf(GameState.CanShowLastMove());
}

std::optional<TText> TForm1::RandomPositionRefusal() const {
    return ReasonOf(GameState.CanMakeRandomPosition(CellsShown()));
}

// --- The teaching keys ------------------------------------------------------------------------

// Takes back the last round on the board: the computer's answer and black's move before it. The
// endgame flag is as it was before that move, and the status label shows the value black faces
// again.
void TForm1::TakeBack(const KeyChord&) {
    const engine::TakeBackOutcome back = GameState.TakeBack();
    if (back.Refused) {
        Announce(Reason(*back.Refused));
        return;
    }
    DrawWholeBoard();
    ShowValue(back.Value);
    std::vector<TText> parts = MoveParts(back.TakenBack.BlackMove);
    parts.push_back(ValueReading(back.Value));
    //: After a take-back: black's move that was taken back, in row %1 from column %2 to column
    //: %4 (%3, the row again, may be left out), with the computer's answer; %5 is the value of
    //: the position black faces now, with its meaning.
    Announce(
        TText(KELVARO_TEXT("Kelvaro",
                           "もどしました、くろ %1ぎょう %2れつ から %4れつへと その こたえ。%5"),
              std::move(parts)));
}

// Plays the next round taken back again: black's move and the same answer as before, with
// whatever the answer brought then.
void TForm1::Replay(const KeyChord&) {
    const engine::ReplayOutcome again = GameState.Replay();
    if (again.Refused) {
        Announce(Reason(*again.Refused));
        return;
    }
    DrawWholeBoard();
    const engine::Move& black = again.Replayed.BlackMove;
    //: Ctrl+Shift+Z or Ctrl+Y: black's move played again, in row %1 from column %2 to column %4
    //: (%3, the row again, may be left out); the computer's answer is said after it.
    Announce(TText(KELVARO_TEXT("Kelvaro", "やりなおし、くろ %1ぎょう %2れつ から %4れつへ"),
                   MoveParts(black)));
    // The answer is on the board already, drawn whole with the rest.
    TellTurn(again.Turn, CellRef{black.ToRow, black.ToCol});
}

void TForm1::ShowHint(const KeyChord&) {
    const engine::ShownMove hint = GameState.Hint();
    if (hint.Refused) {
        Announce(Reason(*hint.Refused));
        return;
    }
    const engine::Move& move = hint.Shown;
    SetMarks({{move.FromRow, move.FromCol}, {move.ToRow, move.ToCol}});
    //: H: a winning move for black, in row %1 from column %2 to column %4 (%3, the row again, may
    //: be left out).
    Announce(TText(KELVARO_TEXT("Kelvaro", "ヒント、くろ %1ぎょう %2れつ から %4れつへ"),
                   MoveParts(move)));
}

// The computer's last move on the board: the latest round whose answer was a move, or its opening
// move.
void TForm1::ShowLastMove(const KeyChord&) {
    const engine::ShownMove last = GameState.LastMove();
    if (last.Refused) {
        Announce(Reason(*last.Refused));
        return;
    }
    const engine::Move& move = last.Shown;
    SetMarks({{move.FromRow, move.FromCol}, {move.ToRow, move.ToCol}});
    //: L: the computer's last move, in row %1 from column %2 to column %4 (%3, the row again, may
    //: be left out).
    Announce(TText(KELVARO_TEXT("Kelvaro", "しろの さいごの て、%1ぎょう %2れつ から %4れつへ"),
                   MoveParts(move)));
}

// A new random position on the same board, back in set-up as after ＳＥＴ, drawn whole, from the
// game's own source, so the computer's draws are the same as without it.
void TForm1::MakeRandomPosition(const KeyChord&) {
    if (const auto refused = GameState.MakeRandomPosition(CellsShown())) {
        Announce(Reason(*refused));
        return;
    }
    Label16->SetCaption("");
    DrawWholeBoard();
    //: N: a new random position has been set up.
    Announce(KELVARO_TEXT("Kelvaro",
                          "あたらしい きょくめんを ならべました、かえてから プレイを おせます"));
}

void TForm1::PressSet(const KeyChord&) {
    Button1->Click();
}

void TForm1::ShowKeysHelp(const KeyChord&) {
    std::vector<TText> lines;
    std::vector<TText> spoken;
    for (std::size_t i = 0; i < std::size(HelpOpening); ++i) {
        lines.push_back(HelpOpening[i] != nullptr ? TText(HelpOpening[i]) : TText());
        spoken.push_back(SpokenHelpOpening[i] != nullptr ? TText(SpokenHelpOpening[i]) : TText());
    }
    for (const Command& command : Commands()) {
        if (command.HelpLine != nullptr) {
            lines.emplace_back(command.HelpLine);
            spoken.emplace_back(command.SpokenHelpLine);
        }
    }
    const TText newLine = TText::Verbatim("\n");
    ShowHelp(TText::Joined(std::move(lines), newLine), TText::Joined(std::move(spoken), newLine));
}

// --- The board's keys -------------------------------------------------------------------------

// The arrows move the cursor one cell and stop at the edges; Home and End go to the ends of its
// row.
void TForm1::MoveCursor(const KeyChord& key) {
    const engine::Board& board = *GameState.Position();
    CellRef to = CursorCell;
    switch (key.Key) {
    case vkLeft:
        to.Col = std::max(to.Col - 1, 0);
        break;
    case vkRight:
        to.Col = std::min(to.Col + 1, board.ColCount - 1);
        break;
    case vkUp:
        to.Row = std::max(to.Row - 1, 0);
        break;
    case vkDown:
        to.Row = std::min(to.Row + 1, board.RowCount - 1);
        break;
    case vkHome:
        to.Col = 0;
        break;
    default: // End
        to.Col = board.ColCount - 1;
        break;
    }
    if (to == CursorCell) {
        //: An arrow, Home or End that cannot move the cursor further.
        Announce(KELVARO_TEXT("Kelvaro", "はしです"));
        return;
    }
    MoveCursorTo(to);
}

// Ctrl with Left or Right: the cursor to the next piece of its row that way, or why it stays.
void TForm1::CursorToPiece(const KeyChord& key) {
    const engine::Board& board = *GameState.Position();
    const int direction = key.Key == vkLeft ? -1 : 1;
    for (std::int32_t c = CursorCell.Col + direction; c >= 0 && c < board.ColCount;
         c += direction) {
        if (engine::StateAt(board, CursorCell.Row, c) != engine::Empty) {
            MoveCursorTo({CursorCell.Row, c});
            return;
        }
    }
    Announce(direction < 0
                 //: Ctrl+Left finds no piece to the left of the cursor in its row.
                 ? KELVARO_TEXT("Kelvaro", "ひだりに こまは ありません")
                 //: Ctrl+Right finds no piece to the right of the cursor in its row.
                 : KELVARO_TEXT("Kelvaro", "みぎに こまは ありません"));
}

// Space and Return act at the cursor as a click on its cell does.
void TForm1::ClickAtCursor(const KeyChord&) {
    ClickCell(CursorCell);
}

void TForm1::ReadRow(const KeyChord&) {
    Announce(RowReading(*GameState.Position(), CursorCell.Row));
}

void TForm1::ReadBoard(const KeyChord&) {
    Announce(BoardReading(*GameState.Position(), CursorCell.Row));
}

// The value again, with what it means, or why there is none.
void TForm1::ReadValue(const KeyChord&) {
    if (GameState.GameOver()) {
        //: V once a box has ended the game.
        Announce(KELVARO_TEXT("Kelvaro", "ゲームは おわりました、セットで もう いちど"));
        return;
    }
    if (const auto value = GameState.LastValue()) {
        Announce(ValueReading(*value));
        return;
    }
    //: V before the computer's first move of the game.
    Announce(
        KELVARO_TEXT("Kelvaro", "まだ あたいは ありません、コンピュータが うったあとに でます"));
}
