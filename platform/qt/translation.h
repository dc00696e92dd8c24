// The languages the player's texts can be shown in, and the one in use: Qt's translation
// files compiled into the program, one per language, and a translator loaded only when asked.
#pragma once

#include "platform/forms.h"

#include <string>
#include <vector>

namespace platform {

// The language the texts are written in, used unless another is asked for.
inline constexpr const char* OwnLanguage = "ja";

// OwnLanguage first, then each language whose translation the program holds among `files`, in
// the order of their codes. Needs no Qt application.
std::vector<std::string> AvailableLanguages(const TTranslations& files);

// Shows the texts in that language from now on: loads its translation, or, for OwnLanguage,
// drops any. Needs the Qt application; the translation goes with it. False, and nothing
// changed, for a language the program has no translation for.
bool UseLanguage(const std::string& code);

// Where UseLanguage finds the program's translations; ReadCommandLine sets it from the
// program's TProgramInfo, before Qt starts.
void SetTranslations(const TTranslations& files);
const TTranslations& CurrentTranslations();

} // namespace platform
