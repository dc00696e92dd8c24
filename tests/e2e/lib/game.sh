# The game: started, found, run to its end and closed; and the input a person gives it.
# shellcheck shell=bash disable=SC2034  # the scenarios read the globals set here
# Sourced by lib.sh, with the helpers of the other files there. Every program started here gets
# the scenario's own XDG_CONFIG_HOME and XDG_DATA_HOME, so that none reads or writes a person's.

find_main() {
    MAIN=$(xdotool search --all --onlyvisible --pid "$GAME_PID" --name "^Kelvaro's Game" 2>/dev/null |
        head -n 1) && [ -n "$MAIN" ]
}

game_alive() { kill -0 "$GAME_PID" 2>/dev/null; }

# launch_game [NAME=VALUE...] [-- ARGUMENT...]: starts the program as a desktop session would,
# with the session's own display settings and nothing of the test's, and does not wait for it.
launch_game() {
    local -a settings=()
    while (($# > 0)) && [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    (($# > 0)) && shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u QT_SCALE_FACTOR \
        -u QT_STYLE_OVERRIDE XDG_RUNTIME_DIR="$(runtime_dir)" \
        XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" "${settings[@]}" \
        "$KELVARO" "$@" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    remember "$GAME_PID"
}

# end_game SIGNAL: sends the signal and waits for the program to end; sets GAME_STATUS.
end_game() {
    kill "-$1" "$GAME_PID"
    retry "$E2E_TIMEOUT" game_ended || fail "the program did not end after SIG$1"
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
}
game_ended() { ! game_alive; }

# start_game [NAME=VALUE...] [-- ARGUMENT...]: starts the program with these extra environment
# settings and arguments, and waits for its main window. Settings of the calling shell that would
# change the scale or the Qt platform are dropped, so every scenario sees the same screen.
start_game() {
    # The scale a scenario asks for is the screen's pixels per client pixel from the start.
    local -a settings=()
    while (($# > 0)) && [ "$1" != -- ]; do
        [[ $1 =~ ^QT_SCALE_FACTOR=([0-9]+)$ ]] && SCALE=${BASH_REMATCH[1]}
        settings+=("$1")
        shift
    done
    (($# > 0)) && shift
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
        -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI -u QT_SCALE_FACTOR_ROUNDING_POLICY \
        -u QT_STYLE_OVERRIDE -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$(runtime_dir)" \
        XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" "${settings[@]}" \
        "$KELVARO" "$@" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    remember "$GAME_PID"
    retry "$E2E_TIMEOUT" find_main || fail "no main window appeared; game log: $(cat "$WORK/game.log")"
    read_origin
    # The first paint: the panel's background is drawn once the window shows its controls.
    retry "$E2E_TIMEOUT" panel_painted || fail "the window was never painted"
}

panel_painted() {
    shot
    [ "$(client_pixel 604 300)" = "$FORM" ]
}

# The client area's position on the root window, whether a window manager framed it or not, and
# its size: OX OY WIN_W WIN_H, below the menu bar. The whole window, bar included, is WIN_X
# WIN_Y WIN_W WIN_FULL_H. The bar's height in screen pixels, MENU_H, is read as the game starts,
# where the window is the client area's size (FORM_W x FORM_H at SCALE) and the bar above it.
read_origin() {
    read -r WIN_X WIN_Y WIN_W WIN_FULL_H < <(window_box "$MAIN")
    if [ -z "${MENU_H:-}" ]; then
        MENU_H=$((WIN_FULL_H - FORM_H * SCALE))
        ((MENU_H > 0)) || fail "the window is $WIN_W x $WIN_FULL_H, no taller than its client area"
    fi
    OX=$WIN_X OY=$((WIN_Y + MENU_H)) WIN_H=$((WIN_FULL_H - MENU_H))
}

# window_box ID: the window's x and y on the root window, its width and its height, on one line.
# xwininfo gives the client's own position even in a frame, where xdotool counts the frame twice.
window_box() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print x, y, w, h}'
}

# finish_game: closes the game if a scenario left it running, and fails unless it ends with
# status 0, so that a crash or a sanitizer report at any point of a scenario fails it.
finish_game() {
    if [ -z "${GAME_STATUS:-}" ]; then
        game_alive || fail "the program ended by itself; its log: $(cat "$WORK/game.log")"
        no_box || fail "a box is still open at the end"
        close_game
    fi
    [ "$GAME_STATUS" -eq 0 ] || fail "the program ended with status $GAME_STATUS; its log: $(cat "$WORK/game.log")"
}

# Asks the window to close as a window manager would, and waits for the program to end.
# Sets GAME_STATUS to the program's exit status.
close_game() {
    "$CLOSE_WINDOW" "$MAIN" || fail "the close request could not be sent"
    retry "$E2E_TIMEOUT" game_ended || fail "the program did not end after the close request"
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
}

# --- Input --------------------------------------------------------------------------------------

# Screen position of a client point: the centre of the screen pixels that show it.
screen_x() { echo $((OX + $1 * SCALE + SCALE / 2)); }
screen_y() { echo $((OY + $1 * SCALE + SCALE / 2)); }

# click X Y [BUTTON]: a press and release at a client point, through the X test extension, as a
# real mouse would.
click() {
    xdotool mousemove --sync "$(screen_x "$1")" "$(screen_y "$2")" click "${3:-1}"
}

# The window's layout as window/panel_layout.h writes it, which the window itself reads.
LAYOUT_FILE=$E2E_DIR/../../window/panel_layout.h

# control_place NAME: a control's place, "LEFT TOP WIDTH HEIGHT", from its NAMEPlace line (the
# panel's in the client area, every other control's in the panel).
control_place() {
    local place
    place=$(sed -nE "s/^inline constexpr ControlPlace $1Place\{([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)\};.*/\1 \2 \3 \4/p" "$LAYOUT_FILE")
    [ -n "$place" ] || fail "no place for $1 in ${LAYOUT_FILE##*/}"
    echo "$place"
}

# label_places: the places of the panel's labels, "LEFT TOP WIDTH HEIGHT" a line, in the order
# of the layout's table: the thirteen lines of the instructions, then the two count labels.
label_places() {
    sed -nE 's/^ *\{([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+), KELVARO_TEXT\(.*/\1 \2 \3 \4/p' "$LAYOUT_FILE"
}

# The client area's size.
FORM_W=$(sed -nE 's/^inline constexpr int FormClientWidth = ([0-9]+);.*/\1/p' "$LAYOUT_FILE")
FORM_H=$(sed -nE 's/^inline constexpr int FormClientHeight = ([0-9]+);.*/\1/p' "$LAYOUT_FILE")
[ -n "$FORM_W" ] && [ -n "$FORM_H" ] || fail "no client size in ${LAYOUT_FILE##*/}"
readonly FORM_W FORM_H

# Controls, by their place on the panel: NAME_X NAME_Y NAME_W NAME_H for each.
read -r PANEL_X PANEL_Y _ _ <<<"$(control_place Panel1)"
read -r EDIT1_X EDIT1_Y EDIT1_W EDIT1_H <<<"$(control_place Edit1)"
read -r EDIT2_X EDIT2_Y EDIT2_W EDIT2_H <<<"$(control_place Edit2)"
read -r SET_X SET_Y SET_W SET_H <<<"$(control_place Button1)"
read -r BLACK_X BLACK_Y BLACK_W BLACK_H <<<"$(control_place RadioButton1)"
read -r WHITE_X WHITE_Y WHITE_W WHITE_H <<<"$(control_place RadioButton2)"
read -r PLAY_X PLAY_Y PLAY_W PLAY_H <<<"$(control_place Button2)"
read -r STATUS_X STATUS_Y _ STATUS_H <<<"$(control_place Label16)"
readonly PANEL_X PANEL_Y EDIT1_X EDIT1_Y EDIT1_W EDIT1_H EDIT2_X EDIT2_Y EDIT2_W EDIT2_H
readonly SET_X SET_Y SET_W SET_H BLACK_X BLACK_Y BLACK_W BLACK_H WHITE_X WHITE_Y WHITE_W WHITE_H
readonly PLAY_X PLAY_Y PLAY_W PLAY_H STATUS_X STATUS_Y STATUS_H
# A radio button's circle is at its left, its text after it.
readonly RADIO_TEXT=16

click_panel() { click $((PANEL_X + $1)) $((PANEL_Y + $2)); }
press_set() { click_panel $((SET_X + SET_W / 2)) $((SET_Y + SET_H / 2)); }
press_play() { click_panel $((PLAY_X + PLAY_W / 2)) $((PLAY_Y + PLAY_H / 2)); }
choose_black() { click_panel $((BLACK_X + RADIO_TEXT)) $((BLACK_Y + BLACK_H / 2)); }
choose_white() { click_panel $((WHITE_X + RADIO_TEXT)) $((WHITE_Y + WHITE_H / 2)); }
# click_box EDIT: a click into edit box 1 (rows) or 2 (columns), near its left end.
click_box() {
    case $1 in
    1) click_panel $((EDIT1_X + 8)) $((EDIT1_Y + EDIT1_H / 2)) ;;
    2) click_panel $((EDIT2_X + 8)) $((EDIT2_Y + EDIT2_H / 2)) ;;
    *) fail "no edit box $1" ;;
    esac
}

# type_into EDIT TEXT: replaces the text of edit box 1 (rows) or 2 (columns).
type_into() {
    # A closed box leaves the X input focus on no window at all, and with no window manager
    # nothing gives it back: hand it to the main window before typing.
    xdotool windowfocus --sync "$MAIN"
    click_box "$1"
    xdotool key --clearmodifiers ctrl+a
    if [ -n "$2" ]; then
        xdotool type --delay 20 -- "$2"
    else
        xdotool key BackSpace
    fi
}

# set_counts ROWS COLS: types both counts and presses SET.
set_counts() {
    type_into 1 "$1"
    type_into 2 "$2"
    press_set
}

# keys KEY...: real key presses (through the X test extension) to the window that has the input
# focus; xdotool's events sent to a named window are synthetic, and Qt ignores those.
keys() { xdotool key --delay 40 "$@"; }

# run_cli NAME=VALUE... -- ARGUMENT...: runs the program to its end with only these settings;
# sets CLI_STATUS, CLI_OUT and CLI_ERR.
run_cli() {
    local -a settings=()
    while [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    shift
    CLI_STATUS=0
    env -i PATH="$PATH" HOME="$WORK" XDG_RUNTIME_DIR="$(runtime_dir)" \
        XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" "${settings[@]}" \
        timeout 20 "$KELVARO" "$@" >"$WORK/cli.out" 2>"$WORK/cli.err" || CLI_STATUS=$?
    CLI_OUT=$(cat "$WORK/cli.out") CLI_ERR=$(cat "$WORK/cli.err")
}
