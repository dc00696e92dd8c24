// The program entry: reads the command line, then builds and runs the game's one window.
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/sysutils.h"
#include "platform/texts.h"
#include "window/PositionTexts.h"
#include "window/UKelvaro.h"
#include "window/program.h"

#include "engine/position_code.h"

#include <iostream>
#include <optional>
#include <string>
#include <utility>

int main(int argc, char** argv) {
    using namespace platform;
    // Options are answered, and a missing display reported, before any window exists.
    TProgramInfo program{KelvaroName, KELVARO_VERSION,     KELVARO_SUMMARY,
                         KelvaroNoun, KelvaroTranslations, KelvaroHelpNote};
    program.SettingsName = KelvaroSettingsName;
    program.Options = {
        {"position", "CODE", "start with the position CODE set up, as Ctrl+C copies it"}};
    if (const std::optional<int> status = Application->ReadCommandLine(argc, argv, program)) {
        return *status;
    }
    // A position given on the command line is read before any window, and refused on one line.
    std::optional<engine::Board> position;
    if (const std::optional<std::string> code = Application->Option("position")) {
        engine::PositionReading reading = engine::ReadPositionCode(*code);
        if (!reading.Position) {
            std::cerr << Application->Title() << ": --position: " << CodeFaultLine(reading) << '\n';
            return 2;
        }
        position = std::move(reading.Position);
    }
    // The boxes' title is the program's name, which a Japanese voice would spell out.
    //: The program's name, "Kelvaro", the title of its boxes, as a screen reader says it; in
    //: English, the name itself.
    SetSpokenTitle("Kelvaro", KELVARO_TEXT("Kelvaro", "ケルバロ"));
    try {
        Application->Initialize();
        Application->MainFormOnTaskBar = true;
        Application->CreateForm(Form1);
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
