// The main window's keys: take-back and replay, the hint, the computer's last move, a random
// position, Return in a count box and the help box. None of them changes the window until it is
// pressed; a key that cannot act changes nothing and tells a screen reader why.
#include "window/UKelvaro.h"

#include "engine/nim.h"
#include "platform/dialogs.h"
#include "platform/sysutils.h"
#include "platform/texts.h"
#include "window/Spoken.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

using namespace platform;

namespace {

// The parts of a move's text: its rows and columns counted from 1, as the game's messages count
// rows.
std::vector<std::string> MoveParts(const engine::Move& move) {
    return {IntToStr(move.FromRow + 1), IntToStr(move.FromCol + 1), IntToStr(move.ToRow + 1),
            IntToStr(move.ToCol + 1)};
}

// What a screen reader hears for a key that cannot act.
//: A key that cannot act: take-back, replay, hint or last move before ＰＬＡＹ.
const char* const NotInPlay =
    KELVARO_TEXT("Kelvaro", "まだ ゲームでは ありません、さきに プレイを おしてください");

} // namespace

void TForm1::FormKeyDown(TObject*, TKey& key, TShiftState shift) {
    ClearMarks();
    if ((shift & ssAlt) != 0) {
        return;
    }
    const bool ctrl = (shift & ssCtrl) != 0;
    const bool shifted = (shift & ssShift) != 0;
    // In a count box, letters stay text and Ctrl+Z and its siblings stay the box's own undo.
    const bool inCountBox = Edit1->Focused() || Edit2->Focused();
    if (key == vkF1 && !ctrl) {
        key = 0;
        ShowKeysHelp();
        return;
    }
    if (key == vkReturn && inCountBox && !ctrl) {
        key = 0;
        Button1->Click();
        return;
    }
    if (inCountBox) {
        return;
    }
    if (ctrl) {
        if (key == 'Z' && !shifted) {
            key = 0;
            TakeBack();
        } else if ((key == 'Z' && shifted) || (key == 'Y' && !shifted)) {
            key = 0;
            Replay();
        }
        return;
    }
    switch (key) {
    case 'H':
        key = 0;
        ShowHint();
        break;
    case 'L':
        key = 0;
        ShowLastMove();
        break;
    case 'N':
        key = 0;
        MakeRandomPosition();
        break;
    default:
        break;
    }
}

void TForm1::SetMarks(std::vector<CellRef> cells) {
    Marks = std::move(cells);
    BoardArea->OverlayWithoutFocus = true;
    BoardArea->Invalidate();
}

// The board rebuilt from the position at ＰＬＡＹ and the moves since, so that it is exactly the
// one the game had at that point, and drawn whole by the board view.
void TForm1::RedrawFromHistory() {
    engine::Board board = History->AtPlay;
    if (History->Opening) {
        engine::ApplyMove(board, *History->Opening);
    }
    for (std::size_t i = 0; i < History->Played; ++i) {
        const PlayedRound& round = History->Rounds[i];
        engine::ApplyMove(board, round.BlackMove);
        if (round.WhiteMove) {
            engine::ApplyMove(board, *round.WhiteMove);
        }
    }
    *Board = std::move(board);
    DrawBoard(*Canvas(), Layout, *Board);
    BoardArea->TableChanged();
}

// Takes back the last round on the board: the computer's answer and black's move before it. The
// endgame flag is as it was before that move, and the status label shows the value black faces
// again.
void TForm1::TakeBack() {
    if (Playing == 0 || !History) {
        Announce(NotInPlay);
        return;
    }
    if (History->Played == 0) {
        //: Ctrl+Z with every move taken back already, or none made.
        Announce(KELVARO_TEXT("Kelvaro", "もどせる てが ありません"));
        return;
    }
    --History->Played;
    const PlayedRound& round = History->Rounds[History->Played];
    Endgame = round.EndgameBefore;
    GameOver = round.GameOverBefore;
    RedrawFromHistory();
    const std::int32_t value = engine::NimSum(*Board);
    Label16->SetCaption(engine::StatusText(value));
    LastValue = value;
    std::vector<std::string> parts = MoveParts(round.BlackMove);
    parts.push_back(ValueReading(value));
    //: After a take-back: black's move that was taken back, in row %1 from column %2 to column
    //: %4 (%3, the row again, may be left out), with the computer's answer; %5 is the value of
    //: the position black faces now, with its meaning.
    Announce(
        Format(KELVARO_TEXT("Kelvaro",
                            "もどしました、くろ %1ぎょう %2れつ から %4れつへと その こたえ。%5"),
               parts));
}

// Plays the next round taken back again: black's move and the same answer as before, with
// whatever the answer brought then.
void TForm1::Replay() {
    if (Playing == 0 || !History) {
        Announce(NotInPlay);
        return;
    }
    if (History->Played == History->Rounds.size()) {
        //: Ctrl+Shift+Z or Ctrl+Y with no move taken back.
        Announce(KELVARO_TEXT("Kelvaro", "やりなおせる てが ありません"));
        return;
    }
    const PlayedRound round = History->Rounds[History->Played];
    ++History->Played;
    Endgame = round.EndgameBefore;
    GameOver = round.GameOverBefore;
    RedrawFromHistory();
    //: Ctrl+Shift+Z or Ctrl+Y: black's move played again, in row %1 from column %2 to column %4
    //: (%3, the row again, may be left out); the computer's answer is said after it.
    Announce(Format(KELVARO_TEXT("Kelvaro", "やりなおし、くろ %1ぎょう %2れつ から %4れつへ"),
                    MoveParts(round.BlackMove)));
    EndComputerTurn(round.WhiteMove, CellRef{round.BlackMove.ToRow, round.BlackMove.ToCol});
}

void TForm1::ShowHint() {
    if (Playing == 0 || !Board) {
        Announce(NotInPlay);
        return;
    }
    if (engine::BlackCannotMove(*Board)) {
        //: H when black has no move left.
        Announce(KELVARO_TEXT("Kelvaro", "くろには うごかせる こまが ありません"));
        return;
    }
    const auto hint = engine::WinningBlackMove(*Board);
    if (!hint) {
        //: H in a position of value 0.
        Announce(KELVARO_TEXT("Kelvaro", "あたいは 0、かてる てが ありません、どの ても まけます"));
        return;
    }
    SetMarks({{hint->FromRow, hint->FromCol}, {hint->ToRow, hint->ToCol}});
    //: H: a winning move for black, in row %1 from column %2 to column %4 (%3, the row again, may
    //: be left out).
    Announce(Format(KELVARO_TEXT("Kelvaro", "ヒント、くろ %1ぎょう %2れつ から %4れつへ"),
                    MoveParts(*hint)));
}

// The computer's last move on the board: the latest round whose answer was a move, or its opening
// move.
void TForm1::ShowLastMove() {
    if (Playing == 0 || !History) {
        Announce(NotInPlay);
        return;
    }
    std::optional<engine::Move> last = History->Opening;
    for (std::size_t i = History->Played; i > 0; --i) {
        if (const auto& answer = History->Rounds[i - 1].WhiteMove) {
            last = answer;
            break;
        }
    }
    if (!last) {
        //: L before the computer has moved in this game.
        Announce(KELVARO_TEXT("Kelvaro", "しろは まだ うごいていません"));
        return;
    }
    SetMarks({{last->FromRow, last->FromCol}, {last->ToRow, last->ToCol}});
    //: L: the computer's last move, in row %1 from column %2 to column %4 (%3, the row again, may
    //: be left out).
    Announce(Format(KELVARO_TEXT("Kelvaro", "しろの さいごの て、%1ぎょう %2れつ から %4れつへ"),
                    MoveParts(*last)));
}

// A new random position on the same board, back in set-up as after ＳＥＴ, drawn whole. It draws
// from its own source, so the computer's draws are the same as without it. Only a board whose
// cells are shown takes one, as only there could a player have placed its pieces: that keeps every
// gap below the 598 columns a shown board has, where the nim value's digits hold it exactly, and
// a position nobody could see or change would be no puzzle.
void TForm1::MakeRandomPosition() {
    if (!Board) {
        //: N before the first ＳＥＴ.
        Announce(KELVARO_TEXT("Kelvaro", "まだ ばんが ありません、さきに セットを おしてください"));
        return;
    }
    if (Board->RowCount <= 0 || Board->ColCount <= 0 || Layout.CellWidth <= 0) {
        Announce(NoCellsReason());
        return;
    }
    engine::Board board = *Board;
    if (!engine::MakeRandomPosition(board, *PositionRandom)) {
        //: N on a board of one column, where a row has no room for two pieces.
        Announce(KELVARO_TEXT(
            "Kelvaro", "よこの かずが 2 いじょうの ばんで なければ こまを ならべられません"));
        return;
    }
    Playing = 0;
    LastValue.reset();
    GameOver = false;
    History.reset();
    *Board = std::move(board);
    Label16->SetCaption("");
    DrawBoard(*Canvas(), Layout, *Board);
    BoardArea->TableChanged();
    //: N: a new random position has been set up.
    Announce(KELVARO_TEXT("Kelvaro",
                          "あたらしい きょくめんを ならべました、かえてから プレイを おせます"));
}

// The help box of F1, a line at a time, each one text for the translation tools; a null line is
// an empty one between the parts. The long lines are left as they are, since the tools read a
// text as one literal.
// clang-format off
const char* const HelpLines[] = {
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
    //: A key in the help box of F1; the key names stay as they are.
    KELVARO_TEXT("Kelvaro", "Ctrl+Z：コンピュータの答えとその前の黒の手を戻す"),
    //: A key in the help box of F1; the key names stay as they are.
    KELVARO_TEXT("Kelvaro", "Ctrl+Shift+Z、Ctrl+Y：戻した手をもう一度指す"),
    //: A key in the help box of F1; the key names stay as they are.
    KELVARO_TEXT("Kelvaro", "H：黒の勝てる手を盤に示す"),
    //: A key in the help box of F1; the key names stay as they are.
    KELVARO_TEXT("Kelvaro", "L：コンピュータの最後の手を盤に示す"),
    //: A key in the help box of F1; the key names stay as they are.
    KELVARO_TEXT("Kelvaro", "N：同じ盤に新しいランダムな局面を並べる"),
    //: A key in the help box of F1; the key names stay as they are.
    KELVARO_TEXT("Kelvaro", "Enter：縦の数・横の数の欄でＳＥＴを押す"),
    //: A key in the help box of F1; the key names stay as they are.
    KELVARO_TEXT("Kelvaro", "Tab：次の欄へ。ＰＬＡＹの次は盤"),
    //: A key in the help box of F1; the key names stay as they are.
    KELVARO_TEXT("Kelvaro", "盤の上で：矢印キー、Home、End でますを選び、Space か Enter でそのますをクリックする"),
    //: A key in the help box of F1; the key names stay as they are.
    KELVARO_TEXT("Kelvaro", "盤の上で：Ctrl+←、Ctrl+→ で行の前後の駒へ、R で行を、B で盤全体を、V で値を読み上げる"),
    //: A key in the help box of F1; the key names stay as they are.
    KELVARO_TEXT("Kelvaro", "F1：このヘルプ"),
};

// The same lines as a screen reader reads them, where the box shows the game's own text: in kana,
// since the voices of a free desktop name each kanji a "Chinese letter", and so black and white
// alike.
const char* const SpokenHelpLines[] = {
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
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "Ctrl+Z、コンピュータの こたえと、その まえの くろの てを もどす"),
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "Ctrl+Shift+Z、Ctrl+Y、もどした てを もう いちど さす"),
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "H、くろの かてる てを ばんに しめす"),
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "L、コンピュータの さいごの てを ばんに しめす"),
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "N、おなじ ばんに あたらしい ランダムな きょくめんを ならべる"),
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "Enter、たての かず、よこの かずの らんで セットを おす"),
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "Tab、つぎの らんへ。プレイの つぎは ばん"),
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "ばんの うえで、やじるしキー、Home、End で ますを えらび、Space か Enter で その ますを クリックする"),
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "ばんの うえで、Ctrl+ひだり、Ctrl+みぎ で ぎょうの まえと あとの こまへ、R で ぎょうを、B で ばん ぜんたいを、V で あたいを よみあげる"),
    //: The help box of F1 as a screen reader reads it, the line of the same place.
    KELVARO_TEXT("Kelvaro", "F1、この ヘルプ"),
};
// clang-format on
static_assert(std::size(SpokenHelpLines) == std::size(HelpLines), "a spoken form for every line");

void TForm1::ShowKeysHelp() {
    std::string text;
    std::string spoken;
    for (std::size_t i = 0; i < std::size(HelpLines); ++i) {
        const char* const newLine = i == 0 ? "" : "\n";
        text += newLine + (HelpLines[i] != nullptr ? Translate(HelpLines[i]) : "");
        spoken += newLine + (SpokenHelpLines[i] != nullptr ? Translate(SpokenHelpLines[i]) : "");
    }
    ShowHelp(text, spoken);
}
