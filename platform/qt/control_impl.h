// The Qt side of a control: the widget it owns, and the tab-order bookkeeping over its children.
#pragma once

#include "platform/controls.h"
#include "platform/graphics.h"

#include <QRect>
#include <QWidget>

#include <optional>
#include <vector>

namespace platform {

// Each control owns its widget; the widget's Qt parent is the parent control's widget, and the
// framework deletes children before their parent, so Qt never deletes one of ours itself.
class TControl::Impl {
public:
    explicit Impl(QWidget* widget) : Widget(widget) {}
    virtual ~Impl() { delete Widget; }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Places the widget at the requested bounds, below its parent's menu bar if it has one; a
    // label grows them to fit its text.
    virtual void ApplyBounds() { Widget->setGeometry(Bounds.translated(0, ParentClientTop)); }
    // Where this control's client area starts in its widget: below the menu bar of a form that
    // has one, and at the top otherwise.
    virtual int ClientTop() const { return 0; }
    // Keeps the widget where its bounds put it when its parent's client area starts at `top`
    // from now on. Only the widget moves: a control that was never given bounds keeps the size
    // Qt gave it.
    void FollowParentClientTop(int top) {
        Widget->move(Widget->x(), Widget->y() + top - ParentClientTop);
        ParentClientTop = top;
    }
    // What a form's side (FormImpl) answers, so that a control reaches the form it is on
    // without knowing forms: whether this is a form, not being destroyed, that is shown; and that
    // a control on it is going, so that the form no longer gives that control the focus.
    virtual bool IsShownForm() const { return false; }
    virtual void ControlGone(const TWinControl&) {}

    QWidget* Widget;
    QRect Bounds;
    // The parent's ClientTop as this control's widget was last placed: the widget sits that far
    // below the place its bounds give in the parent's client coordinates.
    int ParentClientTop = 0;
    TFont Font;
    // Until SetFont is called a control shows its parent's font, as Qt propagates it.
    bool ParentFont = true;
    // The texts as given, which a change of language translates again.
    std::optional<TText> Caption;
    std::optional<TText> Name;
};

// Reaches the private lists of a TWinControl for the framework's own bookkeeping.
struct WinControlAccess {
    static const std::vector<TControl*>& Children(const TWinControl& control) {
        return control.Children;
    }
    static std::vector<TWinControl*>& TabList(TWinControl& control) { return control.TabList; }
};

// Chains the keyboard focus of every control under root in the order of their TabOrder,
// depth first, so that Tab walks the controls as the form lists them.
void ApplyTabOrder(TWinControl& root);

} // namespace platform
