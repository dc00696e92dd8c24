// The program entry: builds the application and its one window and runs until it is closed.
#include "platform/forms.h"
#include "platform/sysutils.h"
#include "window/UKelvaro.h"

int main() {
    using namespace platform;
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
