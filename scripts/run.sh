#!/usr/bin/env bash
# Starts a program. Without a display it runs on a virtual screen (Xvfb) that a
# VNC server shows on 127.0.0.1 only, and says how to connect and how to stop.
# Port: $LUMTAR_VNC_PORT, default 5900.
set -euo pipefail
program=${1:?program}
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" || -n "${QT_QPA_PLATFORM:-}" ||
      "$(uname)" != Linux ]]; then
  exec "$program"
fi

port=${LUMTAR_VNC_PORT:-5900}
if ss -Hltn "sport = :$port" | grep -q .; then
  echo "run: port $port is taken; choose another with LUMTAR_VNC_PORT=5901 make run" >&2
  exit 1
fi
bash "$(dirname "$0")/install-deps.sh" vnc

work=$(mktemp -d -t lumtar-run.XXXXXX)
pids=()
stop() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

# The window sits at (293, 55) and is 625 x 449: 1024 x 768 holds it and its frame.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { cat "$work/xvfb.log" >&2; echo "run: Xvfb did not start" >&2; exit 1; }
display=":$(cat "$work/display")"

x11vnc -display "$display" -listen 127.0.0.1 -localhost -noipv6 -rfbport "$port" -nopw \
  -forever -shared -quiet -o "$work/x11vnc.log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do ss -Hltn "sport = :$port" | grep -q . && break; sleep 0.1; done
if ! ss -Hltn "sport = :$port" | grep -q .; then
  cat "$work/x11vnc.log" >&2
  echo "run: the VNC server did not start" >&2
  exit 1
fi

cat <<EOF
No display found: $(basename "$program") runs on a virtual screen, served by VNC on 127.0.0.1:$port only
(no password; other users of this machine can connect too).
  On this machine:    vncviewer 127.0.0.1:$port
  From another one:   ssh -L $port:127.0.0.1:$port $(hostname), then vncviewer 127.0.0.1:$port there
Close the window, or press Ctrl-C here, to stop.
EOF
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
DISPLAY=$display "$program" &
pids+=($!)
wait "${pids[-1]}"
