// What the window shows and says of the opponent, the coach and the record.
#include "window/Opponent.h"

#include "window/Spoken.h"

#include <cstring>
#include <utility>

using platform::TText;

TText LevelName(engine::Level level) {
    switch (level) {
    case engine::Level::Beginner:
        //: The easiest level: the computer often plays a random move.
        return KELVARO_TEXT("Kelvaro", "入門");
    case engine::Level::Easy:
        //: The second easiest level.
        return KELVARO_TEXT("Kelvaro", "初級");
    case engine::Level::Medium:
        //: The middle level.
        return KELVARO_TEXT("Kelvaro", "中級");
    case engine::Level::Hard:
        //: The hardest level below perfect: the computer now and then slips.
        return KELVARO_TEXT("Kelvaro", "上級");
    case engine::Level::Perfect:
        break;
    }
    //: The level at which the computer plays perfectly, as it always did.
    return KELVARO_TEXT("Kelvaro", "完璧");
}

TText LevelReading(engine::Level level) {
    switch (level) {
    case engine::Level::Beginner:
        //: The easiest level's name as a screen reader says it.
        return KELVARO_TEXT("Kelvaro", "にゅうもん");
    case engine::Level::Easy:
        //: The second easiest level's name as a screen reader says it.
        return KELVARO_TEXT("Kelvaro", "しょきゅう");
    case engine::Level::Medium:
        //: The middle level's name as a screen reader says it.
        return KELVARO_TEXT("Kelvaro", "ちゅうきゅう");
    case engine::Level::Hard:
        //: The hard level's name as a screen reader says it.
        return KELVARO_TEXT("Kelvaro", "じょうきゅう");
    case engine::Level::Perfect:
        break;
    }
    //: The perfect level's name as a screen reader says it.
    return KELVARO_TEXT("Kelvaro", "かんぺき");
}

std::optional<engine::Level> LevelOfKey(const std::string& key) {
    for (const engine::Level level : Levels) {
        if (key == engine::LevelKey(level)) {
            return level;
        }
    }
    return std::nullopt;
}

// clang-format off
TText MissedWinText(const engine::Move& missed) {
    //: The coach's box after a move that threw a win away: black's winning move was in row %1
    //: from column %2 to column %4 (%3, the row again, may be left out); Yes takes the move back.
    return {KELVARO_TEXT("Kelvaro", "今の手で勝ちを逃しました。勝てる手は %1行目の黒を %2列から %4列へ動かす手でした。この手を戻しますか？"),
            MoveParts(missed)};
}

TText MissedWinReading(const engine::Move& missed) {
    //: The coach's box as a screen reader hears it.
    return {KELVARO_TEXT("Kelvaro", "いまの てで かちを のがしました。かてる ては %1ぎょうの くろを %2れつ から %4れつへ うごかす てでした。この てを もどしますか"),
            MoveParts(missed)};
}
// clang-format on

TText WinningMovesReading(const std::vector<engine::Move>& moves) {
    if (moves.empty()) {
        //: W on a position of value 0: every move of black's loses against perfect play.
        return KELVARO_TEXT("Kelvaro", "かてる ては ありません");
    }
    std::vector<TText> cells;
    for (std::size_t i = 0; i < moves.size() && i < MovesReadAtOnce; ++i) {
        //: One winning move in W's list: black's piece of row %1 goes to column %2.
        cells.push_back({KELVARO_TEXT("Kelvaro", "%1ぎょう %2れつへ"),
                         {TText::Number(moves[i].ToRow + 1), TText::Number(moves[i].ToCol + 1)}});
    }
    //: The separator between the moves W reads out.
    TText list = TText::Joined(std::move(cells), KELVARO_TEXT("Kelvaro", "、"));
    if (moves.size() <= MovesReadAtOnce) {
        //: W: black's winning moves, %1 of them, listed in %2.
        return {KELVARO_TEXT("Kelvaro", "かてる ては %1つ、%2"),
                {TText::Number(static_cast<std::int64_t>(moves.size())), std::move(list)}};
    }
    //: W with many winning moves: %1 of them in all, and the first %2 listed in %3.
    return {KELVARO_TEXT("Kelvaro", "かてる ては %1つ、はじめの %2つは %3"),
            {TText::Number(static_cast<std::int64_t>(moves.size())),
             TText::Number(static_cast<std::int64_t>(MovesReadAtOnce)), std::move(list)}};
}

namespace {

// clang-format off
TText Tally(const engine::LevelTally& t, bool spoken) {
    std::vector<TText> counts{TText::Number(t.Played), TText::Number(t.Won), TText::Number(t.Lost),
                              TText::Number(t.Streak), TText::Number(t.BestStreak)};
    return spoken
               //: A level's record as a screen reader hears it: %1 games, %2 won, %3 lost, %4 won
               //: in a row now, %5 the most won in a row.
               ? TText(KELVARO_TEXT("Kelvaro", "%1せん %2しょう %3はい、いまの れんしょう %4、さいこうの れんしょう %5"),
                       std::move(counts))
               //: A level's record: %1 games, %2 won, %3 lost, %4 won in a row now, %5 the most
               //: won in a row.
               : TText(KELVARO_TEXT("Kelvaro", "%1戦 %2勝 %3敗（連勝 %4、最多連勝 %5）"),
                       std::move(counts));
}
// clang-format on

TText Record(const engine::RecordBook& book, bool spoken) {
    std::vector<TText> lines;
    for (const engine::Level level : Levels) {
        for (const bool assisted : {false, true}) {
            const engine::LevelTally& tally = book.Of(level, assisted);
            if (tally.Played == 0) {
                continue;
            }
            const TText name = spoken ? LevelReading(level) : LevelName(level);
            if (!assisted) {
                //: One line of the record: the level's name %1, then its record %2.
                lines.push_back({KELVARO_TEXT("Kelvaro", "%1：%2"), {name, Tally(tally, spoken)}});
            } else if (spoken) {
                //: One line of the record for the games in which help was used, as a screen
                //: reader hears it: the level %1, then the record %2.
                lines.push_back(
                    {KELVARO_TEXT("Kelvaro", "%1、たすけ あり、%2"), {name, Tally(tally, spoken)}});
            } else {
                //: One line of the record for the games in which help (take-back, the hint, the
                //: coach, the winning moves) was used: the level %1, then the record %2.
                lines.push_back(
                    {KELVARO_TEXT("Kelvaro", "%1（助けあり）：%2"), {name, Tally(tally, spoken)}});
            }
        }
    }
    if (lines.empty()) {
        return spoken
                   //: The record as a screen reader hears it before any game has ended.
                   ? KELVARO_TEXT("Kelvaro", "まだ きろくは ありません")
                   //: The record before any game has ended.
                   : KELVARO_TEXT("Kelvaro", "まだ記録はありません。");
    }
    return TText::Joined(std::move(lines),
                         spoken
                             //: Between two lines of the record as a screen reader hears it.
                             ? KELVARO_TEXT("Kelvaro", "。")
                             : TText::Verbatim("\n"));
}

} // namespace

TText RecordText(const engine::RecordBook& book) {
    return Record(book, false);
}

TText RecordReading(const engine::RecordBook& book) {
    return Record(book, true);
}
