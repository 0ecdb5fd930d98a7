#!/usr/bin/env bash
# Opens the real game in a window on a virtual display and leaves it from the main menu: once by real key presses,
# once by real mouse clicks, and once while it asks a host that never answers whether it is online, which must not
# hold the end up. Usage: window_test.sh BIN_FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
xvfb=
silent=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    [ -z "$silent" ] || kill "$silent" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The display keeps its screen in a file, as an X window dump, which shows the test what the game has drawn.
Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$work" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "The virtual display did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
export HOME=$work XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy

# A first start rides the first tutorial; from then on the game opens on the main menu.
"$bin/kestrane-drive" --documents "$work/data/Brenvik/Kestrane" <<<"frames 300" >/dev/null 2>&1

screen=$(dirname "$0")/screen.py

window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
}

# Screen points of the 800 x 480 content, letterboxed in the window, as window pixels.
to_window() {
    window_geometry
    python3 "$screen" point "$WIDTH" "$HEIGHT" "$1" "$2"
}

# Waits until the game shows LOOK, fully: the main menu, or a dialog over it. Nothing before then takes the
# gestures, and a busy machine may take several seconds over the logo and the fades.
await_look() {
    local grey share
    case $1 in
        menu) grey=255 share=0.5 ;;   # its white paper, which neither the logo nor a fade shows
        dialog) grey=102 share=0.4 ;; # that paper under the dialog's dimming, once it has sprung open
    esac
    window_geometry
    python3 "$screen" await "$work/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" "$grey" "$share" 60 || {
        echo "The $1 did not show"; cat "$work/game.log"; exit 1; }
}

# Starts the game, waits for its main menu, runs the gesture and expects the game to quit by itself, within
# MOST_SECONDS of the gesture's end if that is given.
leave_by() {
    local how=$1 most=${2:-} game ended_at
    "$bin/kestrane" >"$work/game.log" 2>&1 &
    game=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kestrane$' | head -n1) || {
        echo "No window opened"; cat "$work/game.log"; kill "$game"; exit 1; }
    xdotool windowfocus --sync "$window" || true
    await_look menu
    "$how"
    local gesture_ended
    gesture_ended=$(date +%s.%N)
    for _ in $(seq 1000); do kill -0 "$game" 2>/dev/null || break; sleep 0.01; done
    ended_at=$(date +%s.%N)
    if kill -0 "$game" 2>/dev/null; then
        echo "The game did not quit after $how"; kill "$game"; cat "$work/game.log"; exit 1
    fi
    wait "$game" || { echo "The game failed after $how"; cat "$work/game.log"; exit 1; }
    local took
    took=$(awk "BEGIN { printf \"%.2f\", $ended_at - $gesture_ended }")
    if [ -n "$most" ] && awk "BEGIN { exit !($took > $most) }"; then
        echo "The game took $took s to end after $how, more than $most s"; exit 1
    fi
    echo "left by $how in $took s"
}

keys() {
    xdotool key --delay 150 Down Down Down Down space
    await_look dialog
    xdotool key space  # "sure"
}

clicks() {
    read -r x y < <(to_window 637 420)  # quit
    xdotool mousemove --window "$window" --sync "$x" "$y" click 1
    await_look dialog
    read -r x y < <(to_window 316 274)  # "sure"
    xdotool mousemove --window "$window" --sync "$x" "$y" click 1
}

# "online" asks the game server whether it can be reached, for a minute at most, and the server is silent: an end
# that waited for the answer would take far longer than the bound, however long the dialog took to show. The click
# starts the probe as it is let go, and the game takes the clicks in turn, so the probe waits before "quit" is seen.
clicks_while_probing() {
    read -r x y < <(to_window 659 289)  # online
    xdotool mousemove --window "$window" --sync "$x" "$y" click 1
    clicks
}

# A loopback port below 32768 that takes no connection: its queue is full, so a new one hears nothing back.
start_silent_host() {
    python3 -c '
import random, socket, time
host = socket.socket()
while True:
    try:
        host.bind(("127.0.0.1", random.randrange(20000, 32000)))
        break
    except OSError:
        pass
host.listen(0)
queued = []
for _ in range(3):
    filler = socket.socket()
    filler.setblocking(False)
    try:
        filler.connect(host.getsockname())
    except BlockingIOError:
        pass
    queued.append(filler)
print(host.getsockname()[1], flush=True)
time.sleep(120)' >"$work/silent_port" &
    silent=$!
    for _ in $(seq 300); do [ -s "$work/silent_port" ] && break; sleep 0.1; done
    [ -s "$work/silent_port" ] || { echo "The silent host did not start"; exit 1; }
}

leave_by keys
leave_by clicks
start_silent_host
# The start-up's probe goes to a closed port, and so ends at once: the game opens offline.
cat >"$work/data/Brenvik/Kestrane/kestrane.json" <<JSON
{"server": "http://127.0.0.1:$(cat "$work/silent_port")/game/", "probe": "127.0.0.1:1", "probe_timeout": 60}
JSON
leave_by clicks_while_probing 3
