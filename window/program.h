// What the game tells the framework about itself beyond its name and version: how its help names
// it, and where its translations are (translations/kelvaro_<code>.ts, built in as
// :/i18n/kelvaro_<code>.qm; every marked text is in the context "Kelvaro").
#pragma once

#include "platform/forms.h"

inline constexpr const char* KelvaroNoun = "the game";
inline const platform::TTranslations KelvaroTranslations{"kelvaro_", "Kelvaro"};
