// The player's texts and their translation in plain standard C++, so that the count parser's
// error builds without Qt (the fuzzer compiles it alone); the Qt side supplies the lookup once a
// language is chosen.
#include "platform/texts.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

TranslateFunction Lookup = nullptr;

// The form with each %1 to %9 that has a part replaced by that part.
std::string PutParts(const std::string& form, const std::vector<std::string>& parts) {
    std::string text;
    text.reserve(form.size());
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (form[i] == '%' && i + 1 < form.size() && form[i + 1] >= '1' && form[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(form[i + 1] - '1');
            if (index < parts.size()) {
                text += parts[index];
                ++i;
                continue;
            }
        }
        text += form[i];
    }
    return text;
}

} // namespace

void SetTranslateFunction(TranslateFunction function) {
    Lookup = function;
}

std::string Translate(const std::string& source) {
    return Lookup != nullptr ? Lookup(source) : source;
}

std::string Format(const std::string& source, const std::vector<std::string>& parts) {
    return PutParts(Translate(source), parts);
}

TText::TText(const char* source) : Form(Kind::Source), Text(source != nullptr ? source : "") {}

TText::TText(const char* source, std::vector<TText> parts)
    : Form(Kind::Source), Text(source != nullptr ? source : ""), Parts(std::move(parts)) {}

TText TText::Verbatim(std::string text) {
    TText made;
    made.Text = std::move(text);
    return made;
}

TText TText::Number(std::int64_t value) {
    return Verbatim(std::to_string(value));
}

TText TText::Joined(std::vector<TText> items, TText separator) {
    TText made;
    made.Form = Kind::Joined;
    made.Parts = std::move(items);
    made.Parts.push_back(std::move(separator));
    return made;
}

std::string TText::Resolved() const {
    switch (Form) {
    case Kind::Verbatim:
        return Text;
    case Kind::Source: {
        if (Parts.empty()) {
            return Translate(Text);
        }
        std::vector<std::string> parts;
        parts.reserve(Parts.size());
        for (const TText& part : Parts) {
            parts.push_back(part.Resolved());
        }
        return Format(Text, parts);
    }
    case Kind::Joined: {
        const std::string separator = Parts.back().Resolved();
        std::string text;
        for (std::size_t i = 0; i + 1 < Parts.size(); ++i) {
            text += (i == 0 ? "" : separator) + Parts[i].Resolved();
        }
        return text;
    }
    }
    return Text;
}

bool TText::Empty() const {
    return Resolved().empty();
}

namespace {

// How many characters of a typed text a reader hears before it is told how many follow.
constexpr int CharactersSpelled = 24;

// The name of a character a voice would drop or spell out, or nullptr for one it says as it is.
const char* NameOf(const std::string& character) {
    static const struct {
        const char* Character;
        const char* Name;
    } names[] = {
        //: A space typed in a count box, as a screen reader hears it.
        {" ", KELVARO_TEXT("Kelvaro", "スペース")},
        //: A full-width space typed in a count box, as a screen reader hears it.
        {"\u3000", KELVARO_TEXT("Kelvaro", "ぜんかく スペース")},
        //: A minus sign typed in a count box, as a screen reader hears it.
        {"-", KELVARO_TEXT("Kelvaro", "マイナス")},
        //: A plus sign typed in a count box, as a screen reader hears it.
        {"+", KELVARO_TEXT("Kelvaro", "プラス")},
        //: A dollar sign typed in a count box, as a screen reader hears it.
        {"$", KELVARO_TEXT("Kelvaro", "ドル")},
        //: A full stop typed in a count box, as a screen reader hears it.
        {".", KELVARO_TEXT("Kelvaro", "てん")},
        //: A comma typed in a count box, as a screen reader hears it.
        {",", KELVARO_TEXT("Kelvaro", "コンマ")},
        //: An apostrophe typed in a count box, as a screen reader hears it.
        {"'", KELVARO_TEXT("Kelvaro", "アポストロフィ")},
        //: A percent sign typed in a count box, as a screen reader hears it.
        {"%", KELVARO_TEXT("Kelvaro", "パーセント")},
    };
    for (const auto& entry : names) {
        if (character == entry.Character) {
            return entry.Name;
        }
    }
    return nullptr;
}

// The name of a Latin letter, from the list of all twenty-six in the chosen language; the letter
// itself where the list has no name for it.
std::string LetterName(char letter) {
    // clang-format off
    //: The names of the Latin letters a to z as a screen reader hears them, in order, separated by
    //: spaces: a letter typed in a count box is said by its name.
    const std::string list = Translate(KELVARO_TEXT("Kelvaro", "エー ビー シー ディー イー エフ ジー エイチ アイ ジェー ケー エル エム エヌ オー ピー キュー アール エス ティー ユー ブイ ダブリュー エックス ワイ ゼット"));
    // clang-format on
    const int index = (letter | 0x20) - 'a';
    std::size_t start = 0;
    for (int i = 0; i < index && start != std::string::npos; ++i) {
        start = list.find(' ', start);
        start = start == std::string::npos ? start : start + 1;
    }
    if (start == std::string::npos || start >= list.size()) {
        return std::string(1, letter);
    }
    const std::size_t end = list.find(' ', start);
    return list.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

} // namespace

std::string SpokenLetter(char letter) {
    const bool latin = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
    return latin ? LetterName(letter) : std::string(1, letter);
}

TText SpelledOut(const std::string& typed) {
    if (typed.empty()) {
        //: An empty count box, as a screen reader names what it holds.
        return KELVARO_TEXT("Kelvaro", "からの らん");
    }
    std::vector<TText> words;
    std::string run; // characters said as they are, kept together: "3000" is a number
    int characters = 0;
    std::size_t i = 0;
    for (; i < typed.size() && characters < CharactersSpelled; ++characters) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(typed[i]);
        length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::string character = typed.substr(i, length);
        i += length;
        const bool letter =
            character.size() == 1 && ((character[0] >= 'a' && character[0] <= 'z') ||
                                      (character[0] >= 'A' && character[0] <= 'Z'));
        const char* name = NameOf(character);
        if (!letter && name == nullptr) {
            run += character;
            continue;
        }
        if (!run.empty()) {
            words.push_back(TText::Verbatim(run));
            run.clear();
        }
        words.push_back(letter ? TText::Verbatim(LetterName(character[0])) : TText(name));
    }
    if (!run.empty()) {
        words.push_back(TText::Verbatim(run));
    }
    if (i < typed.size()) {
        int rest = 0;
        for (; i < typed.size(); ++i) {
            rest += (static_cast<unsigned char>(typed[i]) & 0xC0) != 0x80 ? 1 : 0;
        }
        //: After the first characters of a long count as a screen reader hears it: %1 more
        //: characters follow.
        words.push_back(TText(KELVARO_TEXT("Kelvaro", "ほか %1もじ"), {TText::Number(rest)}));
    }
    return TText::Joined(std::move(words), TText::Verbatim(" "));
}

} // namespace platform
