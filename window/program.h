// What the game tells the framework about itself beyond its name and version: how its help names
// it and where it sends a player for the keys, and where its translations are
// (translations/kelvaro_<code>.ts, built in as
// :/i18n/kelvaro_<code>.qm; every marked text is in the context "Kelvaro").
#pragma once

#include "platform/forms.h"

inline constexpr const char* KelvaroName = "Kelvaro's Game";
inline constexpr const char* KelvaroNoun = "the game";
// The folder and file of the game's settings: $XDG_CONFIG_HOME/kelvaro/kelvaro.conf.
inline constexpr const char* KelvaroSettingsName = "kelvaro";
inline const platform::TTranslations KelvaroTranslations{"kelvaro_", "Kelvaro"};
// Where --help sends a player for the keys; %1 is the manual page's name.
inline constexpr const char* KelvaroHelpNote =
    "The keys that play the game, and those that read the board to a screen reader,\n"
    "are listed under Keys in the manual page %1(6).";
