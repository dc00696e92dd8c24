// A form's menu bar: its menus and their items, each shown with its caption and its key, and
// heard by a screen reader under a name of its own.
#pragma once

#include "platform/controls.h"
#include "platform/texts.h"

#include <functional>
#include <memory>

namespace platform {

// A key with its modifiers as a menu shows it beside an item ("Ctrl+Shift+Z", "F1", "H"), and
// as a screen reader says it, in words a voice can say ("コントロール シフト ゼット"). A key
// without a name of its own (an arrow, a page key) gives an empty text.
TText ShortCutText(TKey key, TShiftState shift);
TText SpokenShortCut(TKey key, TShiftState shift);

// One item of a menu. Its texts are translated where the menu shows them, and again on
// TMainMenu::Retranslate.
struct TMenuItem {
    // Shown; an '&' before a letter underlines it as the item's mnemonic ("&&" shows one '&').
    TText Caption;
    // What a screen reader says for the item in place of the caption; the caption, without its
    // '&', when empty.
    TText Spoken;
    // The key that does the same, shown beside the caption ("Ctrl+Z"); empty for none. It is only
    // shown: the form's own key handler does the key, and the menu never takes it.
    TText Key;
    // What a reader says for that key ("コントロール ゼット"), after the spoken name; empty for
    // none.
    TText SpokenKey;
    // Run through TApplication::Dispatch when the item is chosen, by the mouse, the keyboard or a
    // reader's action.
    std::function<void()> OnClick;
    // Asked each time the menu is about to show, and by TMainMenu::Refresh; empty: always enabled.
    // A disabled item shows greyed and cannot be chosen, but the keyboard and a reader still go
    // through it, so that a reader hears that it is there.
    std::function<bool()> Enabled;
    // Asked as Enabled is; empty: the item shows no check mark.
    std::function<bool()> Checked;
};

// One menu of the bar; made by TMainMenu::AddMenu, which owns it.
class TMenu {
public:
    class Impl;
    // Made by the framework only, which alone knows an Impl.
    explicit TMenu(std::unique_ptr<Impl> impl);
    ~TMenu();
    TMenu(const TMenu&) = delete;
    TMenu& operator=(const TMenu&) = delete;

    void Add(TMenuItem item);
    void AddSeparator();

    Impl& Internals() { return *Self; }

private:
    std::unique_ptr<Impl> Self;
};

// The menu bar above a form's client area, as TForm::Menu makes it. Alt with a menu's mnemonic
// opens that menu with its first item active, the arrows go through the menus and their items,
// and Esc closes an open menu.
class TMainMenu {
public:
    class Impl;
    // Made by TForm::Menu only.
    explicit TMainMenu(std::unique_ptr<Impl> impl);
    ~TMainMenu();
    TMainMenu(const TMainMenu&) = delete;
    TMainMenu& operator=(const TMainMenu&) = delete;

    // A menu at the end of the bar: its caption (with an '&' mnemonic, "ゲーム(&G)") and the name a
    // reader says for it. The menu lives as long as the bar.
    TMenu& AddMenu(const TText& caption, const TText& spoken);
    // Opens the first menu with its first item active, as a key of the program's (F10) asks.
    void OpenFirst();
    // Asks every item's Enabled and Checked now, as each menu does when it opens.
    void Refresh();
    // Shows every caption and key, and gives readers every name, in the language now chosen.
    void Retranslate();
    // A short line at the bar's right end, always in sight, such as the level being played at,
    // and the name a reader says for it; an empty text shows none.
    void SetNote(const TText& shown, const TText& spoken);

    Impl& Internals() { return *Self; }

private:
    std::unique_ptr<Impl> Self;
};

} // namespace platform
