// The form's menu bar: a QMenuBar over the top of the form's widget, above the client area, with
// its menus, their items' states asked as they open, and their texts translated where they show.
#include "platform/menus.h"
#include "platform/forms.h"
#include "platform/qt/accessible.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_impl.h"
#include "platform/qt/menu_accessible.h"
#include "platform/texts.h"

#include <QAccessible>
#include <QActionEvent>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

// The keyboard goes through a menu's disabled items as well, as it did in the old framework's
// menus, so that a reader hears each item is there and that it cannot be chosen now; Qt's Fusion
// style would skip them. Choosing one still does nothing.
class MenuStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

// One style for every menu of the Qt application, which owns it: a widget does not own the style
// it is given, and a style that went before its menus would leave them a dangling one.
QStyle* SharedMenuStyle() {
    static QPointer<QStyle> style;
    if (style == nullptr) {
        // The proxy owns its base, so it is given a style of the application's kind of its own.
        style = new MenuStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// When the bar moves an open menu to another title (Left or Right in the menu, the mouse over the
// titles), Qt gives the bar the focus for a moment and then gives it back to the control that had
// it, and tells readers so, after the new menu has opened. A reader then takes the control for the
// focus, and says it in place of the new menu's first item. Nothing has changed for the control,
// so while a menu is open that news is not sent; the news of the menus is.
QAccessible::UpdateHandler HandlerOutsideTheBar = nullptr;
int BarEventDepth = 0;

void DropFocusBehindAnOpenMenu(QAccessibleEvent* event) {
    QObject* about = event->object();
    const bool ofTheMenus = qobject_cast<QMenu*>(about) != nullptr ||
                            qobject_cast<QMenuBar*>(about) != nullptr ||
                            qobject_cast<QAction*>(about) != nullptr;
    if (event->type() == QAccessible::Focus && !ofTheMenus &&
        QApplication::activePopupWidget() != nullptr) {
        return;
    }
    // On to whatever would have had it: the handler before, or Qt's own delivery without one.
    const QAccessible::UpdateHandler own = QAccessible::installUpdateHandler(HandlerOutsideTheBar);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(own);
}

// The bar lies over the top of the form's widget, as wide as the widget, and as high as it needs:
// one line of its titles.
class MenuBarWidget final : public QMenuBar, public OwnAccessible {
    Q_OBJECT

public:
    explicit MenuBarWidget(QWidget* form) : QMenuBar(form) {
        // Shown in the window, where a reader finds it, even where the desktop offers a global
        // menu.
        setNativeMenuBar(false);
        // The desktop's menu font, as the old framework's menu bar had, whatever the form's.
        setFont(QApplication::font(this));
        // The form's widget paints none of what lies under the bar.
        setAutoFillBackground(true);
        setAttribute(Qt::WA_NoMousePropagation);
        form->installEventFilter(this);
    }

    QAccessibleInterface* MakeAccessible() override { return MakeMenuBarAccessible(this); }

    int Height() const { return sizeHint().height(); }
    void Fit() { setGeometry(0, 0, parentWidget()->width(), Height()); }

    // Run when what decides the bar's height may have changed: a title added or its text changed,
    // the font or the style.
    std::function<void()> HeightMayChange;

protected:
    bool event(QEvent* event) override {
        if (BarEventDepth++ == 0) {
            HandlerOutsideTheBar = QAccessible::installUpdateHandler(DropFocusBehindAnOpenMenu);
        }
        const bool handled = QMenuBar::event(event);
        if (--BarEventDepth == 0) {
            QAccessible::installUpdateHandler(HandlerOutsideTheBar);
        }
        return handled;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            Fit();
        }
        return QMenuBar::eventFilter(watched, event);
    }
    void actionEvent(QActionEvent* event) override {
        QMenuBar::actionEvent(event);
        TellHeightMayChange();
    }
    void changeEvent(QEvent* event) override {
        QMenuBar::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            TellHeightMayChange();
        }
    }

private:
    void TellHeightMayChange() {
        if (HeightMayChange) {
            HeightMayChange();
        }
    }
};

class MenuWidget final : public QMenu, public OwnAccessible {
    Q_OBJECT

public:
    explicit MenuWidget(QWidget* bar) : QMenu(bar) { setStyle(SharedMenuStyle()); }

    QAccessibleInterface* MakeAccessible() override { return MakeMenuAccessible(this); }
};

// A caption as a reader would say it when no spoken name is given: without its mnemonic's '&'.
QString WithoutMnemonic(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        plain += caption.at(i);
    }
    return plain;
}

QString SpokenOrCaption(const TText& spoken, const TText& caption) {
    return spoken.Empty() ? WithoutMnemonic(ToQString(caption.Resolved()))
                          : ToQString(spoken.Resolved());
}

// Asks one of a program's questions about an item through the dispatcher, so that an exception
// shows in the error box instead of leaving through Qt; it counts as no.
bool Ask(const std::function<bool()>& question) {
    bool answer = false;
    TApplication::Dispatch([&] { answer = question(); });
    return answer;
}

// Gives the action its texts; a reader that has read its name before hears of a new one.
void Name(SpokenAction& action, const QString& shown, const QString& spoken) {
    action.setText(shown);
    if (action.SpokenName == spoken) {
        return;
    }
    const bool named = !action.SpokenName.isEmpty();
    action.SpokenName = spoken;
    if (named && AccessibleEventsWanted()) {
        QAccessibleEvent renamed(&action, QAccessible::NameChanged);
        SendAccessibleEvent(renamed);
    }
}

} // namespace

class TMenu::Impl {
public:
    Impl(TMainMenu::Impl& bar, QMenuBar* barWidget, TText caption, TText spoken);

    void Add(TMenuItem item);
    void AddSeparator();
    void Refresh();
    void Retranslate();

    MenuWidget* Menu;
    // The menu's title in the bar, which opens it.
    SpokenAction* Title;

private:
    struct Entry {
        TMenuItem Item;
        SpokenAction* Action;
    };
    void Retranslate(Entry& entry);
    void Choose(Entry& entry);

    TMainMenu::Impl& Bar;
    TText Caption;
    TText Spoken;
    // Each entry stays where it is for as long as the menu: its action's handler points at it.
    std::vector<std::unique_ptr<Entry>> Entries;
};

class TMainMenu::Impl {
public:
    explicit Impl(FormImpl& form) : Form(form), Bar(new MenuBarWidget(form.Widget)) {
        Bar->HeightMayChange = [this] { Fit(); };
        Bar->show();
        Fit();
    }
    // The bar takes its menus and their actions with it; it tells the form nothing more, as the
    // form is going.
    ~Impl() {
        Bar->HeightMayChange = nullptr;
        delete Bar;
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void Fit() {
        Bar->Fit();
        Form.SetBarHeight(Bar->Height());
    }
    void Refresh() {
        for (const auto& menu : Menus) {
            menu->Internals().Refresh();
        }
    }

    void ShowNote() {
        if (NoteShown.Empty()) {
            if (Note != nullptr) {
                Note->hide();
            }
            return;
        }
        if (Note == nullptr) {
            Note = new QLabel(Bar);
            // Apart from the last title, as a status is set apart from the menus.
            Note->setContentsMargins(8, 0, 8, 0);
            Note->setTextFormat(Qt::PlainText);
            Bar->setCornerWidget(Note, Qt::TopRightCorner);
        }
        Note->setText(ToQString(NoteShown.Resolved()));
        Note->setAccessibleName(ToQString(NoteSpoken.Resolved()));
        Note->show();
        Fit();
    }

    FormImpl& Form;
    MenuBarWidget* Bar;
    std::vector<std::unique_ptr<TMenu>> Menus;
    QLabel* Note = nullptr;
    TText NoteShown;
    TText NoteSpoken;
};

TMenu::Impl::Impl(TMainMenu::Impl& bar, QMenuBar* barWidget, TText caption, TText spoken)
    : Menu(new MenuWidget(barWidget)), Title(new SpokenAction(barWidget)), Bar(bar),
      Caption(std::move(caption)), Spoken(std::move(spoken)) {
    Title->setMenu(Menu);
    Name(*Title, ToQString(Caption.Resolved()), SpokenOrCaption(Spoken, Caption));
    // What shows is asked as the menu opens, so that it is always what the program says now.
    QObject::connect(Menu, &QMenu::aboutToShow, Menu, [this] { Refresh(); });
}

void TMenu::Impl::Add(TMenuItem item) {
    auto* action = new SpokenAction(Menu);
    action->setCheckable(static_cast<bool>(item.Checked));
    Entries.push_back(std::make_unique<Entry>(Entry{std::move(item), action}));
    Entry& entry = *Entries.back();
    Retranslate(entry);
    // No shortcut: the key is only shown, after the tab, and the form's own key handler does it.
    QObject::connect(action, &QAction::triggered, action, [this, &entry] { Choose(entry); });
    Menu->addAction(action);
}

void TMenu::Impl::AddSeparator() {
    auto* separator = new SpokenAction(Menu);
    separator->setSeparator(true);
    Menu->addAction(separator);
}

void TMenu::Impl::Refresh() {
    for (const auto& entry : Entries) {
        const TMenuItem& item = entry->Item;
        entry->Action->setEnabled(!item.Enabled || Ask(item.Enabled));
        if (item.Checked) {
            entry->Action->setChecked(Ask(item.Checked));
        }
    }
}

void TMenu::Impl::Retranslate() {
    Name(*Title, ToQString(Caption.Resolved()), SpokenOrCaption(Spoken, Caption));
    for (const auto& entry : Entries) {
        Retranslate(*entry);
    }
}

void TMenu::Impl::Retranslate(Entry& entry) {
    const TMenuItem& item = entry.Item;
    QString shown = ToQString(item.Caption.Resolved());
    if (!item.Key.Empty()) {
        shown += u'\t' + ToQString(item.Key.Resolved());
    }
    QString spoken = SpokenOrCaption(item.Spoken, item.Caption);
    if (!item.SpokenKey.Empty()) {
        spoken += ToQString(TText(KELVARO_TEXT("Kelvaro", "、")).Resolved()) +
                  ToQString(item.SpokenKey.Resolved());
    }
    Name(*entry.Action, shown, spoken);
}

// The item's state is asked again: the program may have changed since the menu opened (a
// reader's action needs no open menu), and a disabled item does nothing. Afterwards every menu
// asks again, as what the item did may have changed the answers.
void TMenu::Impl::Choose(Entry& entry) {
    const TMenuItem& item = entry.Item;
    if (item.Enabled && !Ask(item.Enabled)) {
        entry.Action->setEnabled(false);
        return;
    }
    const QPointer<QAction> alive(entry.Action);
    TMainMenu::Impl& bar = Bar;
    if (item.OnClick) {
        TApplication::Dispatch([&] { item.OnClick(); });
    }
    if (alive != nullptr) {
        bar.Refresh();
    }
}

TMenu::TMenu(std::unique_ptr<Impl> impl) : Self(std::move(impl)) {}

TMenu::~TMenu() = default;

void TMenu::Add(TMenuItem item) {
    Self->Add(std::move(item));
}

void TMenu::AddSeparator() {
    Self->AddSeparator();
}

TMainMenu::TMainMenu(std::unique_ptr<Impl> impl) : Self(std::move(impl)) {}

TMainMenu::~TMainMenu() = default;

TMenu& TMainMenu::AddMenu(const TText& caption, const TText& spoken) {
    Self->Menus.push_back(
        std::make_unique<TMenu>(std::make_unique<TMenu::Impl>(*Self, Self->Bar, caption, spoken)));
    TMenu& menu = *Self->Menus.back();
    Self->Bar->addAction(menu.Internals().Title);
    return menu;
}

// As Alt with the menu's letter does: the menu opens, and its first item is the active one.
void TMainMenu::OpenFirst() {
    if (Self->Menus.empty()) {
        return;
    }
    TMenu::Impl& first = Self->Menus.front()->Internals();
    Self->Bar->setActiveAction(first.Title);
    for (QAction* action : first.Menu->actions()) {
        if (!action->isSeparator()) {
            first.Menu->setActiveAction(action);
            break;
        }
    }
}

void TMainMenu::Refresh() {
    Self->Refresh();
}

void TMainMenu::Retranslate() {
    for (const auto& menu : Self->Menus) {
        menu->Internals().Retranslate();
    }
    Self->ShowNote();
}

void TMainMenu::SetNote(const TText& shown, const TText& spoken) {
    Self->NoteShown = shown;
    Self->NoteSpoken = spoken;
    Self->ShowNote();
}

std::unique_ptr<TMainMenu> MakeMainMenu(FormImpl& form) {
    return std::make_unique<TMainMenu>(std::make_unique<TMainMenu::Impl>(form));
}

} // namespace platform

#include "menus.moc"
