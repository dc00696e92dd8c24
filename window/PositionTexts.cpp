// What the game says of a position code it cannot read.
#include "window/PositionTexts.h"

#include "engine/game.h"

using platform::TText;

TText CodeFaultText(const engine::PositionReading& reading) {
    switch (reading.Fault) {
    case engine::CodeFault::None:
        break;
    case engine::CodeFault::TooLong:
        //: A pasted text far longer than the code of any board.
        return KELVARO_TEXT("Kelvaro", "局面のコードとしては長すぎます");
    case engine::CodeFault::NotACode:
        //: A pasted text that is no position code: a code is one line starting with "kelvaro:".
        return KELVARO_TEXT("Kelvaro", "局面のコードではありません（kelvaro: で始まる1行です）");
    case engine::CodeFault::BadCounts:
        //: A position code whose rows and columns, after "kelvaro:", cannot be read.
        return KELVARO_TEXT("Kelvaro", "コードの縦の数と横の数が読めません");
    case engine::CodeFault::TooLarge:
        //: %1 is the largest number of cells, 4194304.
        return {KELVARO_TEXT("Kelvaro", "盤が大きすぎます（縦の数×横の数は%1まで）"),
                {TText::Number(engine::Game::MaxCells)}};
    case engine::CodeFault::BadRow:
        //: A position code whose row %1 does not fit the board's columns.
        return {KELVARO_TEXT("Kelvaro", "コードの%1行目が盤に合いません"),
                {TText::Number(reading.Row)}};
    case engine::CodeFault::WrongRowCount:
        //: A position code that holds more or fewer rows than its row count.
        return KELVARO_TEXT("Kelvaro", "コードの行の数が縦の数と合いません");
    }
    return {};
}

TText CodeFaultReading(const engine::PositionReading& reading) {
    switch (reading.Fault) {
    case engine::CodeFault::None:
        break;
    case engine::CodeFault::TooLong:
        //: The refusal of a text far too long, as a screen reader hears it.
        return KELVARO_TEXT("Kelvaro", "きょくめんの コードとしては ながすぎます");
    case engine::CodeFault::NotACode:
        //: The refusal of a text that is no position code, as a screen reader hears it.
        return KELVARO_TEXT("Kelvaro", "きょくめんの コードでは ありません");
    case engine::CodeFault::BadCounts:
        //: The refusal of a code whose counts cannot be read, as a screen reader hears it.
        return KELVARO_TEXT("Kelvaro", "コードの たての かずと よこの かずが よめません");
    case engine::CodeFault::TooLarge:
        return {KELVARO_TEXT("Kelvaro",
                             "ばんが おおきすぎます、たての かず かける よこの かずは %1 までです"),
                {TText::Number(engine::Game::MaxCells)}};
    case engine::CodeFault::BadRow:
        //: The refusal of a code whose row %1 does not fit, as a screen reader hears it.
        return {KELVARO_TEXT("Kelvaro", "コードの %1ぎょうめが ばんに あいません"),
                {TText::Number(reading.Row)}};
    case engine::CodeFault::WrongRowCount:
        //: The refusal of a code of the wrong number of rows, as a screen reader hears it.
        return KELVARO_TEXT("Kelvaro", "コードの ぎょうの かずが たての かずと あいません");
    }
    return {};
}

std::string CodeFaultLine(const engine::PositionReading& reading) {
    switch (reading.Fault) {
    case engine::CodeFault::None:
        break;
    case engine::CodeFault::TooLong:
        return "the text is far longer than the code of any board";
    case engine::CodeFault::NotACode:
        return "this is no position code (one line starting with kelvaro:)";
    case engine::CodeFault::BadCounts:
        return "the code's rows and columns cannot be read";
    case engine::CodeFault::TooLarge:
        return "the board is too large (rows times columns may be " +
               std::to_string(engine::Game::MaxCells) + " at most)";
    case engine::CodeFault::BadRow:
        return "row " + std::to_string(reading.Row) + " of the code does not fit the board";
    case engine::CodeFault::WrongRowCount:
        return "the code holds more or fewer rows than it says";
    }
    return "";
}
