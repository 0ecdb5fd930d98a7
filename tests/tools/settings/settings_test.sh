#!/usr/bin/env bash
# kestrane-settings prints the shipped server and the chosen one; a key that is no setting leaves the others standing.
set -euo pipefail
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home
mkdir -p "$home/Brenvik/Kestrane"

expect() {
    local got
    got=$("$program" 2>"$home/printed" | tail -n 1)
    [ "$got" = "$1" ] || { echo "chose $got, not $1"; exit 1; }
}

shipped=$("$program" | head -n 1)
expect "$shipped"

echo '{"server": "http://127.0.0.1:9/game", "look": "dark"}' >"$home/Brenvik/Kestrane/kestrane.json"
expect "http://127.0.0.1:9/game/"
grep -q '"look"' "$home/printed" || { echo "the unknown key was not named"; exit 1; }

echo '{"server": 9}' >"$home/Brenvik/Kestrane/kestrane.json"
expect "$shipped"
