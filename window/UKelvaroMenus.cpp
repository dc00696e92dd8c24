// The menu bar: every item a row of the table of commands, shown with its key, enabled while the
// row can act, checked for the choices it stands for; the language switched at once; the level in
// sight at the bar's end; the About box.
#include "window/UKelvaro.h"

#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/texts.h"
#include "window/Opponent.h"
#include "window/program.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

// One menu of the bar: its caption with the letter Alt opens it by, its spoken name, and its
// rows in order, a separator where the id is none.
struct MenuPlan {
    const char* Caption;
    const char* Spoken;
    std::vector<std::optional<CommandId>> Rows;
};

const std::vector<MenuPlan>& Plans() {
    static const std::vector<MenuPlan> plans{
        //: The Game menu; Alt+G opens it.
        {KELVARO_TEXT("Kelvaro", "ゲーム(&G)"),
         //: The Game menu as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "ゲーム"),
         {CommandId::NewBoard, CommandId::RandomPosition, std::nullopt, CommandId::CopyPosition,
          CommandId::PastePosition, std::nullopt, CommandId::Statistics, std::nullopt,
          CommandId::Quit}},
        //: The Move menu; Alt+M opens it.
        {KELVARO_TEXT("Kelvaro", "手(&M)"),
         //: The Move menu as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "て"),
         {CommandId::TakeBack, CommandId::Replay, std::nullopt, CommandId::Hint,
          CommandId::WinningMoves, CommandId::LastMove}},
        //: The Settings menu; Alt+S opens it.
        {KELVARO_TEXT("Kelvaro", "設定(&S)"),
         //: The Settings menu as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "せってい"),
         {CommandId::LevelBeginner, CommandId::LevelEasy, CommandId::LevelMedium,
          CommandId::LevelHard, CommandId::LevelPerfect, std::nullopt, CommandId::Coach,
          CommandId::ShowWinningMoves, std::nullopt, CommandId::Japanese, CommandId::English}},
        //: The Help menu; Alt+H opens it.
        {KELVARO_TEXT("Kelvaro", "ヘルプ(&H)"),
         //: The Help menu as a screen reader names it.
         KELVARO_TEXT("Kelvaro", "ヘルプ"),
         {CommandId::Help, CommandId::About}},
    };
    return plans;
}

engine::Level LevelOf(CommandId id) {
    switch (id) {
    case CommandId::LevelBeginner:
        return engine::Level::Beginner;
    case CommandId::LevelEasy:
        return engine::Level::Easy;
    case CommandId::LevelMedium:
        return engine::Level::Medium;
    case CommandId::LevelHard:
        return engine::Level::Hard;
    default:
        return engine::Level::Perfect;
    }
}

} // namespace

void TForm1::BuildMenus() {
    for (const MenuPlan& plan : Plans()) {
        TMenu& menu = Menu().AddMenu(plan.Caption, plan.Spoken);
        for (const std::optional<CommandId>& id : plan.Rows) {
            if (!id) {
                menu.AddSeparator();
                continue;
            }
            const Command& row = CommandById(*id);
            TMenuItem item;
            item.Caption = row.Caption;
            item.Spoken = row.SpokenCaption;
            if (!row.Keys.empty()) {
                item.Key = ShortCutText(row.Keys.front().Key, row.Keys.front().Required);
                item.SpokenKey = SpokenShortCut(row.Keys.front().Key, row.Keys.front().Required);
            }
            // A choice is a click: the note and the marks of the last key go first.
            item.OnClick = [this, &row] {
                ClearMarks();
                RunCommand(row);
            };
            if (row.Refusal != nullptr) {
                item.Enabled = [this, &row] { return !RefusalOf(row).has_value(); };
            }
            if (CheckedState(row.Id)) {
                item.Checked = [this, id = row.Id] { return CheckedState(id).value_or(false); };
            }
            menu.Add(std::move(item));
        }
    }
    ShowLevel();
}

std::optional<bool> TForm1::CheckedState(CommandId id) const {
    switch (id) {
    case CommandId::LevelBeginner:
    case CommandId::LevelEasy:
    case CommandId::LevelMedium:
    case CommandId::LevelHard:
    case CommandId::LevelPerfect:
        return GameState.CurrentLevel() == LevelOf(id);
    case CommandId::Coach:
        return GameState.CoachingOn();
    case CommandId::ShowWinningMoves:
        return ShowWinning;
    case CommandId::Japanese:
        return Application->Language() == "ja";
    case CommandId::English:
        return Application->Language() == "en";
    default:
        return std::nullopt;
    }
}

// The level in sight at the bar's end, so that a player never has to open a menu to know it.
void TForm1::ShowLevel() {
    const engine::Level level = GameState.CurrentLevel();
    //: The level shown at the right end of the menu bar, %1 its name.
    Menu().SetNote(TText(KELVARO_TEXT("Kelvaro", "レベル：%1"), {LevelName(level)}),
                   //: The level at the menu bar's end as a screen reader names it.
                   TText(KELVARO_TEXT("Kelvaro", "レベル %1"), {LevelReading(level)}));
}

bool TForm1::SwitchLanguage(const std::string& code) {
    if (!Application->UseLanguage(code)) {
        return false;
    }
    Retranslate();
    Menu().Retranslate();
    ShowLevel();
    if (Settings) {
        Settings->Write("language", code);
        Settings->Save();
    }
    return true;
}

void TForm1::SpeakJapanese(const KeyChord&) {
    SwitchLanguage("ja");
    //: Said once the texts are in Japanese, which this text is in whatever the language was.
    Announce(KELVARO_TEXT("Kelvaro", "にほんごに しました"));
}

void TForm1::SpeakEnglish(const KeyChord&) {
    SwitchLanguage("en");
    //: Said once the texts are in English.
    Announce(KELVARO_TEXT("Kelvaro", "えいごに しました"));
}

void TForm1::OpenMenu(const KeyChord&) {
    Menu().OpenFirst();
}

void TForm1::ShowAbout(const KeyChord&) {
    const std::vector<TText> lines{
        //: The About box's first line: %1 is the game's name, %2 its version.
        TText(KELVARO_TEXT("Kelvaro", "%1 バージョン %2"),
              {TText::Verbatim(KelvaroName), TText::Verbatim(KELVARO_VERSION)}),
        //: The About box: what the game is, in one line.
        KELVARO_TEXT("Kelvaro",
                     "黒の駒を動かして、ニムの必勝法で打つコンピュータと戦うゲームです。"),
        //: The About box: the licence the game is under.
        KELVARO_TEXT("Kelvaro", "MIT ライセンス")};
    ShowMessage(
        TText::Joined(lines, TText::Verbatim("\n")),
        // clang-format off
        //: The About box as a screen reader hears it: %1 is the version.
        TText(KELVARO_TEXT("Kelvaro", "ケルバロズ ゲーム バージョン %1。くろの こまを うごかして、ニムの ひっしょうほうで うつ コンピュータと たたかう ゲームです。エムアイティー ライセンス"),
              {TText::Verbatim(KELVARO_VERSION)}));
    // clang-format on
}
