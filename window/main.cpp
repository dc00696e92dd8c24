// The program entry: reads the command line, then builds and runs the game's one window.
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/sysutils.h"
#include "platform/texts.h"
#include "window/PositionTexts.h"
#include "window/UKelvaro.h"
#include "window/program.h"

#include "engine/position_code.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

namespace {

// Decimal digits alone, as a person types a number, within 32 bits.
std::optional<std::uint32_t> SeedOf(const std::string& text) {
    if (text.empty() || text.size() > 10 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const unsigned long long value = std::stoull(text);
    if (value > 0xFFFFFFFFull) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

int main(int argc, char** argv) {
    using namespace platform;
    // Options are answered, and a missing display reported, before any window exists.
    TProgramInfo program{KelvaroName, KELVARO_VERSION,     KELVARO_SUMMARY,
                         KelvaroNoun, KelvaroTranslations, KelvaroHelpNote};
    program.SettingsName = KelvaroSettingsName;
    // A bad position or seed is a mistake on the command line like any other: refused on one
    // line, with or without a display. A good one is kept as it is read, once; the last given
    // wins, as it does for every option.
    std::optional<engine::Board> position;
    // A seed replays the computer's choices and its levels' mistakes, move for move.
    std::optional<std::uint32_t> seed;
    program.Options = {
        {"position", "CODE", "start with the position CODE set up, as Ctrl+C copies it",
         [&position](const std::string& code) {
             engine::PositionReading reading = engine::ReadPositionCode(code);
             position = std::move(reading.Position);
             return position ? std::string() : CodeFaultLine(reading);
         }},
        {"seed", "N", "make the computer's choices from N (0 to 4294967295), to play a game again",
         [&seed](const std::string& given) {
             seed = SeedOf(given);
             return seed ? std::string()
                         : "'" + given + "' is no whole number from 0 to 4294967295";
         }}};
    if (const std::optional<int> status = Application->ReadCommandLine(argc, argv, program)) {
        return *status;
    }
    // The boxes' title is the program's name, which a Japanese voice would spell out.
    //: The program's name, "Kelvaro", the title of its boxes, as a screen reader says it; in
    //: English, the name itself.
    SetSpokenTitle("Kelvaro", KELVARO_TEXT("Kelvaro", "ケルバロ"));
    try {
        Application->Initialize();
        Application->MainFormOnTaskBar = true;
        Application->CreateForm(Form1);
        if (seed) {
            Form1->UseSeed(*seed);
        }
        if (position) {
            Form1->PlacePosition(std::move(*position));
        }
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    } catch (...) {
        // Whatever else escapes start-up is shown as an error box without text.
        Application->ShowException(Exception(""));
    }
    return 0;
}
