# The menu bar, used with the mouse: its menus opened and their items clicked where a screen
# reader is told they show, and the buttons of a box clicked the same way.
# shellcheck shell=bash disable=SC2034  # the scenarios read the globals set here
# Sourced by lib.sh, with the helpers of the other files there. Needs the accessibility bus
# (start_a11y) and a game started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1: the places come from
# the game's own accessibility tree, so that no scenario hard-codes where a title or an item is,
# which the style, the fonts and the language decide. A menu, a title or an item is named as a
# reader hears it, in kana, with its key after a "、".

# place_of NAME: sets PLACE_X PLACE_Y PLACE_W PLACE_H to the screen rectangle where the object of
# that name shows. atspi.py waits for it to show, up to its own bound.
place_of() {
    local place
    place=$(atspi extents "$1" 2>&1) || fail "'$1' does not show: $place"
    read -r PLACE_X PLACE_Y PLACE_W PLACE_H <<<"$place"
}

# click_at NAME: a press and release at the centre of what shows under that name; click_here, at
# the centre of what place_of found last.
click_at() {
    place_of "$1"
    click_here
}
click_here() {
    xdotool mousemove --sync $((PLACE_X + PLACE_W / 2)) $((PLACE_Y + PLACE_H / 2)) click 1
}

# point_at NAME: the pointer moved onto it, with no click, as a person's hand goes over a menu.
point_at() {
    place_of "$1"
    xdotool mousemove --sync $((PLACE_X + PLACE_W / 2)) $((PLACE_Y + PLACE_H / 2))
}

# item_shade LOW HIGH: once the menu is drawn (its white ground fills most of the item), is the
# darkest pixel of the item place_of found last, its frame left out, between LOW and HIGH (0
# black, 255 white)? Sets ITEM_DARKEST. An item's text is black where it can act, and grey
# where it cannot.
item_shade() {
    local crop=$((PLACE_W - 6))x$((PLACE_H - 6))+$((PLACE_X + 3))+$((PLACE_Y + 3)) ground
    shot
    ground=$(convert "$SHOT" -crop "$crop" +repage -depth 8 -format %c histogram:info:- | sort -rn |
        sed -nE '1s/.*#([0-9A-Fa-f]{6}).*/\1/p')
    ITEM_DARKEST=$(convert "$SHOT" -crop "$crop" +repage -colorspace gray -format '%[fx:round(minima*255)]' info:)
    [ "$ground" = FFFFFF ] && ((ITEM_DARKEST >= $1 && ITEM_DARKEST <= $2))
}

# expect_greyed NAME, expect_ink NAME: the item, in its open menu, shows grey text, lighter than
# the middle of the scale and yet not blank; or black text, as it does where the item can act.
expect_greyed() {
    place_of "$1"
    retry "$E2E_TIMEOUT" item_shade 0x80 0xEF || fail "'$1' is not greyed: its darkest pixel is ${ITEM_DARKEST:-unknown}"
}
expect_ink() {
    place_of "$1"
    retry "$E2E_TIMEOUT" item_shade 0 0x3F || fail "'$1' does not show black text: its darkest pixel is ${ITEM_DARKEST:-unknown}"
}

# The game's open menus: its windows on the screen that no window manager may frame, which a
# menu's popup is and nothing else of the game's is.
list_popups() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$id"
    done
}
menu_open() { [ -n "$(list_popups)" ]; }
menu_closed() { ! menu_open; }

# open_menu TITLE: a click on the menu's title in the bar, and a wait until its popup is on the
# screen, which it must be before a click can land on one of its items.
open_menu() {
    click_at "$1"
    retry "$E2E_TIMEOUT" menu_open || fail "the menu '$1' did not open on a click on its title"
}

# choose TITLE ITEM: the item clicked in its menu, which then closes before the item acts.
choose() {
    open_menu "$1"
    click_at "$2"
    retry "$E2E_TIMEOUT" menu_closed || fail "the menu '$1' stayed open after a click on '$2'"
    log "chose $1 > $2"
}

# close_menu: Esc, as a person closes a menu without choosing; the popup has the keyboard.
close_menu() {
    keys Escape
    retry "$E2E_TIMEOUT" menu_closed || fail "the open menu did not close on Esc"
}

# press_button NAME: a click on the box's button of that name, which must lie inside the box (see
# await_box), and a wait until the box has gone.
press_button() {
    place_of "$1"
    ((PLACE_X >= BX && PLACE_Y >= BY && PLACE_X + PLACE_W <= BX + BW && PLACE_Y + PLACE_H <= BY + BH)) ||
        fail "the button '$1' at $PLACE_X,$PLACE_Y (${PLACE_W}x$PLACE_H) is outside the box at $BX,$BY (${BW}x$BH)"
    click_here
    retry "$E2E_TIMEOUT" no_box || fail "the box did not close on a click on '$1'"
}

# quit_by_menu: ゲーム > 終了, and a wait for the program to end; sets GAME_STATUS.
quit_by_menu() {
    choose ゲーム 'しゅうりょう、コントロール キュー'
    retry "$E2E_TIMEOUT" game_ended || fail "the program did not end on 終了"
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
    [ "$GAME_STATUS" -eq 0 ] || fail "終了 ended the program with status $GAME_STATUS; its log: $(cat "$WORK/game.log")"
}
