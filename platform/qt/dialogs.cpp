// The message box and the error box, both real QMessageBoxes, and the error box's full-stop rule.
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/convert.h"
#include "platform/qt/dialogs_impl.h"
#include "platform/qt/form_widget.h"
#include "platform/qt/program_title.h"
#include "platform/qt/window_manager.h"
#include "platform/texts.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMargins>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <string>

namespace platform {

namespace {

// Qt centres a box without a parent on the screen but shifts it by a guessed frame size, and
// one with a parent over that parent; this one puts the whole box, frame and all, at the
// screen's centre.
class CentredBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // fixes the box's size
        WidenForTitle();
        CentreOnScreen(*this);
        ShowTitleAsGiven(*this);
        TakeFocusWithoutWindowManager(*this);
    }

    // A window manager draws the title in the frame beside its icon and buttons, and cuts one
    // that does not fit: the narrow box of "Computer Win!!" was titled "K…ro" under openbox. The
    // title bar's font is the window manager's, which a program cannot read; the box's font in
    // bold, as title bars mostly set it, stands in for it, and the icon, each of up to four
    // buttons and the room the title keeps around it take about the title bar's height each. An
    // empty row of that width across the box makes the box's own sizing, which fixes its size on
    // every layout, keep it at least so wide. Without a frame there is no title to fit.
    void WidenForTitle() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        const double bar = Widened || grid == nullptr ? 0 : FrameOf(*this).Top;
        if (bar <= 0) {
            return;
        }
        Widened = true;
        QFont bold = font();
        bold.setBold(true);
        const int needed = QFontMetrics(bold).horizontalAdvance(windowTitle()) +
                           static_cast<int>(std::ceil(6 * bar));
        if (width() >= needed) {
            return;
        }
        const QMargins margins = grid->contentsMargins();
        grid->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0,
                                      QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
        // The box sizes itself again once its layout has run; that is done now, so that it is
        // centred at its final size.
        QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    }

    // The box offers no minimise button, yet some window managers minimise a dialog anyway, and
    // its main window with it; the box comes straight back, and so does the game's window.
    void changeEvent(QEvent* event) override {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && isMinimized()) {
            QTimer::singleShot(0, this, [this] {
                showNormal();
                raise();
                activateWindow();
            });
        }
    }

private:
    bool Widened = false;
};

// A box lays its text out as one paragraph, in a time that grows with its length: the error box
// for a pasted count of a million characters would hold the game for about twenty seconds. A
// text of more characters than a box can show in a few lines keeps its beginning and its end
// (where the reason stands) around an ellipsis; the message itself is not changed.
constexpr std::size_t BoxTextLimit = 1000;

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::string ShownText(const std::string& text) {
    const std::size_t head = BoxTextLimit / 2;
    std::size_t characters = 0;
    std::size_t headEnd = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i])) {
            headEnd = characters == head ? i : headEnd;
            ++characters;
        }
    }
    if (characters <= BoxTextLimit) {
        return text;
    }
    // There are more character starts than the tail needs, so this stops inside the text.
    const std::size_t tail = BoxTextLimit - head - 1;
    std::size_t tailStart = text.size();
    for (std::size_t kept = 0; kept < tail;) {
        --tailStart;
        kept += StartsCharacter(text[tailStart]) ? 1 : 0;
    }
    return text.substr(0, headEnd) + "…" + text.substr(tailStart);
}

// A box wraps its text at the places a line may break, and a long run of digits or letters has
// none: the box would clip it and everything after it. So a zero-width space, which shows as
// nothing, lets a line break between any two letters or digits of a run too long for a line.
constexpr qsizetype LongestUnbrokenRun = 40;

QString WithBreakOpportunities(const QString& text) {
    const auto breakable = [](QChar c) { return c.isLetterOrNumber(); };
    QString broken;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && breakable(text[end])) {
            ++end;
        }
        if (end == start) {
            broken += text[start++];
            continue;
        }
        if (end - start <= LongestUnbrokenRun) {
            broken += text.mid(start, end - start);
        } else {
            for (qsizetype i = start; i < end; ++i) {
                broken += text[i];
                if (i + 1 < end) {
                    broken += QChar(0x200B);
                }
            }
        }
        start = end;
    }
    return broken;
}

QWidget* OwnerWindow() {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    // With the focus elsewhere on the desktop, the box still belongs to the game's form.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<FormWidget*>(window) != nullptr && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// The title a reader says otherwise than it shows, and how it says it.
struct SpokenTitleOf {
    std::string Title;
    TText Spoken;
};
SpokenTitleOf& TitleSaid() {
    static SpokenTitleOf said;
    return said;
}

// The buttons a box has when it is given none.
std::vector<BoxButton> OkButton() {
    //: How a reader says the OK button of a box, whose caption stays "OK".
    return {{TText::Verbatim("OK"), KELVARO_TEXT("Kelvaro", "オーケー")}};
}

bool HaveApplication() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

void SetSpokenTitle(const std::string& title, const TText& spoken) {
    TitleSaid() = {title, spoken};
}

std::size_t RunMessageBox(BoxKind kind, const std::string& text, const std::string& spoken,
                          const std::vector<BoxButton>& given, std::size_t escape) {
    // The box has no parent widget, so it keeps the application's own font and colours instead
    // of the form's; it is made transient for the active window, so the window manager keeps it
    // above that window and ties it to it.
    const QMessageBox::Icon icon = kind == BoxKind::Error      ? QMessageBox::Critical
                                   : kind == BoxKind::Help     ? QMessageBox::Information
                                   : kind == BoxKind::Question ? QMessageBox::Question
                                                               : QMessageBox::NoIcon;
    const std::string shown = kind == BoxKind::Help ? text : ShownText(text);
    CentredBox box(icon, ToQString(ProgramTitle()), WithBreakOpportunities(ToQString(shown)),
                   QMessageBox::NoButton);
    // A dialog of the window: a title and a close button, nothing to minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    // Plain buttons of our own captions, where the style would give Qt's own an icon and Qt's
    // translations would be needed for their words; each read by a name a voice can say.
    const std::vector<BoxButton> buttons = given.empty() ? OkButton() : given;
    escape = std::min(escape, buttons.size() - 1);
    std::vector<QPushButton*> pressable;
    for (const BoxButton& button : buttons) {
        QPushButton* made = box.addButton(ToQString(button.Caption.Resolved()),
                                          pressable.size() == escape ? QMessageBox::RejectRole
                                                                     : QMessageBox::AcceptRole);
        made->setIcon(QIcon());
        made->setAccessibleName(ToQString(button.Spoken.Resolved()));
        pressable.push_back(made);
    }
    box.setDefaultButton(pressable.front());
    box.setEscapeButton(pressable[escape]);
    if (!TitleSaid().Title.empty() && TitleSaid().Title == ProgramTitle()) {
        box.setAccessibleName(ToQString(TitleSaid().Spoken.Resolved()));
    }
    // Messages are shown exactly as given, never read as markup.
    box.setTextFormat(Qt::PlainText);
    // A reader reads the text's label by its name, which is the text unless one is given.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        label != nullptr && !spoken.empty()) {
        label->setAccessibleName(ToQString(spoken));
    }
    const QPointer<QWidget> owner = OwnerWindow();
    if (owner != nullptr && owner->windowHandle() != nullptr) {
        box.winId();
        box.windowHandle()->setTransientParent(owner->windowHandle());
    }
    box.exec();
    // The keys go back to the window the box belonged to.
    if (owner != nullptr && owner->isVisible()) {
        TakeFocusWithoutWindowManager(*owner);
    }
    const auto pressed = std::find(pressable.begin(), pressable.end(), box.clickedButton());
    return pressed == pressable.end() ? escape
                                      : static_cast<std::size_t>(pressed - pressable.begin());
}

void ShowMessage(const TText& message, const TText& spoken) {
    const std::string text = message.Resolved();
    if (!HaveApplication()) {
        std::cout << text << '\n';
        return;
    }
    RunMessageBox(BoxKind::Message, text, spoken.Resolved());
}

bool AskYesNo(const TText& question, const TText& spoken) {
    const std::string text = question.Resolved();
    if (!HaveApplication()) {
        // No one to answer: the question is told, and answered No, which changes nothing.
        std::cout << text << '\n';
        return false;
    }
    const std::vector<BoxButton> buttons{
        //: The Yes button of a question box.
        {KELVARO_TEXT("Kelvaro", "はい"), KELVARO_TEXT("Kelvaro", "はい")},
        //: The No button of a question box.
        {KELVARO_TEXT("Kelvaro", "いいえ"), KELVARO_TEXT("Kelvaro", "いいえ")},
    };
    return RunMessageBox(BoxKind::Question, text, spoken.Resolved(), buttons, 1) == 0;
}

// A member of the application, since that is where a program looks for it, but defined here with
// the other boxes: the forms run their handlers through the application's Dispatch, and so reach
// the error box without calling the application, which owns them.
void TApplication::ShowException(const std::exception& error) {
    // An exception's message is in the chosen language already (platform::Exception).
    const std::string text = ErrorBoxText(error.what());
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        // No Qt application to show a box with (start-up failed before it was made).
        std::cerr << ProgramTitle() << ": " << text << '\n';
        return;
    }
    // The spoken form of a message of the framework's own (platform::Exception), if any.
    const auto* own = dynamic_cast<const Exception*>(&error);
    const std::string spoken = own != nullptr ? own->Spoken() : std::string();
    if (InsidePaint()) {
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [text, spoken] { RunMessageBox(BoxKind::Error, text, spoken); });
        return;
    }
    RunMessageBox(BoxKind::Error, text, spoken);
}

std::size_t ShowChoices(const TText& message, const TText& spoken,
                        const std::vector<TChoice>& choices) {
    const std::string text = message.Resolved();
    if (!HaveApplication() || choices.empty()) {
        std::cout << text << '\n';
        return 0;
    }
    std::vector<BoxButton> buttons;
    for (const TChoice& choice : choices) {
        buttons.push_back({choice.Caption, choice.Spoken});
    }
    return RunMessageBox(BoxKind::Help, text, spoken.Resolved(), buttons, 0);
}

void ShowHelp(const std::vector<THelpPage>& pages) {
    if (!HaveApplication()) {
        for (const THelpPage& page : pages) {
            std::cout << page.Text.Resolved() << '\n';
        }
        return;
    }
    //: The button of a help box that shows its next part.
    const BoxButton next{KELVARO_TEXT("Kelvaro", "次へ"),
                         //: The Next button of a help box as a screen reader names it.
                         KELVARO_TEXT("Kelvaro", "つぎへ")};
    //: The button of a help box that closes it.
    const BoxButton close{KELVARO_TEXT("Kelvaro", "閉じる"),
                          //: The Close button of a help box as a screen reader names it.
                          KELVARO_TEXT("Kelvaro", "とじる")};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const bool last = i + 1 == pages.size();
        const std::vector<BoxButton> buttons =
            last ? std::vector<BoxButton>{close} : std::vector<BoxButton>{next, close};
        const std::size_t pressed =
            RunMessageBox(BoxKind::Help, pages[i].Text.Resolved(), pages[i].Spoken.Resolved(),
                          buttons, buttons.size() - 1);
        if (last || pressed != 0) {
            return;
        }
    }
}

void ShowHelp(const TText& text, const TText& spoken) {
    ShowHelp(std::vector<THelpPage>{{text, spoken}});
}

// The last character sorts after "." exactly when the last byte does: an ASCII last byte is the
// last character itself, and any byte from 0x80 up ends either a character above U+007F or a
// broken sequence, which shows as U+FFFD; both sort after ".". So no decoding is needed, and an
// invalid tail cannot be misread.
std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + ".";
    }
    return message;
}

} // namespace platform
