// The player's texts: written in Japanese, the game's own language, in every layer's sources, and
// shown in the language the player asked for on the command line (Kelvaro --lang=en).
#pragma once

#include <string>
#include <vector>

// Marks a text the player reads or hears, so that Qt's translation tools (lupdate, Linguist) find
// it; the text itself is unchanged. The context is always "Kelvaro". Where the text is handed to
// a label, a button, a radio button, a box or a screen reader, the framework shows its
// translation; a text with parts is put together by Format instead.
#define KELVARO_TEXT(context, text) text

namespace platform {

// The chosen language's form of a player's text: the text itself while the texts' own language
// is in use, or when the chosen language has no translation of it.
std::string Translate(const std::string& source);

// A player's text with parts, such as a row number or a typed count: the chosen language's form
// of `source`, with %1, %2, ... (up to %9) replaced by the parts in order. A part is never read
// for markers itself, so a typed "%1" stays as typed.
std::string Format(const std::string& source, const std::vector<std::string>& parts);

// Used by the framework's Qt side when a language is chosen: the function that finds a text's
// translation, or nullptr for the texts' own language.
using TranslateFunction = std::string (*)(const std::string& source);
void SetTranslateFunction(TranslateFunction function);

} // namespace platform
