# The command line, and the choice between X11 and Wayland.
# shellcheck shell=bash
# Sourced by scenarios.sh, after lib.sh.

# The command line as a person at a terminal meets it: help and version without a display, a
# clear line and status 1 with none, an unknown option refused before any window, and Qt's own
# options still at work.
scenario_command_line() {
    run_cli -- --help
    [ "$CLI_STATUS" -eq 0 ] && [[ $CLI_OUT == "Usage: Kelvaro "* ]] && [ -z "$CLI_ERR" ] ||
        fail "--help: status $CLI_STATUS, out '$CLI_OUT', errors '$CLI_ERR'"
    run_cli -- --version
    [ "$CLI_STATUS" -eq 0 ] && [ "$CLI_OUT" = "Kelvaro's Game ${KELVARO_VERSION:?}" ] ||
        fail "--version: status $CLI_STATUS, out '$CLI_OUT', errors '$CLI_ERR'"
    local display
    for display in '' DISPLAY=:4242; do
        run_cli $display --
        [ "$CLI_STATUS" -eq 1 ] || fail "with '$display' the status is $CLI_STATUS: $CLI_ERR"
        [ "$(wc -l <"$WORK/cli.err")" -eq 1 ] && [[ $CLI_ERR == "Kelvaro: cannot open a display ("*"); start it from a desktop session" ]] ||
            fail "with '$display' the program says: $CLI_ERR"
    done
    start_x
    run_cli DISPLAY="$DISPLAY" -- --no-such-option
    [ "$CLI_STATUS" -eq 2 ] && [ "$CLI_ERR" = "Kelvaro: unknown option '--no-such-option'; 'Kelvaro --help' lists the options" ] ||
        fail "an unknown option: status $CLI_STATUS, errors '$CLI_ERR'"
    [ "$(root_children)" = "$BASE_WINDOWS" ] || fail "an unknown option left a window"
    # A position that is no good code is refused on one line, before any window.
    run_cli DISPLAY="$DISPLAY" -- --position 'kelvaro:2x3:b1w'
    [ "$CLI_STATUS" -eq 2 ] && [ "$CLI_ERR" = "Kelvaro: --position: the code holds more or fewer rows than it says" ] ||
        fail "a bad --position: status $CLI_STATUS, errors '$CLI_ERR'"
    [ "$(root_children)" = "$BASE_WINDOWS" ] || fail "a bad --position left a window"
    local seed
    for seed in -1 4294967296 12a ''; do
        run_cli DISPLAY="$DISPLAY" -- "--seed=$seed"
        [ "$CLI_STATUS" -eq 2 ] && [ "$CLI_ERR" = "Kelvaro: --seed: '$seed' is no whole number from 0 to 4294967295" ] ||
            fail "--seed=$seed: status $CLI_STATUS, errors '$CLI_ERR'"
    done
    run_cli -- --help
    [[ $CLI_OUT == *"--position=CODE"* && $CLI_OUT == *"--seed=N"* ]] || fail "--help does not name --position and --seed: $CLI_OUT"
    # Qt's -display names the X display where DISPLAY is unset.
    launch_game -- -display "$DISPLAY"
    retry "$E2E_TIMEOUT" find_main || fail "with -display no window appeared; game log: $(cat "$WORK/game.log")"
    close_game
    [ "$GAME_STATUS" -eq 0 ] || fail "the program ended with status $GAME_STATUS"
}

# On a Wayland compositor alone the game runs natively: the compositor shows its window with no
# GL driver loaded, it keeps running, it prints nothing, and it ends cleanly when the session asks
# it to, as at log-out.
scenario_wayland() {
    start_weston
    launch_game WAYLAND_DISPLAY="$WAYLAND_NAME" XDG_SESSION_TYPE=wayland
    retry "$E2E_TIMEOUT" wayland_window_shown || fail "the compositor never showed the window; game log: $(cat "$WORK/game.log")"
    cp "$SHOT" "$WORK/wayland-window.png"
    no_gl_driver
    pause 2
    game_alive || fail "the program ended by itself; its log: $(cat "$WORK/game.log")"
    end_game TERM
    [ "$GAME_STATUS" -eq 0 ] || fail "asked to end, the program ended with status $GAME_STATUS; its log: $(cat "$WORK/game.log")"
    [ ! -s "$WORK/game.log" ] || fail "the program printed: $(cat "$WORK/game.log")"
}

# With an X server and a compositor both reachable, as on a Wayland desktop with XWayland, the
# game goes to X11, where it can centre its window; a platform the user names is used as given.
scenario_wayland_choice() {
    start_x
    start_weston
    launch_game DISPLAY="$DISPLAY" WAYLAND_DISPLAY="$WAYLAND_NAME" XDG_SESSION_TYPE=wayland
    retry "$E2E_TIMEOUT" find_main || fail "no window appeared on the X server; game log: $(cat "$WORK/game.log")"
    read_origin
    framed_centred "$MAIN" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_FULL_H" || fail "the window on X11 is not centred"
    ! wayland_window_shown || fail "the window showed on the compositor too"
    close_game
    [ "$GAME_STATUS" -eq 0 ] || fail "the program ended with status $GAME_STATUS"

    launch_game DISPLAY="$DISPLAY" WAYLAND_DISPLAY="$WAYLAND_NAME" XDG_SESSION_TYPE=wayland -- -platform wayland
    retry "$E2E_TIMEOUT" wayland_window_shown || fail "with -platform wayland the compositor never showed the window; game log: $(cat "$WORK/game.log")"
    ! find_main || fail "with -platform wayland a window appeared on the X server"
    no_gl_driver
    end_game TERM
    [ "$GAME_STATUS" -eq 0 ] || fail "asked to end, the program ended with status $GAME_STATUS"
}
