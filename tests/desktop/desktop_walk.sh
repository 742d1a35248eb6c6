#!/usr/bin/env bash
# Runs the desktop walk on a display of its own: a virtual X server (Xvfb) and the small window manager
# jwm, a fresh home with its XDG folders, an empty program folder, and an opener on the PATH that only
# notes the files it is given (no browser starts). Screenshots and the step log go to OUT_FOLDER.
# usage: desktop_walk.sh WALK_PROGRAM OUT_FOLDER
# Exit 77 (the test is skipped) when Xvfb is not installed; scripts/setup installs it.
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: $0 WALK_PROGRAM OUT_FOLDER" >&2; exit 2; }
walk=$1 out=$2
if ! command -v Xvfb >/dev/null; then
  echo "desktop walk skipped: Xvfb is not installed (scripts/setup installs it)"
  exit 77
fi
rm -rf "$out" && mkdir -p "$out" || exit 1
work=$(mktemp -d "${TMPDIR:-/tmp}/zelk-walk.XXXXXX") || exit 1
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server writes its display number to fd 3 once it takes connections.
# Its framebuffer is a file, from which the walk takes a picture of a program that no longer answers.
Xvfb -displayfd 3 -screen 0 1280x900x24 -fbdir "$work" -nolisten tcp -noreset 3>"$work/display" >"$out/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  kill -0 "${pids[0]}" 2>/dev/null || { cat "$out/xvfb.log"; echo "desktop walk: Xvfb did not start"; exit 1; }
  sleep 0.05
done
[ -s "$work/display" ] || { echo "desktop walk: no display after 10 s"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

if command -v jwm >/dev/null; then
  cat >"$work/jwmrc" <<'RC'
<?xml version="1.0"?>
<JWM>
  <FocusModel>click</FocusModel>
  <Desktops width="1" height="1"/>
  <WindowStyle><Width>4</Width><Height>22</Height></WindowStyle>
</JWM>
RC
  jwm -f "$work/jwmrc" >"$out/wm.log" 2>&1 &
  pids+=($!)
  # Windows mapped before the manager runs are taken over later, with moves the walk need not see.
  for _ in $(seq 100); do
    command -v xprop >/dev/null || { sleep 0.2; break; }
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi

home=$work/home
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/.local/state" "$home/.runtime" \
  "$work/program" "$work/bin"
chmod 700 "$home/.runtime"
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$1" >>"$work/opened.txt"
OPENER
chmod +x "$work/bin/xdg-open"

env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER \
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/.runtime" \
  PATH="$work/bin:$PATH" QT_QPA_PLATFORM=xcb \
  ZELK_WALK_PROGRAM="$work/program" ZELK_WALK_OUT="$out" ZELK_WALK_OPENED="$work/opened.txt" \
  ZELK_WALK_FRAMEBUFFER="$work/Xvfb_screen0" \
  "$walk"
status=$?
[ $status -eq 0 ] || echo "desktop walk failed (exit $status); steps: $out/steps.log, screenshots: $out/shots"
exit $status
