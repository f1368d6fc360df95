#!/usr/bin/env bash
# Sets up the machine, builds the oracle and starts it. Where there is no
# display, it plays one consultation on a private X server instead, saves a
# screenshot of each stage and ends.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
program="$PWD/build/release/app/yarrowmind"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi

echo "There is no display here, so Yarrowmind runs on a private X server and saves screenshots instead."

shots="${YARROWMIND_SCREENSHOTS:-$PWD/build/screenshots}"
mkdir -p "$shots"
work=$(mktemp -d)
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset: the server must not reset between the short xdotool calls, or a
# client connecting at that moment is turned away.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
if [ ! -s "$work/display" ]; then
  echo "The private X server did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(cat "$work/display")"
# Pages the program opens are noted, not opened: there is no browser here.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$@" >> "%s/pages"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$program" &
app=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Yarrowmind v1.10$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "The window did not appear." >&2
  exit 1
fi
sleep 0.5
xdotool windowfocus "$window" 2>/dev/null || true
sleep 0.2

shot() {
  import -window "$window" "$shots/$1.png"
  echo "  $shots/$1.png"
}

echo "Screenshots:"
shot start
for _ in 1 2 3; do xdotool key alt+t; sleep 0.15; done
shot casting
for _ in 1 2 3; do xdotool key alt+t; sleep 0.15; done
shot complete
xdotool key alt+t
sleep 0.4
shot result
xdotool key alt+h
sleep 0.3
xdotool key a
sleep 0.4
shot about
xdotool key alt+f
sleep 0.3
xdotool key e
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
  echo "The program did not end from File > Exit." >&2
  exit 1
fi
wait "$app" || true
app=""
echo "Saved in $shots"
