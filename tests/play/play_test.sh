#!/usr/bin/env bash
# `./play` as a player runs it, on a copy of the checkout whose installing and building do nothing and whose shipped
# settings name a free loopback port, so that its own server starts there: without a display the game says why it
# cannot start; a malformed settings file is reported once; and SIGTERM, SIGINT or SIGHUP to `./play` ends the game
# and the server within 3 s, with no line from the shell and the status that the signal gives a script.
# Usage: play_test.sh SOURCE_FOLDER BIN_FOLDER
set -euo pipefail
source_folder=$1
bin=$2
work=$(mktemp -d)
xvfb=
play=
children=
cleanup() {
    # What a failed run leaves behind.
    for pid in $play $children $xvfb; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "$1"
    echo "--- standard error of ./play:"
    cat "$work/stderr"
    exit 1
}

port=$(python3 -c '
import random, socket
while True:
    probe = socket.socket()
    try:
        probe.bind(("127.0.0.1", random.randrange(20000, 32000)))
        print(probe.getsockname()[1])
        break
    except OSError:
        pass
    finally:
        probe.close()')

checkout=$work/checkout
mkdir -p "$checkout/scripts" "$checkout/build/bin" "$checkout/build/resources"
cp "$source_folder/play" "$checkout/"
printf '#!/bin/sh\n' >"$checkout/scripts/install"
cp "$checkout/scripts/install" "$checkout/scripts/build"
chmod +x "$checkout/scripts/install" "$checkout/scripts/build"
# Copies, since the game finds its resources and its network module beside where the program really lies.
cp "$bin/kestrane" "$bin/kestrane-http.so" "$bin/kestrane-server" "$bin/kestrane-settings" "$checkout/build/bin/"
for entry in "$bin/../resources/"*; do
    [ "$(basename "$entry")" = kestrane.json ] || ln -s "$(realpath "$entry")" "$checkout/build/resources/"
done
sed "s/127.0.0.1:8157/127.0.0.1:$port/g" "$bin/../resources/kestrane.json" >"$checkout/build/resources/kestrane.json"

export HOME=$work XDG_DATA_HOME=$work/data
documents=$work/data/Brenvik/Kestrane

server_listens() {
    python3 -c "import socket, sys; socket.create_connection(('127.0.0.1', $port), 1)" 2>/dev/null
}

# Runs ./play with the signals that a command in the foreground has, as a terminal would start it.
start_play() {
    env --default-signal "$checkout/play" >"$work/stdout" 2>"$work/stderr" &
    play=$!
}

# The shell's own complaints name the script or a builtin.
expect_no_shell_line() {
    ! grep -E '(^|/)play: |(^|: )(wait|kill): ' "$work/stderr" >/dev/null || fail "The shell complained"
}

# No display at all: the game's reason reaches the standard error, whichever thread opens the sound device, and its
# server is stopped with it.
(
    unset DISPLAY WAYLAND_DISPLAY
    start_play
    status=0
    { wait "$play"; } 2>/dev/null || status=$?
    [ "$status" = 1 ] || fail "./play without a display ended with $status"
)
grep -qxF "Kestrane cannot start. There is no display to open a window on." "$work/stderr" ||
    fail "The game did not say why it cannot start"
grep -q "^Serving " "$work/stdout" || fail "./play started no server"
expect_no_shell_line
! server_listens || fail "The server still listens after the game"

# A malformed settings file is the game's to report; the server stays the shipped one.
echo '{"server": ' >"$documents/kestrane.json"
(
    unset DISPLAY WAYLAND_DISPLAY
    start_play
    wait "$play" || true
)
reported=$(grep -c "kestrane.json" "$work/stderr" || true)
[ "$reported" = 1 ] || fail "The malformed settings were reported $reported times"
grep -q "^Serving " "$work/stdout" || fail "./play started no server for the malformed settings"
rm "$documents/kestrane.json"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "The virtual display did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
unset WAYLAND_DISPLAY

# SIGNAL to ./play ends it with STATUS, the one that a script killed by that signal gives.
end_by_signal() {
    local name=$1 expected=$2 status=0 child
    start_play
    timeout 30 xdotool search --sync --onlyvisible --name '^Kestrane$' >/dev/null || fail "No window opened"
    server_listens || fail "The server does not listen"
    children=$(ps -o pid= --ppid "$play")
    [ "$(wc -w <<<"$children")" = 2 ] || fail "./play runs $(wc -w <<<"$children") programs, not the game and its server"

    kill -s "$name" "$play"
    for _ in $(seq 30); do kill -0 "$play" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$play" 2>/dev/null && fail "./play did not end within 3 s of SIG$name"
    wait "$play" || status=$?
    [ "$status" = "$expected" ] || fail "./play ended with $status on SIG$name, not $expected"
    for child in $children; do
        ! kill -0 "$child" 2>/dev/null || fail "$(ps -o comm= -p "$child") runs on after SIG$name"
    done
    ! server_listens || fail "The server still listens after SIG$name"
    expect_no_shell_line
    echo "SIG$name ended ./play, the game and the server"
}

# This shell's own line about a job that a signal ended is not the test's.
end_by_signal TERM 143 2>>"$work/jobs"
end_by_signal INT 130 2>>"$work/jobs"
end_by_signal HUP 129 2>>"$work/jobs"
