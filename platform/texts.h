// The player's texts: written in Japanese, the game's own language, in every layer's sources, and
// shown in the language the player asked for on the command line (Kelvaro --lang=en).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Marks a text the player reads or hears, so that Qt's translation tools (lupdate, Linguist) find
// it; the text itself is unchanged. The context is always "Kelvaro". A marked text is handed to
// the framework as a TText, and the framework shows its translation.
#define KELVARO_TEXT(context, text) text

namespace platform {

// A player's text as the program writes it, translated once, where the framework shows it (a
// label, a button, a radio button, a control's accessible name, a box, an exception's message or
// a screen reader's announcement) and nowhere else. It is one of three kinds:
// - a source text in the texts' own language, a KELVARO_TEXT, with parts for its %1 to %9 when it
//   has them: the chosen language's form of the source, with the parts put in;
// - a text shown exactly as given and never looked up: a number, a count as typed, a value;
// - texts one after another, with a separator between them.
// So a part is never read for markers itself, and a typed "%1" or a typed word that happens to be
// a source text stays as typed.
//
//     Announce(KELVARO_TEXT("Kelvaro", "はしです"));
//     Announce(TText(KELVARO_TEXT("Kelvaro", "くろ %1ぎょう %2れつ"),
//                    {TText::Number(row + 1), TText::Number(col + 1)}));
class TText {
public:
    TText() = default;
    // Implicit, so that a marked literal is a text wherever one is wanted.
    TText(const char* source); // NOLINT(google-explicit-constructor)
    TText(const char* source, std::vector<TText> parts);
    static TText Verbatim(std::string text);
    static TText Number(std::int64_t value);
    static TText Joined(std::vector<TText> items, TText separator);

    // The text in the chosen language, with every part in its place.
    std::string Resolved() const;
    // Resolves to no text at all.
    bool Empty() const;

private:
    enum class Kind { Verbatim, Source, Joined };
    Kind Form = Kind::Verbatim;
    std::string Text;
    // A source's parts; the joined items, then the separator.
    std::vector<TText> Parts;
};

// A text as a person typed it, for a reader: each character a voice would drop or spell out as
// a letter code (a space, a sign, a Latin letter) named in words of the chosen language, the
// rest as typed; an empty text is named as such, and a long one's first characters are said with
// how many follow.
TText SpelledOut(const std::string& typed);

// The name of a Latin letter, either case, in words of the chosen language ("ゼット" for z in
// Japanese, "Z" in English); any other character as it is.
std::string SpokenLetter(char letter);

// The chosen language's form of a source text: the text itself while the texts' own language is
// in use, or when the chosen language has no translation of it. The framework's own lookup, which
// TText::Resolved makes.
std::string Translate(const std::string& source);

// The chosen language's form of `source`, with %1, %2, ... (up to %9) replaced by the parts in
// order, each part as it is.
std::string Format(const std::string& source, const std::vector<std::string>& parts);

// Used by the framework's Qt side when a language is chosen: the function that finds a text's
// translation, or nullptr for the texts' own language.
using TranslateFunction = std::string (*)(const std::string& source);
void SetTranslateFunction(TranslateFunction function);

} // namespace platform
