// The program entry: reads the command line, then builds and runs the game's one window.
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/sysutils.h"
#include "platform/texts.h"
#include "window/UKelvaro.h"
#include "window/program.h"

#include <optional>

int main(int argc, char** argv) {
    using namespace platform;
    // Options are answered, and a missing display reported, before any window exists.
    const TProgramInfo program{"Kelvaro's Game", KELVARO_VERSION,     KELVARO_SUMMARY,
                               KelvaroNoun,      KelvaroTranslations, KelvaroHelpNote};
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
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    } catch (...) {
        // Whatever else escapes start-up is shown as an error box without text.
        Application->ShowException(Exception(""));
    }
    return 0;
}
