// The application object: Qt's start and end, the forms it owns and its error box.
#include "platform/forms.h"
#include "platform/qt/accessible.h"
#include "platform/qt/convert.h"
#include "platform/qt/end_requests.h"
#include "platform/qt/form_impl.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/program_title.h"
#include "platform/qt/start_up.h"
#include "platform/qt/translation.h"
#include "platform/qt/wayland_frames.h"
#include "platform/qt/window_manager.h"
#include "platform/texts.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>

namespace platform {

namespace {

TApplication TheApplication;

} // namespace

TApplication* Application = &TheApplication;

class TApplication::Impl {
public:
    std::unique_ptr<QApplication> Qt;
    // Qt's own options from the command line, and the storage Qt's argc and argv point into
    // for as long as the Qt application lives.
    std::vector<std::string> QtArguments;
    // The language of the player's texts, as --lang chose it, or as the program chose later.
    std::string Language = OwnLanguage;
    bool LanguageGiven = false;
    std::map<std::string, std::string> ProgramOptions;
    std::vector<std::vector<char>> ArgumentText;
    std::vector<char*> Arguments;
    int ArgumentCount = 0;
    // Declared after Qt, so the forms are gone before the Qt application.
    std::vector<std::unique_ptr<TForm>> Forms;
};

TApplication::TApplication() : Self(new Impl) {}

TApplication::~TApplication() {
    // This runs among the program's static destructors. Run, or a test's ShutDownApplication,
    // has taken Qt down before; should Qt still be running, its own global objects are already
    // destroyed by now and nothing of it can be deleted safely, so the process's exit reclaims it.
    if (Self->Qt != nullptr) {
        return;
    }
    delete Self;
}

void TApplication::ShutDown() {
    DeleteForms();
    Self->Qt.reset();
}

void TApplication::DeleteForms() {
    // Each form tells the application it is going; take them out of the list first.
    auto forms = std::move(Self->Forms);
    Self->Forms.clear();
    while (!forms.empty()) {
        forms.pop_back();
    }
}

void TApplication::Initialize() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // Qt sees the executable's own path and the Qt options ReadCommandLine kept, nothing else.
    Self->ArgumentText.clear();
    Self->ArgumentText.emplace_back(ExecutablePath().begin(), ExecutablePath().end());
    for (const std::string& argument : Self->QtArguments) {
        Self->ArgumentText.emplace_back(argument.begin(), argument.end());
    }
    Self->Arguments.clear();
    for (std::vector<char>& text : Self->ArgumentText) {
        text.push_back('\0');
        Self->Arguments.push_back(text.data());
    }
    Self->ArgumentCount = static_cast<int>(Self->ArgumentText.size());
    Self->Arguments.push_back(nullptr);
    SettleWaylandFrame(Self->QtArguments);
    Self->Qt = std::make_unique<QApplication>(Self->ArgumentCount, Self->Arguments.data());
    InstallAccessibleFactory();
    WatchForWindowsDestroyedFromOutside();

    // Only a language asked for loads a translator: the locale never changes the texts, which
    // are the game's own.
    if (Self->Language != OwnLanguage) {
        UseLanguage(Self->Language);
    }
}

std::optional<int> TApplication::ReadCommandLine(int argc, char** argv,
                                                 const TProgramInfo& program) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + std::max(argc, 0));
    const auto environment = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value != nullptr ? value : "");
    };
    SetTranslations(program.Translations);
    StartOptions options =
        ReadStartOptions(arguments, program, Title(), environment, std::cout, std::cerr);
    Self->QtArguments = std::move(options.QtArguments);
    Self->Language = options.Language;
    Self->LanguageGiven = options.LanguageGiven;
    Self->ProgramOptions = std::move(options.ProgramOptions);
    return options.ExitStatus;
}

std::optional<std::string> TApplication::Option(const std::string& name) const {
    const auto found = Self->ProgramOptions.find(name);
    if (found == Self->ProgramOptions.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<std::string> TApplication::Languages() const {
    return AvailableLanguages(CurrentTranslations());
}

std::string TApplication::Language() const {
    return Self->Language;
}

bool TApplication::LanguageGiven() const {
    return Self->LanguageGiven;
}

bool TApplication::UseLanguage(const std::string& code) {
    if (Self->Qt == nullptr || !platform::UseLanguage(code)) {
        return false;
    }
    Self->Language = code;
    return true;
}

void TApplication::AdoptForm(TForm* form) {
    Self->Forms.emplace_back(form);
    FormImplOf(*form).Gone = [this, form] { ForgetForm(form); };
}

void TApplication::ForgetForm(TForm* form) {
    auto& forms = Self->Forms;
    const auto found = std::find_if(forms.begin(), forms.end(),
                                    [form](const auto& owned) { return owned.get() == form; });
    if (found != forms.end()) {
        found->release();
        forms.erase(found);
    }
}

void TApplication::Run() {
    if (Self->Forms.empty() || Self->Qt == nullptr) {
        return;
    }
    // MainFormOnTaskBar asks that the main window itself, not a hidden application window,
    // carries the task-bar entry. Under X11 and Wayland every top-level window is listed by
    // the task bar on its own, with its caption and icon, and there is no hidden application
    // window, so Qt already behaves that way and the flag needs nothing more.
    TForm* mainForm = Self->Forms.front().get();
    FormImpl& self = FormImplOf(*mainForm);
    QWidget* widget = self.Widget;
    // There is no show command to follow here; the window manager's own maximise and minimise
    // apply once the window is up.
    widget->setWindowState(widget->windowState() &
                           ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    // The loop ends exactly when the main form closes, and with no Quit event left queued.
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    self.Closed = [] { QCoreApplication::exit(0); };
    // The session's request to end (log-out, Ctrl+C, kill) closes the window like its close
    // button, so the program ends with status 0 instead of dying by the signal.
    const EndRequests endRequests([widget] { widget->close(); });
    mainForm->Show();
    QApplication::exec();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
    // The program is over: the forms with their controls go now, and then the Qt application,
    // while the program is still running, since Qt cannot be taken down from a static
    // destructor.
    ShutDown();
}

std::string TApplication::Title() const {
    return ProgramTitle();
}

} // namespace platform
