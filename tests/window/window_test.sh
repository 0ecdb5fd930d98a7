#!/usr/bin/env bash
# Opens the real game in a window on a virtual display and leaves it from the main menu: once by real key presses,
# once by real mouse clicks. Usage: window_test.sh BIN_FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "The virtual display did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
export HOME=$work XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy

# A first start rides the first tutorial; from then on the game opens on the main menu.
"$bin/kestrane-drive" --documents "$work/data/Brenvik/Kestrane" <<<"frames 300" >/dev/null 2>&1

# Screen points of the 800 x 480 content, letterboxed in the window, as window pixels.
to_window() {
    local width height
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    width=$WIDTH height=$HEIGHT
    python3 -c "import sys
w, h, x, y = map(float, sys.argv[1:])
s = min(w / 800, h / 480)
print(round((w - 800 * s) / 2 + x * s), round((h - 480 * s) / 2 + y * s))" "$width" "$height" "$1" "$2"
}

# Starts the game, waits for its main menu, runs the gesture and expects the game to quit by itself.
leave_by() {
    local how=$1 game
    "$bin/kestrane" >"$work/game.log" 2>&1 &
    game=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kestrane$' | head -n1) || {
        echo "No window opened"; cat "$work/game.log"; kill "$game"; exit 1; }
    xdotool windowfocus --sync "$window" || true
    sleep 4  # the logo, then the menu
    "$how"
    for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$game" 2>/dev/null; then
        echo "The game did not quit after $how"; kill "$game"; cat "$work/game.log"; exit 1
    fi
    wait "$game" || { echo "The game failed after $how"; cat "$work/game.log"; exit 1; }
    echo "left by $how"
}

keys() {
    xdotool key --delay 150 Down Down Down Down space
    sleep 1
    xdotool key space  # "sure"
}

clicks() {
    read -r x y < <(to_window 637 420)  # quit
    xdotool mousemove --window "$window" --sync "$x" "$y" click 1
    sleep 1
    read -r x y < <(to_window 316 274)  # "sure"
    xdotool mousemove --window "$window" --sync "$x" "$y" click 1
}

leave_by keys
leave_by clicks
