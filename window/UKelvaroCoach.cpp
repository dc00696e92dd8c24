// The opponent's level, the coach, black's winning moves and the record of games: what the
// window adds to the game to teach its strategy and to keep score.
#include "window/UKelvaro.h"

#include "platform/dialogs.h"
#include "platform/texts.h"
#include "window/BoardView.h"
#include "window/Opponent.h"
#include "window/program.h"

#include <string>
#include <utility>

using namespace platform;

void TForm1::UseMistakeRandom(std::unique_ptr<engine::RandomSource> random) {
    GameState.UseMistakeRandom(std::move(random));
}

void TForm1::UseSeed(std::uint32_t seed) {
    GameState.UseComputerRandom(std::make_unique<engine::GameRandom>(seed));
    GameState.UseMistakeRandom(std::make_unique<engine::GameRandom>(std::int64_t{seed} + 1));
    GameState.UsePositionRandom(std::make_unique<engine::GameRandom>(std::int64_t{seed} + 2));
}

void TForm1::ChooseLevel(engine::Level level) {
    GameState.SetLevel(level);
    SaveSettings();
    ShowLevel();
    //: A level chosen in the menu, %1 its name; it acts from the computer's next move.
    Announce(TText(KELVARO_TEXT("Kelvaro", "レベルを %1に しました"), {LevelReading(level)}));
}

void TForm1::SetCoach(bool on) {
    GameState.SetCoaching(on);
    SaveSettings();
    Announce(on
                 //: The coach turned on in the menu.
                 ? KELVARO_TEXT("Kelvaro", "コーチを つけました")
                 //: The coach turned off in the menu.
                 : KELVARO_TEXT("Kelvaro", "コーチを けしました"));
}

void TForm1::SetShowWinningMoves(bool on) {
    ShowWinning = on;
    GameState.SetShowingWinningMoves(on);
    SaveSettings();
    UpdateOverlay();
    Announce(on
                 //: The winning moves' marks turned on in the menu.
                 ? KELVARO_TEXT("Kelvaro", "かてる てを ばんに しめします")
                 //: The winning moves' marks turned off in the menu.
                 : KELVARO_TEXT("Kelvaro", "かてる ての しるしを けしました"));
}

void TForm1::ToggleCoach(const KeyChord&) {
    SetCoach(!CoachOn());
}

void TForm1::ToggleWinningMoves(const KeyChord&) {
    SetShowWinningMoves(!ShowWinning);
}

void TForm1::UpdateOverlay() {
    BoardArea->OverlayWithoutFocus = !Marked.empty() || ShowWinning || Notice.has_value();
    BoardArea->Invalidate();
}

void TForm1::AfterTurn(const engine::TurnOutcome& turn) {
    // A game counts once, at the end its first box told, however it was reached.
    if (turn.FirstEnd) {
        const engine::GameRecord& game = GameState.Record();
        Records.Count(game.Easiest, game.Assisted(), game.Winner == engine::Black);
        SaveRecord();
    }
    if (ShowWinning) {
        UpdateOverlay();
    }
    const auto& missed = turn.Missed;
    if (!missed) {
        return;
    }
    // The move that would have won, on the board while the box asks, and after it.
    SetMarks({{missed->FromRow, missed->FromCol}, {missed->ToRow, missed->ToCol}});
    if (AskYesNo(MissedWinText(*missed), MissedWinReading(*missed))) {
        TakeBack(KeyChord{});
        SetMarks({{missed->FromRow, missed->FromCol}, {missed->ToRow, missed->ToCol}});
        return;
    }
    //: The coach's box answered No: the game goes on from the move as it was played.
    Announce(KELVARO_TEXT("Kelvaro", "その まま つづけます"));
}

void TForm1::SayWinningMoves(const KeyChord&) {
    ShowNotice(WinningMovesReading(GameState.ShowWinningMoves()));
}

void TForm1::ShowStatistics(const KeyChord&) {
    const std::vector<TChoice> choices{
        //: The button that closes the record's box.
        {KELVARO_TEXT("Kelvaro", "閉じる"), KELVARO_TEXT("Kelvaro", "とじる")},
        //: The button of the record's box that clears the record, after asking.
        {KELVARO_TEXT("Kelvaro", "記録を消す"),
         //: The clear button of the record's box as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "きろくを けす")}};
    if (ShowChoices(RecordText(Records), RecordReading(Records), choices) != 1) {
        return;
    }
    if (!AskYesNo(
            //: The question before the record is cleared.
            KELVARO_TEXT("Kelvaro", "記録をすべて消しますか？元には戻せません。"),
            //: The question before the record is cleared, as a screen reader hears it.
            KELVARO_TEXT("Kelvaro", "きろくを すべて けしますか。もとには もどせません"))) {
        //: The record's clearing answered No.
        Announce(KELVARO_TEXT("Kelvaro", "きろくは その ままです"));
        return;
    }
    Records.Reset();
    SaveRecord();
    //: The record has been cleared.
    Announce(KELVARO_TEXT("Kelvaro", "きろくを けしました"));
}

void TForm1::LoadRecord() {
    TProgramInfo program;
    program.Name = KelvaroName;
    program.SettingsName = KelvaroSettingsName;
    RecordFile = std::make_unique<TSettings>(
        program, DataFilePath(KelvaroSettingsName, "record.conf"), "record");
    RecordFile->Load();
    std::string why;
    const auto read = engine::RecordBook::Read(
        [this](const std::string& key) { return RecordFile->Read(key); }, why);
    if (!read) {
        // A record that does not add up is kept for the person to look at, and a new one begun.
        RecordFile->Distrust(why);
        Records = {};
        return;
    }
    Records = *read;
}

void TForm1::SaveRecord() {
    if (!RecordFile) {
        return;
    }
    for (const auto& [key, value] : Records.Entries()) {
        RecordFile->Write(key, value);
    }
    RecordFile->Save();
}
