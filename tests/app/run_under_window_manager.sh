#!/usr/bin/env bash
# Runs a test program on a real X server with a real window manager: starts
# Xvfb with one screen of the given size on a free display, starts openbox on
# it, waits until openbox manages the screen, runs the program there with Qt's
# X11 platform, and stops both. Every wait has a generous bound.
# Usage: run_under_window_manager.sh WIDTHxHEIGHT program [arguments...]
set -euo pipefail
size=$1
shift
for tool in Xvfb openbox xprop xwininfo xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/setup installs it" >&2; exit 1; }
done

work=$(mktemp -d)
server=""
manager=""
stop() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT

# Waits up to 60 s for a command to succeed.
wait_for() {
  for _ in $(seq 600); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "gave up waiting for: $*" >&2
  return 1
}

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
server=$!
wait_for test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"
HOME=$work openbox --sm-disable 2>"$work/manager.log" &
manager=$!
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

QT_QPA_PLATFORM=xcb "$@"
