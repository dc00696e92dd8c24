// Translate and Format in plain standard C++, so that the count parser's error builds without Qt
// (the fuzzer compiles it alone); the Qt side supplies the lookup once a language is chosen.
#include "platform/texts.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

namespace {

TranslateFunction Lookup = nullptr;

} // namespace

void SetTranslateFunction(TranslateFunction function) {
    Lookup = function;
}

std::string Translate(const std::string& source) {
    return Lookup != nullptr ? Lookup(source) : source;
}

std::string Format(const std::string& source, const std::vector<std::string>& parts) {
    const std::string form = Translate(source);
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

} // namespace platform
