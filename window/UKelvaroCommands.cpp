// The main window's table of commands and the keys that reach them: take-back and replay, the
// hint, the computer's last move, a random position, Return in a count box, the board's cursor
// and readings, and the help box. None of them changes the window until it is pressed; a command
// that cannot act changes nothing and tells a screen reader why.
#include "window/UKelvaro.h"

#include "engine/nim.h"
#include "engine/position_code.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/sysutils.h"
#include "platform/texts.h"
#include "window/Opponent.h"
#include "window/PositionTexts.h"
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

// The help of F1 in parts, which a reader hears one at a time as each box shows: the rules,
// setting up, playing with what 0 and *n mean, the menus with the levels, the coach and the
// record, and the keys, the last the commands' own lines.
// Each line is shown as written and spoken in kana, since the voices of a free desktop name each
// kanji a "Chinese letter", and so black and white alike; a null line is an empty one. The long
// lines are left as they are, since the tools read a text as one literal.
struct HelpLine {
    const char* Shown;
    const char* Spoken;
};
// clang-format off
const HelpLine RulesPart[] = {
    //: A heading of the help of F1.
    {KELVARO_TEXT("Kelvaro", "遊び方"),
     //: A heading of the help of F1 as a screen reader reads it.
     KELVARO_TEXT("Kelvaro", "あそびかた")},
    //: The help of F1: the rules.
    {KELVARO_TEXT("Kelvaro", "黒の駒を左右に動かします。駒は自分の行の中を空いたますへ何ますでも動けますが、同じ行の白の駒を飛び越すことも、その上に止まることもできません。コンピュータは白の駒を同じように動かします。動かせる駒がなくなった方が負けです。"),
     //: The help of F1 as a screen reader reads it: the rules.
     KELVARO_TEXT("Kelvaro", "くろの こまを さゆうに うごかします。こまは じぶんの ぎょうの なかを、あいた ますへ なんますでも うごけますが、おなじ ぎょうの しろの こまを とびこすことも、その うえに とまることも できません。コンピュータは しろの こまを おなじように うごかします。うごかせる こまが なくなった ほうが まけです。")},
};
const HelpLine SetUpPart[] = {
    //: A heading of the help of F1.
    {KELVARO_TEXT("Kelvaro", "局面の並べ方"),
     //: A heading of the help of F1 as a screen reader reads it.
     KELVARO_TEXT("Kelvaro", "きょくめんの ならべかた")},
    //: The help of F1: how to set a position up.
    {KELVARO_TEXT("Kelvaro", "縦の数と横の数を決めてＳＥＴを押すと、空の盤ができます。「先手 / 黒」を選んでますをクリックすると黒の駒が、「後手 / 白」を選ぶと白の駒が置かれます。同じ色の駒をもう一度クリックすると取り除かれ、違う色の駒は置き換わります。どの行にも黒と白の駒が一つずつ要ります。N で同じ盤にランダムな局面を並べることもできます。"),
     //: The help of F1 as a screen reader reads it: how to set a position up.
     KELVARO_TEXT("Kelvaro", "たての かずと よこの かずを きめて セットを おすと、からの ばんが できます。せんて、くろを えらんで ますを クリックすると くろの こまが、ごて、しろを えらぶと しろの こまが おかれます。おなじ いろの こまを もう いちど クリックすると とりのぞかれ、ちがう いろの こまは おきかわります。どの ぎょうにも くろと しろの こまが ひとつずつ いります。エヌで おなじ ばんに ランダムな きょくめんを ならべる ことも できます。")},
};
const HelpLine PlayPart[] = {
    //: A heading of the help of F1.
    {KELVARO_TEXT("Kelvaro", "ゲームの進め方"),
     //: A heading of the help of F1 as a screen reader reads it.
     KELVARO_TEXT("Kelvaro", "ゲームの すすめかた")},
    //: The help of F1: how a game is played.
    {KELVARO_TEXT("Kelvaro", "先手か後手かを選んでＰＬＡＹを押すと、ゲームが始まります。自分の番には、黒の駒を動かしたい行の、行き先のますをクリックします。コンピュータはすぐに答え、その後の局面の値を示します。"),
     //: The help of F1 as a screen reader reads it: how a game is played.
     KELVARO_TEXT("Kelvaro", "せんてか ごてかを えらんで プレイを おすと、ゲームが はじまります。じぶんの ばんには、くろの こまを うごかしたい ぎょうの、いきさきの ますを クリックします。コンピュータは すぐに こたえ、その あとの きょくめんの あたいを しめします。")},
    {nullptr, nullptr},
    //: A heading of the help of F1.
    {KELVARO_TEXT("Kelvaro", "0 と *n の意味"),
     //: A heading of the help of F1 as a screen reader reads it: "zero and star n", as the
     //: voices read "*" as "asterisk" and spell the letter.
     KELVARO_TEXT("Kelvaro", "ゼロ と スター エヌ の いみ")},
    //: The help of F1: what the status label's 0 and *n mean, and why.
    {KELVARO_TEXT("Kelvaro", "どの行も、黒と白の間の空いたますの数を大きさとするニムの山です。局面の値は、全部の山の大きさのニム和（繰り上がりのない2進の足し算）です。勝てる手とは値を0にする手です。値が0の局面では、どの手も0でない値を相手に渡し、相手はいつでもまた0に戻せるので、手番の側が負けます。コンピュータの手の後、0 は黒に勝てる手がないこと、*n（値n）は勝てる手があることを示します。"),
     //: The help of F1 as a screen reader reads it: what 0 and *n mean, and why.
     KELVARO_TEXT("Kelvaro", "どの ぎょうも、くろと しろの あいだの あいた ますの かずを おおきさと する、ニムの やまです。きょくめんの あたいは、すべての やまの おおきさの ニムわ、つまり くりあがりの ない にしんの たしざんです。かてる てとは、あたいを ゼロに する てです。あたいが ゼロの きょくめんでは、どの ても ゼロで ない あたいを あいてに わたし、あいては いつでも また ゼロに もどせるので、てばんの がわが まけます。コンピュータの ての あと、ゼロは くろに かてる てが ない こと、スター エヌ、つまり あたい エヌは、かてる てが ある ことを しめします。")},
};
const HelpLine MenusPart[] = {
    //: A heading of the help of F1.
    {KELVARO_TEXT("Kelvaro", "メニュー、強さ、コーチ、記録"),
     //: A heading of the help of F1 as a screen reader reads it.
     KELVARO_TEXT("Kelvaro", "メニュー、つよさ、コーチ、きろく")},
    //: The help of F1: the menus.
    {KELVARO_TEXT("Kelvaro", "ゲーム、手、設定、ヘルプのメニューに、どの操作もキーと並んで載っています。F10 か、Alt と見出しの下線の文字で開きます。今できない項目は灰色です。"),
     //: The help of F1 as a screen reader reads it: the menus.
     KELVARO_TEXT("Kelvaro", "ゲーム、て、せってい、ヘルプの メニューに、どの そうさも キーと ならんで のっています。エフテンか、オルトと みだしの したせんの もじで ひらきます。いま できない こうもくは はいいろです。")},
    //: The help of F1: the levels, the coach and the winning moves. The figures are the chances,
    //: out of 100, of the computer's random move at each level.
    {KELVARO_TEXT("Kelvaro", "設定のメニューで、コンピュータの強さを入門、初級、中級、上級、完璧から選べます。完璧のほかは、コンピュータが毎回ある割合で（入門 50、初級 30、中級 15、上級 5 パーセント）でたらめな手を指します。コーチをつけると、勝ちを逃した手のあとで勝てた手を盤に示し、戻すかどうかたずねます。「勝てる手を盤に示す」では、黒の番に勝てる行き先すべてに印がつきます。W は勝てる手を読み上げます。"),
     //: The help of F1 as a screen reader reads it: the levels, the coach and the winning moves.
     KELVARO_TEXT("Kelvaro", "せっていの メニューで、コンピュータの つよさを、にゅうもん、しょきゅう、ちゅうきゅう、じょうきゅう、かんぺきから えらべます。かんぺきの ほかは、コンピュータが まいかい ある わりあいで、にゅうもん 50、しょきゅう 30、ちゅうきゅう 15、じょうきゅう 5 パーセント、でたらめな てを さします。コーチを つけると、かちを のがした ての あとで かてた てを ばんに しめし、もどすか どうか たずねます。かてる てを ばんに しめす では、くろの ばんに かてる いきさき すべてに しるしが つきます。ダブリューは かてる てを よみあげます。")},
    //: The help of F1: the record, positions as text and what is kept.
    {KELVARO_TEXT("Kelvaro", "終わりまで指したゲームは、強さごとに成績として残ります。手を戻す、ヒント、コーチ、勝てる手を使ったゲームは別に数えます。ゲームのメニューの「成績」で見られます。Ctrl+C で局面を1行のコードとしてコピーし、Ctrl+V で貼り付けられます。縦と横の数、先手か後手か、強さ、コーチ、言葉は次の起動にも残ります。"),
     //: The help of F1 as a screen reader reads it: the record, positions and what is kept.
     KELVARO_TEXT("Kelvaro", "おわりまで さした ゲームは、つよさごとに せいせきとして のこります。てを もどす、ヒント、コーチ、かてる てを つかった ゲームは べつに かぞえます。ゲームの メニューの せいせきで みられます。コントロール シーで きょくめんを 1ぎょうの コードとして コピーし、コントロール ブイで はりつけられます。たてと よこの かず、せんてか ごてか、つよさ、コーチ、ことばは つぎの きどうにも のこります。")},
};
const HelpLine KeysHeading = {
    //: A heading of the help of F1.
    KELVARO_TEXT("Kelvaro", "キー"),
    //: A heading of the help of F1 as a screen reader reads it.
    KELVARO_TEXT("Kelvaro", "キー")};
// clang-format on

template <std::size_t N> THelpPage PageOf(const HelpLine (&part)[N]) {
    std::vector<TText> shown;
    std::vector<TText> spoken;
    for (const HelpLine& line : part) {
        shown.push_back(line.Shown != nullptr ? TText(line.Shown) : TText());
        spoken.push_back(line.Spoken != nullptr ? TText(line.Spoken) : TText());
    }
    const TText newLine = TText::Verbatim("\n");
    return {TText::Joined(std::move(shown), newLine), TText::Joined(std::move(spoken), newLine)};
}

//: A key that cannot act: take-back, replay, hint or last move before ＰＬＡＹ.
const char* const NotInPlay =
    KELVARO_TEXT("Kelvaro", "まだ ゲームでは ありません、さきに プレイを おしてください");

// Once a box has ended the game, the hint and the value say so, and how another one starts.
TText GameOverReading() {
    //: H or V once a box has ended the game: it is over, and SET or N starts another.
    return KELVARO_TEXT("Kelvaro",
                        "ゲームは おわりました、セットか エヌで つぎの ゲームを はじめます");
}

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
    case engine::Refusal::GameOver:
        return GameOverReading();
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
        {CommandId::NewBoard, KeyScope::Window, {},
         //: The menu item that presses ＳＥＴ: a new empty board of the counts in the boxes.
         KELVARO_TEXT("Kelvaro", "ＳＥＴ（新しい盤）"),
         //: The SET menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "セット、あたらしい ばん"),
         nullptr, nullptr, nullptr, &TForm1::PressSet},
        {CommandId::TakeBack, KeyScope::Window, {{'Z', ssCtrl, WithCtrl}},
         //: The menu item that takes the last round back.
         KELVARO_TEXT("Kelvaro", "手を戻す"),
         //: The take-back menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "てを もどす"),
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "Ctrl+Z：コンピュータの答えとその前の黒の手を戻す"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "コントロール ゼット、コンピュータの こたえと、その まえの くろの てを もどす"),
         &TForm1::TakeBackRefusal, &TForm1::TakeBack},
        {CommandId::Replay, KeyScope::Window, {{'Z', ssCtrl | ssShift, WithCtrl}, {'Y', ssCtrl, WithCtrl}},
         //: The menu item that plays a round taken back again.
         KELVARO_TEXT("Kelvaro", "戻した手をもう一度指す"),
         //: The replay menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "もどした てを もう いちど さす"),
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "Ctrl+Shift+Z、Ctrl+Y：戻した手をもう一度指す"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "コントロール シフト ゼット、または コントロール ワイ、もどした てを もう いちど さす"),
         &TForm1::ReplayRefusal, &TForm1::Replay},
        {CommandId::Hint, KeyScope::Window, {{'H', 0, Plain}},
         //: The menu item that shows a winning move.
         KELVARO_TEXT("Kelvaro", "ヒント"),
         //: The hint menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "ヒント"),
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "H：黒の勝てる手を盤に示し、カーソルをその駒へ移す"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "エイチ、くろの かてる てを ばんに しめし、カーソルを その こまへ うつす"),
         &TForm1::HintRefusal, &TForm1::ShowHint},
        {CommandId::LastMove, KeyScope::Window, {{'L', 0, Plain}},
         //: The menu item that shows the computer's last move.
         KELVARO_TEXT("Kelvaro", "コンピュータの最後の手"),
         //: The last-move menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "コンピュータの さいごの て"),
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "L：コンピュータの最後の手を盤に示す"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "エル、コンピュータの さいごの てを ばんに しめす"),
         &TForm1::LastMoveRefusal, &TForm1::ShowLastMove},
        {CommandId::RandomPosition, KeyScope::Window, {{'N', 0, Plain}},
         //: The menu item that sets up a random position.
         KELVARO_TEXT("Kelvaro", "ランダムな局面"),
         //: The random-position menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "ランダムな きょくめん"),
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "N：同じ盤に新しいランダムな局面を並べる（ゲームの途中では先に確かめる）"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "エヌ、おなじ ばんに あたらしい ランダムな きょくめんを ならべる。ゲームの とちゅうでは さきに たずねる"),
         &TForm1::RandomPositionRefusal, &TForm1::MakeRandomPosition},
        {CommandId::SetFromCountBox, KeyScope::CountBoxes, {{vkReturn, 0, Plain}},
         nullptr, nullptr,
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "Enter：縦の数・横の数の欄でＳＥＴを押す"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "エンター、たての かず、よこの かずの らんで セットを おす"),
         nullptr, &TForm1::PressSet},
        {CommandId::NextControl, KeyScope::Focus, {{vkTab, 0, ssShift}, {vkTab, ssShift, ssShift}},
         nullptr, nullptr,
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "Tab：次の欄へ。ＰＬＡＹの次は盤"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "タブ、つぎの らんへ。プレイの つぎは ばん"),
         nullptr, nullptr},
        {CommandId::MoveCursor, KeyScope::Board,
         {{vkLeft, 0, ssCtrl}, {vkRight, 0, ssCtrl}, {vkUp}, {vkDown}, {vkHome, 0, ssCtrl},
          {vkEnd, 0, ssCtrl}, {vkHome, ssCtrl, ssCtrl}, {vkEnd, ssCtrl, ssCtrl}, {vkPrior}, {vkNext}},
         nullptr, nullptr,
         //: A key in the help of F1; the key names stay as they are. Page Up and Page Down move
         //: the cursor by as many rows as B reads at once, 16.
         KELVARO_TEXT("Kelvaro", "盤の上で：矢印キー、Home、End でますを選び、Ctrl+Home、Ctrl+End で一番上と一番下の行へ、PageUp、PageDown で16行ずつ動き、Space か Enter でそのますをクリックする"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "ばんの うえで、やじるしキー、ホーム、エンドで ますを えらび、コントロール ホーム、コントロール エンドで いちばん うえと いちばん したの ぎょうへ、ページアップ、ページダウンで 16ぎょうずつ うごき、スペースか エンターで その ますを クリックする"),
         &TForm1::NotAtTheBoard, &TForm1::MoveCursor},
        {CommandId::ClickAtCursor, KeyScope::Board, {{vkSpace}, {vkReturn}}, nullptr, nullptr,
         nullptr, nullptr, &TForm1::NotAtTheBoard, &TForm1::ClickAtCursor},
        {CommandId::CursorToPiece, KeyScope::Board,
         {{vkLeft, ssCtrl, ssCtrl}, {vkRight, ssCtrl, ssCtrl}},
         nullptr, nullptr,
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "盤の上で：Ctrl+←、Ctrl+→ で行の前後の駒へ"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "ばんの うえで、コントロール ひだり、コントロール みぎで ぎょうの まえと あとの こまへ"),
         &TForm1::NotAtTheBoard, &TForm1::CursorToPiece},
        {CommandId::ReadRow, KeyScope::Window, {{'R', 0, Plain}}, nullptr, nullptr,
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "R でカーソルの行を、B で盤全体を（続けて押すと続きを）、V で値を読み上げる"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "アールで カーソルの ぎょうを、ビーで ばん ぜんたいを、つづけて おすと つづきを、ブイで あたいを よみあげる"),
         &TForm1::NoCellsToRead, &TForm1::ReadRow},
        {CommandId::ReadBoard, KeyScope::Window, {{'B', 0, Plain}}, nullptr, nullptr, nullptr,
         nullptr, &TForm1::NoCellsToRead, &TForm1::ReadBoard},
        {CommandId::ReadValue, KeyScope::Window, {{'V', 0, Plain}}, nullptr, nullptr, nullptr,
         nullptr, nullptr, &TForm1::ReadValue},
        {CommandId::WinningMoves, KeyScope::Window, {{'W', 0, Plain}},
         //: The menu item that reads out every winning move of black's.
         KELVARO_TEXT("Kelvaro", "勝てる手をすべて読む"),
         //: The winning-moves menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "かてる てを すべて よむ"),
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "W：黒の勝てる手をすべて読み上げる"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "ダブリュー、くろの かてる てを すべて よみあげる"),
         &TForm1::WinningMovesRefusal, &TForm1::SayWinningMoves},
        {CommandId::CopyPosition, KeyScope::Window, {{'C', ssCtrl, WithCtrl}},
         //: The menu item that copies the position as one line of text.
         KELVARO_TEXT("Kelvaro", "局面をコピー"),
         //: The copy menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "きょくめんを コピー"),
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "Ctrl+C：局面を1行のコードにしてコピーする（縦の数・横の数の欄の外で）"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "コントロール シー、きょくめんを 1ぎょうの コードに して コピーする"),
         &TForm1::NoBoardToCopy, &TForm1::CopyPosition},
        {CommandId::PastePosition, KeyScope::Window, {{'V', ssCtrl, WithCtrl}},
         //: The menu item that sets up the position a copied code holds.
         KELVARO_TEXT("Kelvaro", "局面を貼り付け"),
         //: The paste menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "きょくめんを はりつけ"),
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "Ctrl+V：コピーしたコードの局面を並べる"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "コントロール ブイ、コピーした コードの きょくめんを ならべる"),
         nullptr, &TForm1::PastePosition},
        {CommandId::Statistics, KeyScope::Window, {},
         //: The menu item that shows the record of games.
         KELVARO_TEXT("Kelvaro", "成績"),
         //: The record's menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "せいせき"),
         nullptr, nullptr, nullptr, &TForm1::ShowStatistics},
        {CommandId::Quit, KeyScope::Anywhere, {{'Q', ssCtrl, WithCtrl}},
         //: The menu item that ends the game.
         KELVARO_TEXT("Kelvaro", "終了"),
         //: The quit menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "しゅうりょう"),
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "Ctrl+Q：ゲームを終える"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "コントロール キュー、ゲームを おえる"),
         nullptr, &TForm1::Quit},
        // The levels, a choice of one, from the easiest; the names are the levels' own.
        {CommandId::LevelBeginner, KeyScope::Window, {}, KELVARO_TEXT("Kelvaro", "入門"),
         KELVARO_TEXT("Kelvaro", "にゅうもん"), nullptr, nullptr, nullptr,
         &TForm1::PlayAtLevel<engine::Level::Beginner>},
        {CommandId::LevelEasy, KeyScope::Window, {}, KELVARO_TEXT("Kelvaro", "初級"),
         KELVARO_TEXT("Kelvaro", "しょきゅう"), nullptr, nullptr, nullptr,
         &TForm1::PlayAtLevel<engine::Level::Easy>},
        {CommandId::LevelMedium, KeyScope::Window, {}, KELVARO_TEXT("Kelvaro", "中級"),
         KELVARO_TEXT("Kelvaro", "ちゅうきゅう"), nullptr, nullptr, nullptr,
         &TForm1::PlayAtLevel<engine::Level::Medium>},
        {CommandId::LevelHard, KeyScope::Window, {}, KELVARO_TEXT("Kelvaro", "上級"),
         KELVARO_TEXT("Kelvaro", "じょうきゅう"), nullptr, nullptr, nullptr,
         &TForm1::PlayAtLevel<engine::Level::Hard>},
        {CommandId::LevelPerfect, KeyScope::Window, {}, KELVARO_TEXT("Kelvaro", "完璧"),
         KELVARO_TEXT("Kelvaro", "かんぺき"), nullptr, nullptr, nullptr,
         &TForm1::PlayAtLevel<engine::Level::Perfect>},
        {CommandId::Coach, KeyScope::Window, {},
         //: The setting that has the coach say when a move threw a win away.
         KELVARO_TEXT("Kelvaro", "コーチ"),
         //: The coach's setting as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "コーチ"),
         nullptr, nullptr, nullptr, &TForm1::ToggleCoach},
        {CommandId::ShowWinningMoves, KeyScope::Window, {},
         //: The setting that marks every winning move's cell on black's turn.
         KELVARO_TEXT("Kelvaro", "勝てる手を盤に示す"),
         //: The winning moves' setting as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "かてる てを ばんに しめす"),
         nullptr, nullptr, nullptr, &TForm1::ToggleWinningMoves},
        // A language's own name, as a choice of language shows it in every language.
        {CommandId::Japanese, KeyScope::Window, {}, "日本語",
         //: The Japanese language's menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "にほんご"), nullptr, nullptr, nullptr, &TForm1::SpeakJapanese},
        {CommandId::English, KeyScope::Window, {}, "English",
         //: The English language's menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "えいご"), nullptr, nullptr, nullptr, &TForm1::SpeakEnglish},
        {CommandId::OpenMenu, KeyScope::Anywhere, {{vkF1 + 9, 0, Plain}}, nullptr, nullptr,
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "F10：メニューを開く（Alt と下線の文字でもその見出しを開き、Esc で閉じる）"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "エフテン、メニューを ひらく。オルトと したせんの もじでも その みだしを ひらき、エスケープで とじる"),
         nullptr, &TForm1::OpenMenu},
        {CommandId::Help, KeyScope::Anywhere, {{vkF1, 0, Plain}},
         //: The menu item that shows how to play and the keys.
         KELVARO_TEXT("Kelvaro", "遊び方とキー"),
         //: The help menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "あそびかたと キー"),
         //: A key in the help of F1; the key names stay as they are.
         KELVARO_TEXT("Kelvaro", "F1：このヘルプ"),
         //: The help of F1 as a screen reader reads it, the line of the same place; the key
         //: names in words a voice can say.
         KELVARO_TEXT("Kelvaro", "エフワン、この ヘルプ"),
         nullptr, &TForm1::ShowKeysHelp},
        {CommandId::About, KeyScope::Window, {},
         //: The menu item that shows the game's name, version and licence.
         KELVARO_TEXT("Kelvaro", "このゲームについて"),
         //: The about menu item as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "この ゲームに ついて"),
         nullptr, nullptr, nullptr, &TForm1::ShowAbout},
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
    if (command.Action == nullptr) {
        return;
    }
    if (command.Id != CommandId::ReadBoard) {
        ReadOn.reset();
    }
    if (const auto reason = RefusalOf(command)) {
        ShowNotice(*reason);
        return;
    }
    (this->*command.Action)(command.Keys.empty() ? KeyChord{} : command.Keys.front());
}

void TForm1::FormKeyDown(TObject*, TKey& key, TShiftState shift) {
    ClearMarks();
    const Command* command = CommandFor(key, shift, false);
    // B goes on where it stopped only when it is pressed again straight away.
    if (command == nullptr || command->Id != CommandId::ReadBoard) {
        ReadOn.reset();
    }
    if (command == nullptr) {
        return;
    }
    const KeyChord pressed{key, shift, shift};
    key = 0;
    if (const auto reason = RefusalOf(*command)) {
        ShowNotice(*reason);
        return;
    }
    (this->*command->Action)(pressed);
}

// Every key the board takes is heard: a key that cannot act says why, and a letter, a digit or
// an editing key that is no command says that it is none. With Ctrl or Alt a key may be the
// desktop's, and goes on unheard.
void TForm1::BoardKeyDown(TObject*, TKey& key, TShiftState shift) {
    const Command* command = CommandFor(key, shift, true);
    if (command == nullptr) {
        const bool typed = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') ||
                           key == vkInsert || key == vkDelete || key == vkBack;
        if (typed && (shift & (ssCtrl | ssAlt)) == 0) {
            key = 0;
            //: A key on the board that is no key of the game's.
            ShowNotice(
                KELVARO_TEXT("Kelvaro", "その キーは ありません、エフワンで キーの いちらん"));
        }
        return;
    }
    const KeyChord pressed{key, shift, shift};
    key = 0;
    if (const auto reason = RefusalOf(*command)) {
        ShowNotice(*reason);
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

std::optional<TText> TForm1::NoCellsToRead() const {
    if (CellsShown()) {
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

std::optional<TText> TForm1::WinningMovesRefusal() const {
    return ReasonOf(GameState.CanShowWinningMoves());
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
        ShowNotice(Reason(*back.Refused));
        return;
    }
    DrawWholeBoard();
    ShowValue(back.Value);
    // Where each piece went back to, black's and, when the computer answered, white's.
    const engine::Move& black = back.TakenBack.BlackMove;
    std::vector<TText> parts{TText::Number(black.FromRow + 1), TText::Number(black.FromCol + 1)};
    if (const auto& white = back.TakenBack.WhiteMove) {
        parts.push_back(TText::Number(white->FromRow + 1));
        parts.push_back(TText::Number(white->FromCol + 1));
        parts.push_back(ValueReading(back.Value));
        //: After a take-back: black's piece is back in row %1, column %2, and white's in row %3,
        //: column %4; %5 is the value of the position black faces now, with its meaning.
        Announce(TText(
            KELVARO_TEXT("Kelvaro",
                         "もどしました、くろは %1ぎょう %2れつへ、しろは %3ぎょう %4れつへ。%5"),
            std::move(parts)));
        return;
    }
    parts.push_back(ValueReading(back.Value));
    //: After a take-back of a round in which the computer had no answer: black's piece is back in
    //: row %1, column %2; %3 is the value of the position black faces now, with its meaning.
    Announce(TText(KELVARO_TEXT("Kelvaro", "もどしました、くろは %1ぎょう %2れつへ。%3"),
                   std::move(parts)));
}

// Plays the next round taken back again: black's move and the same answer as before, with
// whatever the answer brought then.
void TForm1::Replay(const KeyChord&) {
    const engine::ReplayOutcome again = GameState.Replay();
    if (again.Refused) {
        ShowNotice(Reason(*again.Refused));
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
        ShowNotice(Reason(*hint.Refused));
        return;
    }
    const engine::Move& move = hint.Shown;
    SetMarks({{move.FromRow, move.FromCol}, {move.ToRow, move.ToCol}});
    //: H: a winning move for black, in row %1 from column %2 to column %4 (%3, the row again, may
    //: be left out).
    Announce(TText(KELVARO_TEXT("Kelvaro", "ヒント、くろ %1ぎょう %2れつ から %4れつへ"),
                   MoveParts(move)));
    // On a tall board the piece may be far from the cursor: the cursor goes to it, which a
    // reader on the board then hears, and the arrows take it on to the marked cell.
    MoveCursorTo({move.FromRow, move.FromCol});
}

// The computer's last move on the board: the latest round whose answer was a move, or its opening
// move.
void TForm1::ShowLastMove(const KeyChord&) {
    const engine::ShownMove last = GameState.LastMove();
    if (last.Refused) {
        ShowNotice(Reason(*last.Refused));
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
    // N sits among the keys that read the board: a game it would throw away it asks for first.
    if (GameState.Playing() != 0 && !GameState.GameOver() &&
        //: N during a game: the question before its position is thrown away.
        !AskYesNo(KELVARO_TEXT("Kelvaro", "ゲームの途中です。新しいランダムな局面を並べますか？"),
                  //: N's question as a screen reader hears it.
                  KELVARO_TEXT(
                      "Kelvaro",
                      "ゲームの とちゅうです。あたらしい ランダムな きょくめんを ならべますか"))) {
        //: N during a game answered No: nothing has changed.
        ShowNotice(KELVARO_TEXT("Kelvaro", "ゲームを つづけます"));
        return;
    }
    if (const auto refused = GameState.MakeRandomPosition(CellsShown())) {
        ShowNotice(Reason(*refused));
        return;
    }
    Label16->SetCaption("");
    DrawWholeBoard();
    //: N: a new random position has been set up.
    Announce(KELVARO_TEXT("Kelvaro",
                          "あたらしい きょくめんを ならべました、かえてから プレイを おせます"));
}

std::optional<TText> TForm1::NoBoardToCopy() const {
    if (GameState.Position()) {
        return std::nullopt;
    }
    return Reason(engine::Refusal::NoBoard);
}

// The position as one line of text on the clipboard, for a person to keep or send.
void TForm1::CopyPosition(const KeyChord&) {
    SetClipboardText(engine::PositionCode(*GameState.Position()));
    //: Ctrl+C: the position's code is on the clipboard.
    ShowNotice(KELVARO_TEXT("Kelvaro", "きょくめんを コピーしました"));
}

// The position a code on the clipboard holds, in set-up as after N; a text that is no code, or
// not one the game can set up, is refused in a box that says what is wrong, and changes nothing.
void TForm1::PastePosition(const KeyChord&) {
    engine::PositionReading reading = engine::ReadPositionCode(ClipboardText());
    if (!reading.Position) {
        throw Exception(CodeFaultText(reading), CodeFaultReading(reading));
    }
    // Like N, a paste would throw a game away: it asks first.
    if (GameState.Playing() != 0 && !GameState.GameOver() &&
        //: Ctrl+V during a game: the question before its position is thrown away.
        !AskYesNo(KELVARO_TEXT("Kelvaro", "ゲームの途中です。コピーした局面を並べますか？"),
                  //: Ctrl+V's question as a screen reader hears it.
                  KELVARO_TEXT("Kelvaro",
                               "ゲームの とちゅうです。コピーした きょくめんを ならべますか"))) {
        ShowNotice(KELVARO_TEXT("Kelvaro", "ゲームを つづけます"));
        return;
    }
    PlacePosition(std::move(*reading.Position));
    //: Ctrl+V: the copied position has been set up.
    Announce(KELVARO_TEXT("Kelvaro", "きょくめんを はりつけました、かえてから プレイを おせます"));
}

void TForm1::Quit(const KeyChord&) {
    Close();
}

void TForm1::PressSet(const KeyChord&) {
    Button1->Click();
}

void TForm1::ShowKeysHelp(const KeyChord&) {
    std::vector<TText> keys{TText(KeysHeading.Shown)};
    std::vector<TText> spokenKeys{TText(KeysHeading.Spoken)};
    for (const Command& command : Commands()) {
        if (command.HelpLine != nullptr) {
            keys.emplace_back(command.HelpLine);
            spokenKeys.emplace_back(command.SpokenHelpLine);
        }
    }
    const TText newLine = TText::Verbatim("\n");
    ShowHelp(
        {PageOf(RulesPart),
         PageOf(SetUpPart),
         PageOf(PlayPart),
         PageOf(MenusPart),
         {TText::Joined(std::move(keys), newLine), TText::Joined(std::move(spokenKeys), newLine)}});
}

// --- The board's keys -------------------------------------------------------------------------

// The arrows move the cursor one cell and stop at the edges; Home and End go to the ends of its
// row.
void TForm1::MoveCursor(const KeyChord& key) {
    const engine::Board& board = *GameState.Position();
    const bool ctrl = (key.Required & ssCtrl) != 0;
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
    // A page is as many rows as B reads at once.
    case vkPrior:
        to.Row = std::max(to.Row - BoardReadingLines, 0);
        break;
    case vkNext:
        to.Row = std::min(to.Row + BoardReadingLines, board.RowCount - 1);
        break;
    case vkHome:
        (ctrl ? to.Row : to.Col) = 0;
        break;
    default: // End
        (ctrl ? to.Row : to.Col) = (ctrl ? board.RowCount : board.ColCount) - 1;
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
    // A move the key cannot make is shown as well as said; a click's is only said, as a click
    // that cannot act was always silent on screen.
    ByKey = true;
    ClickCell(CursorCell);
    ByKey = false;
}

void TForm1::ReadRow(const KeyChord&) {
    Announce(RowReading(*GameState.Position(), CursorCell.Row));
}

// B reads from the cursor's row as far as it reads at once; pressed again straight away, it goes
// on from where it stopped, and once it has read the last row it starts at the cursor again.
void TForm1::ReadBoard(const KeyChord&) {
    const engine::Board& board = *GameState.Position();
    const std::int32_t first = ReadOn ? *ReadOn : CursorCell.Row;
    std::int32_t next = board.RowCount;
    Announce(BoardReading(board, first, &next));
    ReadOn.reset();
    if (next < board.RowCount) {
        ReadOn = next;
    }
}

// The value of the position black faces, whenever a board is in play, with what it means; in
// set-up, the value the position would have, or what keeps ＰＬＡＹ from accepting it.
void TForm1::ReadValue(const KeyChord&) {
    const auto& board = GameState.Position();
    if (!board) {
        ShowNotice(NoCellsReading(false));
        return;
    }
    if (GameState.Playing() == 0) {
        ShowNotice(SetUpValueReading(*board));
        return;
    }
    if (GameState.GameOver()) {
        ShowNotice(GameOverReading());
        return;
    }
    // Below Perfect the value alone would mislead: the level says how far it can be trusted.
    if (GameState.CurrentLevel() != engine::Level::Perfect) {
        //: V at a level below perfect: the value with its meaning %1, then the level's name %2.
        ShowNotice(
            TText(KELVARO_TEXT("Kelvaro", "%1。レベルは %2"),
                  {ValueReading(engine::NimSum(*board)), LevelReading(GameState.CurrentLevel())}));
        return;
    }
    ShowNotice(ValueReading(engine::NimSum(*board)));
}
