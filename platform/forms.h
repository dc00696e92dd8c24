// The application object and the form: a top-level window whose client area keeps a retained
// image that its Canvas draws into at once.
#pragma once

#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/menus.h"
#include "platform/sysutils.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // The client area: what the canvas draws on, where the controls are placed and the mouse is
    // reported, below the menu bar when the form has one.
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int width, int height);

    // The form's menu bar, made on first use. From then on it sits above the client area, which
    // keeps its size, its drawing and its controls' places, as the old framework's main menu
    // did: the window grows by the bar's height, which follows what the bar holds.
    TMainMenu& Menu();
    // The bar's height; 0 without a menu bar, or with one that holds no menu yet.
    int MenuHeight() const;

    TColor Color() const;
    void SetColor(TColor color);

    // Loads the named image from the program's resources (":/<name>.png") as the window icon.
    void SetIcon(const std::string& resourceName);
    bool HasIcon() const;

    // The control that receives the keyboard focus when the window first shows.
    void SetActiveControl(TWinControl* control);

    // Drawing on it shows at once and never calls OnPaint.
    TCanvas* Canvas();

    // Any paint the form did not ask for itself (first showing, resize) erases the client image
    // to the form colour and calls OnPaint. Repaint does the same at once.
    void Repaint();

    // Tells screen readers of a change away from the keyboard focus, such as the other side's
    // move; costs nothing when no reader listens. The text is said in the chosen language's form,
    // as a box shows it.
    void Announce(const TText& text);
    // Whether a screen reader listens (or a test watches): a text made only to be announced
    // need not be made otherwise.
    bool Announcing() const;

    void Show();
    void Close();
    bool Visible() const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnPaint;
    // Left, right and middle presses on the client area outside the controls, the second press
    // of a double click included. x and y are client coordinates.
    TMouseEvent OnMouseDown;
    // With KeyPreview set, every key pressed in the form's window, wherever the focus is, reaches
    // OnKeyDown before the control with the focus sees it; a key the handler takes (sets to 0)
    // never reaches the control. Only keys with a code (controls.h) are heard; Shift, Ctrl and
    // Alt pressed alone are not. Keys pressed in a message box belong to the box.
    TKeyEvent OnKeyDown;
    bool KeyPreview = false;
    // Every press of a mouse button in the form's window, on its client area and on each of its
    // controls alike, before the control or OnMouseDown sees it; not one on the menu bar. So a
    // form can take away what it showed until the next click.
    TNotifyEvent OnAnyMouseDown;
    // Runs once each time the shown window closes, however it closes: Close, its close button,
    // and for the main form while Run runs also SIGTERM, SIGINT, SIGHUP and the window's
    // destruction by another program. So a program can keep its settings at the end. Closing a
    // window that is not shown runs nothing.
    TNotifyEvent OnClose;

    // Runs OnCreate through the event dispatcher; called by TApplication::CreateForm.
    void DoCreate();
};

// The program's title: the executable's file name without its folder, cut at its first ".",
// every character after the first in lower case ("/usr/bin/KELVARO.EXE" gives "Kelvaro").
std::string TitleFromExecutable(const std::string& path);

// Where a program's translations are: the files ":/i18n/<FilePrefix><code>.qm" among its
// resources, one a language, whose texts are all in the one context Context.
struct TTranslations {
    std::string FilePrefix;
    std::string Context;
};

// An option of the program's own on its command line, --NAME=VALUE or --NAME VALUE, which --help
// lists as "--NAME=VALUE  HELP".
struct TProgramOption {
    std::string Name;  // "position"
    std::string Value; // what --help calls its value: "CODE"
    std::string Help;  // one line
    // What is wrong with a value, in one line, or nothing when it is good. A bad value is
    // refused with the command line's other mistakes, before a display is looked for.
    std::function<std::string(const std::string&)> Fault = {};
};

// What the program tells the framework about itself: what --help and --version say, where its
// translations are, and what its settings are called.
struct TProgramInfo {
    std::string Name;    // "Kelvaro's Game"
    std::string Version; // the game's is the build's PROJECT_VERSION
    std::string Summary; // one line: what the program is
    // How --help and the command line's refusals name the program in a sentence ("the game").
    std::string Noun = "the program";
    TTranslations Translations;
    // A paragraph of the program's own that --help prints after the options, with %1 where the
    // name of its manual page goes; none when empty.
    std::string HelpNote;
    // The name of the folder and the file of the program's settings (platform/settings.h):
    // "kelvaro" keeps them in ~/.config/kelvaro/kelvaro.conf. A program that gives none keeps no
    // settings, so that nothing is written into a person's folders unless a program asks. (Its
    // initialiser lets a brace list that stops at HelpNote leave it out without a warning.)
    std::string SettingsName = {};
    // The program's own options, none by default.
    std::vector<TProgramOption> Options = {};
};

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Reads the command line before Qt starts: prints the usage for --help and the version for
    // --version, refuses options it does not know, and checks that a display can be opened,
    // preferring X11 when a Wayland compositor is there too, unless the user chose a platform.
    // Returns the status to exit with at once, having said why; otherwise keeps Qt's own
    // options (-platform, -display, ...) for Initialize and returns nothing.
    std::optional<int> ReadCommandLine(int argc, char** argv, const TProgramInfo& program);

    // Creates the underlying Qt application, with the Qt options ReadCommandLine kept.
    void Initialize();
    // The main window itself carries the task-bar entry.
    bool MainFormOnTaskBar = false;

    // Creates the form into `reference` (set before OnCreate runs), then runs its OnCreate.
    // The first form created becomes the main form; the application owns it.
    template <class FormClass> void CreateForm(FormClass*& reference) {
        reference = new FormClass();
        AdoptForm(reference);
        reference->DoCreate();
    }

    // Shows the main form centred on the screen and runs the event loop until it closes; then
    // deletes the forms the application owns, with their controls, and the Qt application.
    // Meanwhile SIGTERM, SIGINT and SIGHUP close the main form as its close button does, and so
    // does its window's destruction by another program.
    void Run();

    // The error box: the title as caption, the stop icon, the message with a full stop added
    // by ErrorBoxText, one OK button.
    static void ShowException(const std::exception& error);

    std::string Title() const;

    // The value the command line gave the program's own option NAME, or none.
    std::optional<std::string> Option(const std::string& name) const;

    // The languages the program has texts in, its own first ("ja", "en").
    std::vector<std::string> Languages() const;
    // The language the texts are shown in now.
    std::string Language() const;
    // The command line chose the language (--lang), which then wins over any choice kept from
    // before, for this run.
    bool LanguageGiven() const;
    // Shows the texts in that language from now on: what is made or told from now, and what the
    // forms show once they are told to Retranslate. False, and nothing changed, for a language the
    // program has no texts in, or before Initialize.
    bool UseLanguage(const std::string& code);

    // Runs every handler through this: an exception ends the handler, is shown in the error box,
    // and the program goes on.
    template <class Handler> static void Dispatch(Handler&& handler) noexcept {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowException(error);
        } catch (...) {
            ShowException(Exception(""));
        }
    }

private:
    // Takes the form into the application's care; the form, once deleted, has the application
    // forget it, so that the application does not delete it again.
    void AdoptForm(TForm* form);
    void ForgetForm(TForm* form);
    void DeleteForms();
    // Deletes the forms and the Qt application; Initialize may make a new one afterwards.
    void ShutDown();
    friend void ShutDownApplication();
    class Impl;
    // Not freed while Qt is running: see the destructor.
    Impl* Self;
};

extern TApplication* Application;

} // namespace platform
