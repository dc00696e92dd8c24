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

} // namespace platform
