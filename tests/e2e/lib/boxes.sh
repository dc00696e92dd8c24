# The game's message boxes, and the shape of a text's ink.
# shellcheck shell=bash disable=SC2034  # the scenarios read the globals set here
# Sourced by lib.sh, with the helpers of the other files there.

# The game's boxes are its later visible windows that say they belong to the main window.
list_boxes() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
        [ "$id" = "$MAIN" ] && continue
        [ "$(transient_for "$id")" = "$MAIN" ] && echo "$id"
    done
}

transient_for() {
    xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -nE 's/.*window id # (0x[0-9a-fA-F]+).*/\1/p' |
        { read -r hex && echo $((hex)); }
}

one_box() {
    BOX=$(list_boxes)
    [ -n "$BOX" ] && [ "$(wc -w <<<"$BOX")" -eq 1 ]
}
no_box() { [ -z "$(list_boxes)" ]; }

# await_box: waits for exactly one box, checks its caption and that it is drawn, sets BOX.
await_box() {
    retry "$E2E_TIMEOUT" one_box || fail "no message box appeared (windows: $(list_boxes | tr '\n' ' '))"
    local name
    name=$(xdotool getwindowname "$BOX")
    [ "$name" = Kelvaro ] || fail "the box is captioned '$name', not 'Kelvaro'"
    retry "$E2E_TIMEOUT" box_painted || fail "the box was never drawn"
    cp "$SHOT" "$WORK/box-$BOX.png"
}

# A box is drawn once its OK button's frame shows: something darker than the form colour.
box_painted() {
    read -r BX BY BW BH < <(window_box "$BOX")
    shot
    [ "$(colours "$BX" "$BY" "$BW" "$BH" | wc -l)" -gt 2 ]
}

# box_has_stop_icon: does the box show the error box's red stop sign? The message boxes of the
# game show no icon, and nothing else in a box is red.
box_has_stop_icon() {
    local count colour red=0
    while read -r count colour; do
        if (("0x${colour:0:2}" >= 0xC0 && "0x${colour:2:2}" < 0x60 && "0x${colour:4:2}" < 0x60)); then
            red=$((red + count))
        fi
    done < <(colours "$BX" "$BY" "$BW" "$BH")
    log "the box has $red red pixels"
    ((red >= 20))
}

# box_centred: is the box, with its frame if it has one, at the centre of the screen, where the
# game places its boxes?
box_centred() { framed_centred "$BOX" "$BX" "$BY" "$BW" "$BH"; }

# ink_size IMAGE: width and height of the box around the image's dark pixels; "0 0" for none.
ink_size() {
    convert "$1" -colorspace gray -threshold 45% -negate -format '%@' info: 2>/dev/null |
        sed -nE 's/^([0-9]+)x([0-9]+).*/\1 \2/p'
}

# shape W H: width over height, times 1000; 0 when there is nothing.
shape() { if (($2 > 0)); then echo $(($1 * 1000 / $2)); else echo 0; fi; }

# text_shape FONT TEXT: the shape of TEXT's ink in that font face, rendered large so that
# hinting at small sizes does not skew it.
text_shape() {
    local file
    file=$(fc-match -f '%{file}' "$1")
    convert -background white -fill black -font "$file" -pointsize 100 label:"$2" "$WORK/reference.png"
    # shellcheck disable=SC2046  # two numbers
    shape $(ink_size "$WORK/reference.png")
}

# similar SHAPE REFERENCE: within a quarter of each other; text on screen is hinted to whole
# pixels, so its shape is never exact.
similar() { (($1 * 4 >= $2 * 3 && $1 * 4 <= $2 * 5)); }

# box_text_size: width and height of the ink of the box's first line of text, in screen pixels.
box_text_size() {
    local box="$WORK/box-only.png" first='' last='' y value
    convert "$SHOT" -crop "${BW}x$BH+$BX+$BY" +repage "$box"
    # Rows with ink, top down; the first run of them is the text, a gap parts it from the button.
    while read -r y value; do
        if ((value > 0)); then
            [ -n "$first" ] || first=$y
            last=$y
        elif [ -n "$first" ]; then
            break
        fi
    done < <(convert "$box" -colorspace gray -threshold 45% -negate -scale "1x$BH!" -depth 8 txt:- |
        sed -nE 's/^0,([0-9]+): \(([0-9]+).*/\1 \2/p')
    if [ -z "$first" ]; then
        echo "0 0"
        return
    fi
    convert "$box" -crop "${BW}x$((last - first + 1))+0+$first" +repage "$WORK/box-line.png"
    ink_size "$WORK/box-line.png"
}

# close_box: Return on the box, as a person would press it, and waits until it is gone.
close_box() {
    xdotool windowfocus --sync "$BOX" key Return
    retry "$E2E_TIMEOUT" no_box || fail "the box did not close on Return"
}

# box_message: which of the two end-of-game messages BOX shows. No X property holds a box's
# text, but the shape of its text line tells them apart: the winning message is 1.7 times as
# long. Sets MESSAGE to win, lose, or nothing when the line matches neither.
box_message() {
    local size got win lose
    size=$(box_text_size)
    # shellcheck disable=SC2086  # two numbers
    got=$(shape $size)
    ((got > 0)) || fail "the box shows no text"
    win=$(text_shape sans-serif 'Congratulation!! You Win!!')
    lose=$(text_shape sans-serif 'Computer Win!!')
    MESSAGE=''
    if similar "$got" "$win"; then
        MESSAGE=win
    elif similar "$got" "$lose"; then
        MESSAGE=lose
    fi
    log "box text ${size/ /x} (shape $got; win $win, lose $lose): ${MESSAGE:-neither message}"
}
