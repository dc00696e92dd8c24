// The controls: each one a Qt widget, placed, labelled and ordered as the form builds it.
#include "platform/forms.h"
#include "platform/qt/accessible.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/convert.h"
#include "platform/qt/edit_accessible.h"
#include "platform/qt/label_accessible.h"
#include "platform/qt/system_colours.h"
#include "platform/texts.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>
#include <optional>

namespace platform {

namespace {

QPalette WithTextColour(QPalette palette, TColor colour) {
    if (colour == clWindowText) {
        if (const std::optional<QPalette> scheme = DesktopScheme()) {
            // The scheme pairs each background with a text colour: the window text with the
            // window the labels lie on, the text with an edit box's base, the button text with a
            // button. A font in the system's text colour takes the one of each, in each state,
            // so every text keeps the contrast the scheme gives it.
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                for (const auto role :
                     {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
                    palette.setColor(group, role, scheme->color(group, role));
                }
            }
            return palette;
        }
    }
    // The disabled group keeps the style's own, greyed text, so that a control that takes no input
    // looks it, as on the old framework, whatever colour its font asks for.
    const QColor text = QColor::fromRgb(ToQRgb(colour));
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    return palette;
}

// A panel paints its raised bevel and its caption centred, like the old framework's, and is
// opaque in its own colour so that nothing drawn on the form shows through it.
class PanelWidget final : public QFrame, public OwnAccessible {
public:
    PanelWidget() {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor::fromRgb(ToQRgb(clBtnFace)));
        setPalette(colours);
    }
    QString Caption;

    // It groups controls: Qt would expose a QFrame as a frame, which Orca takes for a window of
    // its own, and then found the panel inactive and said nothing of the controls on it.
    QAccessibleInterface* MakeAccessible() override {
        return new QAccessibleWidget(this, QAccessible::Pane);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (Caption.isEmpty()) {
            return;
        }
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, Caption);
    }
};

class LabelWidget final : public QLabel, public OwnAccessible {
    Q_OBJECT

public:
    std::function<void()> FontChanged;

    QAccessibleInterface* MakeAccessible() override { return MakeLabelAccessible(this); }

protected:
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange && FontChanged) {
            FontChanged();
        }
    }
};

class LabelImpl final : public TControl::Impl {
public:
    LabelImpl() : Impl(new LabelWidget) {
        Label()->setTextFormat(Qt::PlainText);
        Label()->setWordWrap(false);
        Label()->setMargin(0);
        Label()->setIndent(0);
        Label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        static_cast<LabelWidget*>(Widget)->FontChanged = [this] { ApplyBounds(); };
    }
    LabelWidget* Label() const { return static_cast<LabelWidget*>(Widget); }

    // Left and top as given; width and height grow to what Qt says the text needs in the
    // label's font, so no glyph is cut off whatever the face's metrics are. The height is at
    // least one line of that font even for an empty text, as the old framework sized it, so a
    // label's height does not jump when its first text arrives.
    void ApplyBounds() override {
        const QSize needed = Label()->sizeHint();
        const int lineHeight = Label()->fontMetrics().height();
        Widget->setGeometry(Bounds.x(), Bounds.y() + ParentClientTop,
                            std::max(Bounds.width(), needed.width()),
                            std::max({Bounds.height(), needed.height(), lineHeight}));
    }
};

template <class WidgetClass> WidgetClass* WidgetIn(TControl& control) {
    return static_cast<WidgetClass*>(control.Internals().Widget);
}

template <class WidgetClass> const WidgetClass* WidgetIn(const TControl& control) {
    return static_cast<const WidgetClass*>(const_cast<TControl&>(control).Internals().Widget);
}

void SetTabStopPolicy(QWidget* widget, bool stop) {
    widget->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

// The control at the top of the control's parents: its form, when it is on one.
TControl& RootOf(TControl& control) {
    TControl* root = &control;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    return *root;
}

void ReapplyTabOrder(TControl* control) {
    TControl& root = RootOf(*control);
    // Only a form is shown, and a form is a TWinControl.
    if (root.Internals().IsShownForm()) {
        ApplyTabOrder(static_cast<TWinControl&>(root));
    }
}

void CollectTabChain(TWinControl& control, std::vector<QWidget*>& chain) {
    for (TWinControl* child : WinControlAccess::TabList(control)) {
        QWidget* widget = child->Internals().Widget;
        if (widget->focusPolicy() != Qt::NoFocus) {
            chain.push_back(widget);
        }
        CollectTabChain(*child, chain);
    }
}

} // namespace

void ApplyTabOrder(TWinControl& root) {
    std::vector<QWidget*> chain;
    CollectTabChain(root, chain);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

TControl::TControl(TWinControl* parent, std::unique_ptr<Impl> impl)
    : ParentControl(parent), Self(std::move(impl)) {
    if (parent == nullptr) {
        return;
    }
    Self->Font = parent->Font();
    Self->Widget->setParent(parent->Internals().Widget);
    Self->FollowParentClientTop(parent->Internals().ClientTop());
    // A press on a control belongs to that control, never to the form under it.
    Self->Widget->setAttribute(Qt::WA_NoMousePropagation);
    Self->Widget->show();
    parent->Children.push_back(this);
}

TControl::~TControl() {
    if (ParentControl != nullptr) {
        auto& siblings = ParentControl->Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

int TControl::Left() const {
    return Self->Widget->x();
}
int TControl::Top() const {
    return Self->Widget->y() - Self->ParentClientTop;
}
int TControl::Width() const {
    return Self->Widget->width();
}
int TControl::Height() const {
    return Self->Widget->height();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    Self->Bounds = QRect(left, top, std::max(width, 0), std::max(height, 0));
    Self->ApplyBounds();
}

const TFont& TControl::Font() const {
    if (Self->ParentFont && ParentControl != nullptr) {
        return ParentControl->Font();
    }
    return Self->Font;
}

void TControl::SetFont(const TFont& font) {
    Self->Font = font;
    Self->ParentFont = false;
    Self->Widget->setFont(ToQFont(font));
    Self->Widget->setPalette(WithTextColour(Self->Widget->palette(), font.Color));
    // A label refits itself on Qt's font change event; nothing else moves or resizes.
}

TWinControl::TWinControl(TWinControl* parent, std::unique_ptr<Impl> impl)
    : TControl(parent, std::move(impl)) {
    if (parent != nullptr) {
        parent->TabList.push_back(this);
    }
}

TWinControl::~TWinControl() {
    // Children go first, while this control's widget still exists to be their Qt parent.
    while (!Children.empty()) {
        delete Children.back();
    }
    RootOf(*this).Internals().ControlGone(*this);
    if (Parent() != nullptr) {
        auto& order = Parent()->TabList;
        order.erase(std::remove(order.begin(), order.end(), this), order.end());
    }
}

int TWinControl::TabOrder() const {
    if (Parent() == nullptr) {
        return -1;
    }
    const auto& order = Parent()->TabList;
    return static_cast<int>(std::find(order.begin(), order.end(), this) - order.begin());
}

// As in the old framework, TabOrder is a position among the siblings: setting it moves this
// control there and shifts the others; a position out of range puts it last.
void TWinControl::SetTabOrder(int order) {
    if (Parent() == nullptr) {
        return;
    }
    auto& list = Parent()->TabList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    const auto position = order < 0 || static_cast<std::size_t>(order) > list.size()
                              ? list.size()
                              : static_cast<std::size_t>(order);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), this);
    ReapplyTabOrder(this);
}

bool TWinControl::TabStop() const {
    return (WidgetIn<QWidget>(*this)->focusPolicy() & Qt::TabFocus) != 0;
}

void TWinControl::SetTabStop(bool stop) {
    SetTabStopPolicy(Internals().Widget, stop);
    ReapplyTabOrder(this);
}

void TWinControl::SetFocus() {
    QWidget* widget = Internals().Widget;
    if (widget->isWindow()) {
        widget->activateWindow();
    }
    widget->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
    return WidgetIn<QWidget>(*this)->hasFocus();
}

void TControl::SetAccessibleName(const TText& name) {
    Internals().Name = name;
    Internals().Widget->setAccessibleName(ToQString(name.Resolved()));
}

// Qt keeps a widget's own state apart from its parents': WA_ForceDisabled is what setEnabled set
// on this widget, where isEnabled() also says whether a parent is disabled.
bool TControl::Enabled() const {
    return !Self->Widget->testAttribute(Qt::WA_ForceDisabled);
}

void TControl::SetEnabled(bool enabled) {
    Self->Widget->setEnabled(enabled);
}

void TControl::Retranslate() {
    if (Internals().Name) {
        Internals().Widget->setAccessibleName(ToQString(Internals().Name->Resolved()));
    }
}

void TWinControl::Retranslate() {
    TControl::Retranslate();
    for (TControl* child : Children) {
        child->Retranslate();
    }
}

TPanel::TPanel(TWinControl* parent) : TWinControl(parent, std::make_unique<Impl>(new PanelWidget)) {
    Internals().Widget->setFocusPolicy(Qt::NoFocus);
}

std::string TPanel::Caption() const {
    return FromQString(WidgetIn<PanelWidget>(*this)->Caption);
}

void TPanel::SetCaption(const std::string& caption) {
    auto* panel = WidgetIn<PanelWidget>(*this);
    panel->Caption = ToQString(caption);
    panel->update();
}

TLabel::TLabel(TWinControl* parent) : TControl(parent, std::make_unique<LabelImpl>()) {}

std::string TLabel::Caption() const {
    return FromQString(WidgetIn<QLabel>(*this)->text());
}

void TLabel::Retranslate() {
    if (Internals().Caption) {
        SetCaption(TText(*Internals().Caption));
    }
    TControl::Retranslate();
}

void TLabel::SetCaption(const TText& caption) {
    Internals().Caption = caption;
    auto* label = WidgetIn<QLabel>(*this);
    const QString old = label->text();
    const QString text = ToQString(caption.Resolved());
    label->setText(text);
    Internals().ApplyBounds();
    // A reader that watches the label hears of its new text. Orca presents neither event for a
    // label; a window that wants a change heard wherever the focus is announces it itself, in
    // words a voice can say (TForm::Announce).
    if (text != old && AccessibleEventsWanted()) {
        QAccessibleEvent named(label, QAccessible::NameChanged);
        SendAccessibleEvent(named);
        QAccessibleTextUpdateEvent updated(label, 0, old, text);
        SendAccessibleEvent(updated);
    }
}

void TLabel::SetFocusControl(TWinControl* control) {
    WidgetIn<QLabel>(*this)->setBuddy(control != nullptr ? control->Internals().Widget : nullptr);
}

namespace {

// An edit box whose text is selected whenever the focus comes to it but by the mouse, so that what
// is typed replaces it, as on every desktop: Qt selects it on Tab alone, not when the window gives
// the box the focus at its start or as a box closes. A reader hears its name, then its whole text.
class EditWidget final : public QLineEdit, public OwnAccessible {
    Q_OBJECT

public:
    QAccessibleInterface* MakeAccessible() override { return MakeEditAccessible(this); }

protected:
    // The text is selected before a reader hears of the focus, which Qt tells it once this has
    // run: the reader then says the name, the whole text and that it is selected, in one line. Qt
    // would tell it of the selection first as well, and the text would be heard twice, the first
    // time before the box's name; so its news of the selection made here is not sent.
    void focusInEvent(QFocusEvent* event) override {
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(DropUpdate);
        QLineEdit::focusInEvent(event);
        if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason) {
            selectAll();
        }
        QAccessible::installUpdateHandler(previous);
    }
    // Leaving the box drops its selection, which is no news for a reader already on its way.
    void focusOutEvent(QFocusEvent* event) override {
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(DropUpdate);
        QLineEdit::focusOutEvent(event);
        QAccessible::installUpdateHandler(previous);
    }

private:
    static void DropUpdate(QAccessibleEvent*) {}
};

} // namespace

TEdit::TEdit(TWinControl* parent) : TWinControl(parent, std::make_unique<Impl>(new EditWidget)) {
    // Qt cuts a text at 32,767 characters without a word, and a cut count reads as another
    // number; the box holds whatever is typed or pasted.
    WidgetIn<QLineEdit>(*this)->setMaxLength(std::numeric_limits<int>::max());
    SetTabStopPolicy(Internals().Widget, true);
}

std::string TEdit::Text() const {
    return FromQString(WidgetIn<QLineEdit>(*this)->text());
}

void TEdit::SetText(const std::string& text) {
    WidgetIn<QLineEdit>(*this)->setText(ToQString(text));
}

namespace {

// Space presses a focused button, as in Qt; Return and Enter press it as well, as they did on the
// old framework, where every focused button took them.
class ButtonWidget final : public QPushButton {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!event->isAutoRepeat()) {
                click();
            }
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

TButton::TButton(TWinControl* parent)
    : TWinControl(parent, std::make_unique<Impl>(new ButtonWidget)) {
    auto* button = WidgetIn<QPushButton>(*this);
    button->setAutoDefault(false);
    SetTabStopPolicy(button, true);
    QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
}

std::string TButton::Caption() const {
    return FromQString(WidgetIn<QPushButton>(*this)->text());
}

void TButton::Retranslate() {
    if (Internals().Caption) {
        SetCaption(TText(*Internals().Caption));
    }
    TWinControl::Retranslate();
}

void TButton::SetCaption(const TText& caption) {
    Internals().Caption = caption;
    WidgetIn<QPushButton>(*this)->setText(ToQString(caption.Resolved()));
}

void TButton::Click() {
    if (!Internals().Widget->isEnabled()) {
        return;
    }
    Application->Dispatch([this] {
        if (OnClick) {
            OnClick(this);
        }
    });
}

namespace {

// Qt's auto-exclusive radio buttons already uncheck the others with the same parent widget; what
// is left to do is the keys. As on the old framework, the arrow keys move the check and the focus
// with it through the group in its tab order, Down and Right to the next button, Up and Left to the
// one before, wrapping round; Qt's own arrows go by the buttons' places on screen, so Right finds
// nothing below.
class RadioWidget final : public QRadioButton {
public:
    TRadioButton* Owner = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
        const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
        if ((!forward && !back) || Owner == nullptr || Owner->Parent() == nullptr) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        std::vector<QRadioButton*> group;
        for (TWinControl* sibling : WinControlAccess::TabList(*Owner->Parent())) {
            auto* radio = dynamic_cast<QRadioButton*>(sibling->Internals().Widget);
            if (radio != nullptr && (radio == this || (radio->isEnabled() && radio->isVisible()))) {
                group.push_back(radio);
            }
        }
        const auto self = std::find(group.begin(), group.end(), this) - group.begin();
        const auto size = static_cast<std::ptrdiff_t>(group.size());
        QRadioButton* next =
            group[static_cast<std::size_t>((self + (forward ? 1 : size - 1)) % size)];
        if (next != this) {
            next->setChecked(true);
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
    }
};

} // namespace

// The checked button of a group is its tab stop, so Tab enters the group at the check.
TRadioButton::TRadioButton(TWinControl* parent)
    : TWinControl(parent, std::make_unique<Impl>(new RadioWidget)) {
    auto* button = static_cast<RadioWidget*>(Internals().Widget);
    button->Owner = this;
    SetTabStopPolicy(button, false);
    QObject::connect(button, &QRadioButton::toggled,
                     [button](bool checked) { SetTabStopPolicy(button, checked); });
}

std::string TRadioButton::Caption() const {
    return FromQString(WidgetIn<QRadioButton>(*this)->text());
}

void TRadioButton::Retranslate() {
    if (Internals().Caption) {
        SetCaption(TText(*Internals().Caption));
    }
    TWinControl::Retranslate();
}

void TRadioButton::SetCaption(const TText& caption) {
    Internals().Caption = caption;
    WidgetIn<QRadioButton>(*this)->setText(ToQString(caption.Resolved()));
}

bool TRadioButton::Checked() const {
    return WidgetIn<QRadioButton>(*this)->isChecked();
}

void TRadioButton::SetChecked(bool checked) {
    auto* button = WidgetIn<QRadioButton>(*this);
    // Qt refuses to uncheck the checked button of an exclusive group; the old framework allowed
    // it and left the group with none checked.
    if (!checked && button->isChecked()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        return;
    }
    button->setChecked(checked);
}

} // namespace platform

#include "controls.moc"
