// How the menu bar, its menus and their items read to assistive technology: each item by its
// spoken name and its key's spoken form, never by the caption and the key's Latin letters.
#include "platform/qt/menu_accessible.h"

#include <QAccessibleWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace platform {

QWidget* SpokenAction::Owner() const {
    // A widget being destroyed deletes its actions only once it is no longer a widget, and then
    // no longer casts to one.
    return qobject_cast<QWidget*>(parent());
}

namespace {

// The interface of one of the widget's actions, by its index among them; Qt counts them so in the
// focus events it sends for the bar and the menus.
QAccessibleInterface* ChildOf(const QWidget* widget, int index) {
    const QList<QAction*> actions = widget->actions();
    if (index < 0 || index >= actions.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(actions.at(index));
}

int IndexOf(const QWidget* widget, const QAccessibleInterface* child) {
    if (child == nullptr) {
        return -1;
    }
    return static_cast<int>(widget->actions().indexOf(qobject_cast<QAction*>(child->object())));
}

QAction* ActiveActionOf(const QWidget* owner) {
    if (const auto* bar = qobject_cast<const QMenuBar*>(owner)) {
        return bar->activeAction();
    }
    if (const auto* menu = qobject_cast<const QMenu*>(owner)) {
        return menu->activeAction();
    }
    return nullptr;
}

QRect ActionGeometry(const QWidget* owner, QAction* action) {
    if (const auto* bar = qobject_cast<const QMenuBar*>(owner)) {
        return bar->actionGeometry(action);
    }
    if (const auto* menu = qobject_cast<const QMenu*>(owner)) {
        return menu->actionGeometry(action);
    }
    return {};
}

class MenuItemInterface final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemInterface(SpokenAction* action) : Action(action) {}

    bool isValid() const override { return Action != nullptr && Action->Owner() != nullptr; }
    QObject* object() const override { return Action; }
    QWindow* window() const override {
        return isValid() ? Action->Owner()->window()->windowHandle() : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return isValid() ? QAccessible::queryAccessibleInterface(Action->Owner()) : nullptr;
    }
    int childCount() const override { return Opens() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        QMenu* menu = Opens();
        return index == 0 && menu != nullptr ? QAccessible::queryAccessibleInterface(menu)
                                             : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && Opens() != nullptr && child->object() == Opens() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
    }

    // The name alone: Qt would add the mnemonic and the key as the accelerator, in Latin letters,
    // and a reader would say them after the spoken key.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && Action != nullptr ? Action->SpokenName : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        QWidget* owner = Action->Owner();
        const QRect box = ActionGeometry(owner, Action);
        return box.isEmpty() ? QRect() : box.translated(owner->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return Action != nullptr && Action->isSeparator() ? QAccessible::Separator
                                                          : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        QWidget* owner = Action->Owner();
        state.invisible = !owner->isVisible() || !Action->isVisible();
        state.focused = ActiveActionOf(owner) == Action;
        state.disabled = Action->isSeparator() || !Action->isEnabled();
        state.checkable = Action->isCheckable();
        state.checked = Action->isChecked();
        return state;
    }

    // QAccessibleActionInterface: an item is pressed, a title shows its menu or hides it again.
    QStringList actionNames() const override {
        if (!isValid() || Action->isSeparator()) {
            return {};
        }
        return {Opens() != nullptr ? showMenuAction() : pressAction()};
    }
    // A press closes the open menu first, as a click on the item does, so that what the item
    // does (a box, say) does not open under it.
    void doAction(const QString& name) override {
        if (!isValid() || !Action->isEnabled()) {
            return;
        }
        QWidget* owner = Action->Owner();
        if (name == pressAction() && Opens() == nullptr) {
            if (auto* menu = qobject_cast<QMenu*>(owner); menu != nullptr && menu->isVisible()) {
                menu->hide();
            }
            Action->trigger();
        } else if (name == showMenuAction() && Opens() != nullptr) {
            if (Opens()->isVisible()) {
                Opens()->hide();
            } else if (auto* bar = qobject_cast<QMenuBar*>(owner)) {
                bar->setActiveAction(Action);
            }
        }
    }
    // The key is in the name, in words; its Latin name would only be spelled out after it.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* Opens() const { return Action != nullptr ? Action->menu<QMenu*>() : nullptr; }

    QPointer<SpokenAction> Action;
};

class MenuBarInterface final : public QAccessibleWidget {
public:
    explicit MenuBarInterface(QMenuBar* bar) : QAccessibleWidget(bar, QAccessible::MenuBar) {}

    int childCount() const override { return static_cast<int>(widget()->actions().size()); }
    QAccessibleInterface* child(int index) const override { return ChildOf(widget(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IndexOf(widget(), child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        auto* bar = static_cast<QMenuBar*>(widget());
        QAction* action = bar->actionAt(bar->mapFromGlobal(QPoint(x, y)));
        return action != nullptr ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
};

class MenuInterface final : public QAccessibleWidget {
public:
    explicit MenuInterface(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    QMenu* Menu() const { return static_cast<QMenu*>(widget()); }
    // The title the menu opens from, in the bar.
    SpokenAction* Title() const { return qobject_cast<SpokenAction*>(Menu()->menuAction()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && Title() != nullptr) {
            return Title()->SpokenName;
        }
        return QAccessibleWidget::text(t);
    }
    // The menu is a window of its own; a reader finds the form's window through its title.
    QAccessibleInterface* parent() const override {
        if (SpokenAction* title = Title(); title != nullptr && title->Owner() != nullptr) {
            return QAccessible::queryAccessibleInterface(title);
        }
        return QAccessibleWidget::parent();
    }
    int childCount() const override { return static_cast<int>(Menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override { return ChildOf(Menu(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IndexOf(Menu(), child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAction* action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
        return action != nullptr && !action->isSeparator()
                   ? QAccessible::queryAccessibleInterface(action)
                   : nullptr;
    }
};

} // namespace

QAccessibleInterface* SpokenAction::MakeAccessible() {
    return new MenuItemInterface(this);
}

QAccessibleInterface* MakeMenuBarAccessible(QMenuBar* bar) {
    return new MenuBarInterface(bar);
}

QAccessibleInterface* MakeMenuAccessible(QMenu* menu) {
    return new MenuInterface(menu);
}

} // namespace platform
