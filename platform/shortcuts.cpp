// A key with its modifiers in words: as a menu shows it, and as a screen reader says it.
#include "platform/menus.h"

#include <string>
#include <vector>

namespace platform {

namespace {

// The key's own name as shown, or nothing for a key that has none here.
std::string KeyShown(TKey key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        return std::string(1, static_cast<char>(key));
    }
    if (key >= vkF1 && key < vkF1 + 12) {
        return "F" + std::to_string(key - vkF1 + 1);
    }
    switch (key) {
    case vkReturn:
        return "Enter";
    case vkEscape:
        return "Esc";
    case vkSpace:
        return "Space";
    case vkTab:
        return "Tab";
    default:
        return {};
    }
}

TText KeySpoken(TKey key) {
    if (key >= 'A' && key <= 'Z') {
        return TText::Verbatim(SpokenLetter(static_cast<char>(key)));
    }
    if (key >= '0' && key <= '9') {
        return TText::Verbatim(std::string(1, static_cast<char>(key)));
    }
    if (key >= vkF1 && key < vkF1 + 12) {
        //: A function key as a screen reader says it: F and its number %1.
        return {KELVARO_TEXT("Kelvaro", "エフ %1"), {TText::Number(key - vkF1 + 1)}};
    }
    switch (key) {
    case vkReturn:
        //: The Enter key as a screen reader says it.
        return KELVARO_TEXT("Kelvaro", "エンター");
    case vkEscape:
        //: The Esc key as a screen reader says it.
        return KELVARO_TEXT("Kelvaro", "エスケープ");
    case vkSpace:
        //: The space bar as a screen reader says it.
        return KELVARO_TEXT("Kelvaro", "スペース");
    case vkTab:
        //: The Tab key as a screen reader says it.
        return KELVARO_TEXT("Kelvaro", "タブ");
    default:
        return {};
    }
}

} // namespace

TText ShortCutText(TKey key, TShiftState shift) {
    const std::string name = KeyShown(key);
    if (name.empty()) {
        return {};
    }
    std::string text;
    text += (shift & ssCtrl) != 0 ? "Ctrl+" : "";
    text += (shift & ssAlt) != 0 ? "Alt+" : "";
    text += (shift & ssShift) != 0 ? "Shift+" : "";
    return TText::Verbatim(text + name);
}

TText SpokenShortCut(TKey key, TShiftState shift) {
    TText name = KeySpoken(key);
    if (name.Empty()) {
        return {};
    }
    std::vector<TText> words;
    if ((shift & ssCtrl) != 0) {
        //: The Ctrl key as a screen reader says it, before the key pressed with it.
        words.emplace_back(KELVARO_TEXT("Kelvaro", "コントロール"));
    }
    if ((shift & ssAlt) != 0) {
        //: The Alt key as a screen reader says it, before the key pressed with it.
        words.emplace_back(KELVARO_TEXT("Kelvaro", "オルト"));
    }
    if ((shift & ssShift) != 0) {
        //: The Shift key as a screen reader says it, before the key pressed with it.
        words.emplace_back(KELVARO_TEXT("Kelvaro", "シフト"));
    }
    words.push_back(std::move(name));
    return TText::Joined(std::move(words), TText::Verbatim(" "));
}

} // namespace platform
