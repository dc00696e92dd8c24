# Screenshots and pixels: the colours the screenshots give, single pixels, rectangles and crops.
# shellcheck shell=bash disable=SC2034  # the scenarios read the globals set here
# Sourced by lib.sh, with the helpers of the other files there.

# board_colour NAME: a colour as window/BoardView.h names it (or platform/graphics.h, for the
# framework's cl... names it refers to), as RRGGBB; the source holds it as 0x00BBGGRR.
board_colour() {
    local file=$E2E_DIR/../../window/BoardView.h value
    [[ $1 == cl* ]] && file=$E2E_DIR/../../platform/graphics.h
    value=$(sed -nE "s/^inline constexpr (platform::)?TColor $1 = (platform::)?([A-Za-z0-9]+);.*/\3/p" "$file")
    case $value in
    0x*) printf '%02X%02X%02X\n' $((value & 0xFF)) $((value >> 8 & 0xFF)) $((value >> 16 & 0xFF)) ;;
    cl*) board_colour "$value" ;;
    *) fail "no colour $1 in ${file##*/}" ;;
    esac
}

# Colours, as the screenshots give them: the form's without a desktop scheme, and the board's.
FORM=F0F0F0
RED=$(board_colour BoardColour) BLACK=$(board_colour FrameColour)
WHITE=$(board_colour WhitePieceColour) CURSOR=$(board_colour CursorColour)
MARK=$(board_colour MarkColour)
readonly FORM RED BLACK WHITE CURSOR MARK

# shot [NAME]: the whole screen, as a person would see it.
# shellcheck disable=SC2120  # the scenarios name some screenshots; the helpers alone never do
shot() {
    SHOT="$WORK/${1:-screen}.png"
    import -window root "$SHOT"
}

# pixel X Y: the colour of a screen pixel as RRGGBB.
pixel() { convert "$SHOT" -depth 8 -format "%[hex:p{$1,$2}]" info:; }

# client_pixel X Y: the colour of the top-left screen pixel of a client point.
client_pixel() { pixel $((OX + $1 * SCALE)) $((OY + $2 * SCALE)); }

# client_pixels X1 Y1 X2 Y2 ...: the colours of many client points, in one pass over the
# screenshot, separated by spaces.
client_pixels() {
    local format=''
    while (($# >= 2)); do
        format+="%[hex:p{$((OX + $1 * SCALE)),$((OY + $2 * SCALE))}] "
        shift 2
    done
    convert "$SHOT" -depth 8 -format "${format% }" info:
}

# colours X Y W H: the colours of a screen rectangle, one "COUNT RRGGBB" line each.
colours() {
    convert "$SHOT" -crop "$3x$4+$1+$2" +repage -depth 8 -format %c histogram:info:- |
        sed -nE 's/^ *([0-9]+):.*#([0-9A-Fa-f]{6}).*/\1 \2/p'
}

# client_colours X Y W H: the colours of a client rectangle.
client_colours() {
    colours $((OX + $1 * SCALE)) $((OY + $2 * SCALE)) $(($3 * SCALE)) $(($4 * SCALE))
}

# client_only COLOUR X Y W H: does the client rectangle hold that colour and no other?
client_only() {
    local found
    found=$(client_colours "$2" "$3" "$4" "$5" | awk '{print $2}')
    [ "$found" = "$1" ]
}

# crop NAME X Y W H: saves a client rectangle of the last screenshot, to compare it later.
crop() {
    convert "$SHOT" -crop "$(($4 * SCALE))x$(($5 * SCALE))+$((OX + $2 * SCALE))+$((OY + $3 * SCALE))" \
        +repage "$WORK/$1.png"
}

# same_image A B: are two saved crops identical pixel for pixel?
same_image() {
    local differing
    differing=$(compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1) || true
    [ "$differing" = 0 ]
}

# changed NAME X Y W H: does the client rectangle now differ from the crop saved as NAME?
changed() { ! unchanged "$@"; }
unchanged() {
    shot
    crop "$1-now" "$2" "$3" "$4" "$5"
    same_image "$1" "$1-now"
}
