// How the menu bar, its menus and their items read to assistive technology.
#pragma once

#include "platform/qt/accessible.h"

#include <QAccessibleInterface>
#include <QAction>
#include <QString>
#include <QWidget>

class QMenu;
class QMenuBar;

namespace platform {

// An action of a form's menu bar: a menu's title in the bar, an item of a menu, or a separator.
// Its text is what the screen shows, the caption with its '&' and, after a tab, the key's Latin
// name, which a Japanese voice spells out letter by letter; a reader hears SpokenName instead.
// Its Qt parent is the bar or the menu that shows it.
class SpokenAction final : public QAction, public OwnAccessible {
    Q_OBJECT

public:
    explicit SpokenAction(QWidget* owner) : QAction(owner) {}

    // The bar or the menu the action is shown in; none while that is being destroyed.
    QWidget* Owner() const;
    // The item's spoken name with its key's spoken form ("てを もどす、コントロール ゼット"),
    // or a menu's spoken name.
    QString SpokenName;

    // A menu item, with its menu as its one child when it is a menu's title in the bar.
    QAccessibleInterface* MakeAccessible() override;
};

// The bar reads as a menu bar whose children are its menus' titles, and a menu as a popup menu
// named by its title's spoken name, whose children are its items and separators, in the order
// and at the indexes of the widget's actions, as Qt's own focus events count them.
QAccessibleInterface* MakeMenuBarAccessible(QMenuBar* bar);
QAccessibleInterface* MakeMenuAccessible(QMenu* menu);

} // namespace platform
