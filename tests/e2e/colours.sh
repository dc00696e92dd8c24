#!/usr/bin/env bash
# The game under a desktop's colour scheme, as a person sees it: the form and panel take the
# scheme's window colour, every text on them stays readable, and the board keeps its own colours.
# Usage: colours.sh [SCHEME-FILE]   (default: qt6ct's dark "darker" scheme)
# KELVARO names the program, CLOSE_WINDOW the helper that asks a window to close. The scheme is
# given as a themed desktop gives it, through qt6ct (Debian's qt6ct) with a configuration of the
# scenario's own.
set -euo pipefail
: "${KELVARO:?set KELVARO to the game program}"
: "${CLOSE_WINDOW:?set CLOSE_WINDOW to the close helper}"
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

scheme_file=${1:-/usr/share/qt6ct/colors/darker.conf}
[ -r "$scheme_file" ] || fail "no colour scheme $scheme_file (is qt6ct installed?)"
[ -n "$(find /usr/lib -path '*/qt6/plugins/platformthemes/libqt6ct.so' -print -quit 2>/dev/null)" ] ||
    fail "qt6ct's platform theme is not installed"

# scheme_colour ROLE: the scheme's active colour of a palette role (Qt's role numbers), RRGGBB.
scheme_colour() {
    sed -n 's/^active_colors=//p' "$scheme_file" | tr -d ' ' | cut -d, -f$(($1 + 1)) |
        sed -E 's/^#(..)?(......)$/\2/' | tr a-f A-F
}
WINDOW_TEXT=$(scheme_colour 0)
BASE=$(scheme_colour 9)
WINDOW=$(scheme_colour 10)
readonly WINDOW_TEXT BASE WINDOW
log "scheme $scheme_file: window $WINDOW, window text $WINDOW_TEXT, base $BASE"

# The window is painted once the panel shows the scheme's window colour.
panel_painted() {
    shot
    [ "$(client_pixel 604 300)" = "$WINDOW" ]
}

# text_contrast WHAT X Y W H [BACKGROUND]: in that client rectangle, the commonest colour is the
# background (which must be BACKGROUND when given) and the colour that stands out from it most is
# the text; fails unless the two contrast by at least 4.5, WCAG's bar for ordinary text.
text_contrast() {
    local what=$1 found background best
    found=$(client_colours "$2" "$3" "$4" "$5" | sort -rn)
    background=$(head -n 1 <<<"$found" | awk '{print $2}')
    if [ -n "${6:-}" ] && [ "$background" != "$6" ]; then
        fail "$what: the background is $background, not $6"
    fi
    # WCAG's relative luminance of each colour, and the one farthest from the background's.
    best=$(awk -v background="$background" '
        function channel(hex,   c) {
            c = 16 * index("0123456789ABCDEF", substr(hex, 1, 1)) + index("0123456789ABCDEF", substr(hex, 2, 1)) - 17
            c /= 255
            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4
        }
        function lum(rgb) {
            rgb = toupper(rgb)
            return 0.2126 * channel(substr(rgb, 1, 2)) + 0.7152 * channel(substr(rgb, 3, 2)) + 0.0722 * channel(substr(rgb, 5, 2)) + 0.05
        }
        BEGIN { b = lum(background); best = 1; text = background }
        { l = lum($2); r = l > b ? l / b : b / l; if (r > best) { best = r; text = $2 } }
        END { printf "%d %s\n", 100 * best, text }' <<<"$found")
    local ratio=${best% *} text=${best#* }
    log "$what: text $text on $background, contrast $((ratio / 100)).$((ratio % 100))"
    ((ratio >= 450)) || fail "$what: text $text on $background contrasts by only $((ratio / 100)).$((ratio % 100))"
}

# qt6ct reads it from the game's own XDG_CONFIG_HOME, which start_game gives every program.
mkdir -p "$WORK/config/qt6ct"
printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\n' "$scheme_file" \
    >"$WORK/config/qt6ct/qt6ct.conf"

start_x
start_game QT_QPA_PLATFORMTHEME=qt6ct
shot scheme_start
client_only "$WINDOW" 0 0 600 600 || fail "the blank board square is not the scheme's window colour: $(client_colours 0 0 600 600)"
[ "$(client_pixel 700 590)" = "$WINDOW" ] || fail "the panel is $(client_pixel 700 590), not $WINDOW"

# The window as a person sees it once it is activated (here as a window manager would do it,
# since there is none): a scheme may draw an inactive window's boxes in other colours.
commonest() { client_colours "$@" | sort -rn | head -n 1 | awk '{print $2}'; }
box_active() {
    shot
    [ "$(commonest $((PANEL_X + EDIT2_X + 3)) $((PANEL_Y + EDIT2_Y + 3)) $((EDIT2_W - 6)) $((EDIT2_H - 6)))" = "$BASE" ]
}
xdotool windowfocus --sync "$MAIN"
retry "$E2E_TIMEOUT" box_active || fail "the count boxes never showed the scheme's base colour $BASE"

# Every text of the panel: the instructions, the two count labels, the two counts in their boxes,
# SET, both radio buttons and PLAY.
# The labels' places: the instructions' thirteen lines as one area, and the two count labels.
mapfile -t labels < <(label_places)
((${#labels[@]} == 15)) || fail "the layout names ${#labels[@]} labels, not 15"
read -r ix iy iw ih < <(printf '%s\n' "${labels[@]:0:13}" |
    awk 'NR == 1 || $1 < l { l = $1 } NR == 1 || $2 < t { t = $2 }
         $1 + $3 > r { r = $1 + $3 } $2 + $4 > b { b = $2 + $4 }
         END { print l, t, r - l, b - t }')
text_contrast "instructions" $((PANEL_X + ix)) $((PANEL_Y + iy)) "$iw" "$ih" "$WINDOW"
for entry in "rows label:${labels[13]}" "columns label:${labels[14]}"; do
    read -r lx ly lw lh <<<"${entry#*:}"
    text_contrast "${entry%%:*}" $((PANEL_X + lx)) $((PANEL_Y + ly)) "$lw" "$lh" "$WINDOW"
done
# inside NAME X Y W H [BACKGROUND]: the text within a control's 3-pixel frame.
inside() { text_contrast "$1" $((PANEL_X + $2 + 3)) $((PANEL_Y + $3 + 3)) $(($4 - 6)) $(($5 - 6)) "${6:-}"; }
inside "rows box" "$EDIT1_X" "$EDIT1_Y" "$EDIT1_W" "$EDIT1_H" "$BASE"
inside "columns box" "$EDIT2_X" "$EDIT2_Y" "$EDIT2_W" "$EDIT2_H" "$BASE"
inside "SET" "$SET_X" "$SET_Y" "$SET_W" "$SET_H"
text_contrast "first move" $((PANEL_X + BLACK_X + RADIO_TEXT)) $((PANEL_Y + BLACK_Y)) $((BLACK_W - RADIO_TEXT)) "$BLACK_H" "$WINDOW"
text_contrast "second move" $((PANEL_X + WHITE_X + RADIO_TEXT)) $((PANEL_Y + WHITE_Y)) $((WHITE_W - RADIO_TEXT)) "$WHITE_H" "$WINDOW"
inside "PLAY" "$PLAY_X" "$PLAY_Y" "$PLAY_W" "$PLAY_H"

# cursor_shown ROW COL: the keyboard cursor's blue frame shows in the cell's top-left corner.
cursor_shown() {
    shot
    [ "$(client_pixel $((GRID_LEFT + $2 * CELL + 1)) $((GRID_TOP + $1 * CELL + 1)))" = "$CURSOR" ]
}

# The board keeps its red, black and white beside the scheme's form colour, and the keyboard
# cursor's blue frame shows on a piece and on an empty cell.
set_counts 3 5
board_layout 3 5
place B...W ..... ....B
shot scheme_board
[ "$(client_pixels 0 0 1 1 "$(cell_x 1)" "$(cell_y 1)" 601 300)" = \
    "$BLACK $RED $RED $WINDOW" ] ||
    fail "the square's outline, its inside, an empty cell and the form beside the square read" \
        "$(client_pixels 0 0 1 1 "$(cell_x 1)" "$(cell_y 1)" 601 300)"
# Tab from the column count walks SET, the checked radio button and PLAY to the board.
type_into 2 5
keys Tab Tab Tab Tab
retry "$E2E_TIMEOUT" cursor_shown 0 0 || fail "the keyboard cursor does not show on the black piece at 0, 0"
keys Right
retry "$E2E_TIMEOUT" cursor_shown 0 1 || fail "the keyboard cursor does not show on the empty cell 0, 1"
shot scheme_cursor
finish_game
log "PASS: colours under $scheme_file"
