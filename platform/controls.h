// The controls of a form: panels, labels, edit boxes, buttons and radio buttons.
#pragma once

#include "platform/graphics.h"
#include "platform/texts.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class TObject {
public:
    virtual ~TObject() = default;
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// A set of ss* flags.
using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 1u << 0;
inline constexpr TShiftState ssAlt = 1u << 1;
inline constexpr TShiftState ssCtrl = 1u << 2;
inline constexpr TShiftState ssLeft = 1u << 3;
inline constexpr TShiftState ssRight = 1u << 4;
inline constexpr TShiftState ssMiddle = 1u << 5;
inline constexpr TShiftState ssDouble = 1u << 6;

// A key, numbered as the old framework's virtual key codes. A letter or a digit key is its
// character, the letter in upper case whatever the shift state: 'H', 'Z', '0'.
using TKey = unsigned short;
inline constexpr TKey vkBack = 0x08;
inline constexpr TKey vkTab = 0x09;
inline constexpr TKey vkReturn = 0x0D;
inline constexpr TKey vkEscape = 0x1B;
inline constexpr TKey vkSpace = 0x20;
inline constexpr TKey vkEnd = 0x23;
inline constexpr TKey vkHome = 0x24;
inline constexpr TKey vkLeft = 0x25;
inline constexpr TKey vkUp = 0x26;
inline constexpr TKey vkRight = 0x27;
inline constexpr TKey vkDown = 0x28;
inline constexpr TKey vkInsert = 0x2D;
inline constexpr TKey vkDelete = 0x2E;
inline constexpr TKey vkPrior = 0x21;
inline constexpr TKey vkNext = 0x22;
// F1 to F12 are vkF1 + 0 to vkF1 + 11.
inline constexpr TKey vkF1 = 0x70;

using TNotifyEvent = std::function<void(TObject* sender)>;
// A handler that takes the key sets it to 0; any other key goes on as if it had not been seen.
using TKeyEvent = std::function<void(TObject* sender, TKey& key, TShiftState shift)>;
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;

class TWinControl;
struct WinControlAccess;

// Every control is made with `new TXxx(parent)` and is owned and deleted by its parent.
class TControl : public TObject {
public:
    class Impl;
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);

    const TFont& Font() const;
    void SetFont(const TFont& font);

    // The name a screen reader says for the control, in place of its caption or its text (a
    // label's name is what readers say for the control it labels), shown to readers in the chosen
    // language's form. The screen shows what it did.
    void SetAccessibleName(const TText& name);

    // Shows every text this control was given, and those of the controls on it, in the language
    // chosen now: the texts are kept as given, and translated again.
    virtual void Retranslate();

    // A disabled control takes no input, from the mouse or the keyboard, and never the focus; it
    // shows greyed. Enabled is the control's own state, as SetEnabled last set it: a control on a
    // disabled parent takes no input either, whatever it says.
    bool Enabled() const;
    void SetEnabled(bool enabled);

    TWinControl* Parent() const { return ParentControl; }
    Impl& Internals() { return *Self; }

protected:
    TControl(TWinControl* parent, std::unique_ptr<Impl> impl);

private:
    TWinControl* ParentControl;
    std::unique_ptr<Impl> Self;
};

// A control that can hold others and take the keyboard focus.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const;
    void SetTabStop(bool stop);

    void SetFocus();
    bool Focused() const;

    void Retranslate() override;

protected:
    TWinControl(TWinControl* parent, std::unique_ptr<Impl> impl);

private:
    friend class TControl;
    friend struct WinControlAccess;
    // Owned: deleted with this control. A child removes itself from both lists when it goes.
    std::vector<TControl*> Children;
    // The controls that take the keyboard focus, in tab order.
    std::vector<TWinControl*> TabList;
};

class TPanel : public TWinControl {
public:
    explicit TPanel(TWinControl* parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

// A label, a button and a radio button show the chosen language's form of the caption they are
// given (platform/texts.h), and Caption is the text shown. A panel's caption is shown as given.

// A label always sizes itself to its text, so that no glyph is ever clipped.
class TLabel : public TControl {
public:
    explicit TLabel(TWinControl* parent);
    std::string Caption() const;
    void SetCaption(const TText& caption);
    void Retranslate() override;
    // The control this label names, for screen readers as for people.
    void SetFocusControl(TWinControl* control);
};

class TEdit : public TWinControl {
public:
    explicit TEdit(TWinControl* parent);
    std::string Text() const;
    void SetText(const std::string& text);
};

class TButton : public TWinControl {
public:
    explicit TButton(TWinControl* parent);
    std::string Caption() const;
    void SetCaption(const TText& caption);
    void Retranslate() override;
    // Runs OnClick as a press of the button would, through the framework's event dispatcher; on
    // a button that takes no input (disabled, or on a disabled parent) it does nothing, as a press
    // could not reach it.
    void Click();
    TNotifyEvent OnClick;
};

// Radio buttons with the same parent exclude each other.
class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TWinControl* parent);
    std::string Caption() const;
    void SetCaption(const TText& caption);
    void Retranslate() override;
    bool Checked() const;
    void SetChecked(bool checked);
};

} // namespace platform
