#!/usr/bin/env bash
# Starts the program on a virtual X display with the accessibility bus, as a
# screen reader's desktop runs it, and lets accessibility_bus_check.py ask it
# what a screen reader asks over that bus.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" || -z "${KX700_BUS_STARTED:-}" ]]; then
  exec env KX700_BUS_STARTED=1 dbus-run-session -- "$0" "$@"
fi

# A display of our own, whatever else runs.
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$work/display")"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
cp "$here/../../fuzz/corpus/file_reader/full.qnd3" "$work/full.qnd3"
"$program" "$work/full.qnd3" >"$work/program.log" 2>&1 &
pids+=($!)

if ! /usr/bin/python3 "$here/accessibility_bus_check.py"; then
  echo "--- program output" >&2
  cat "$work/program.log" >&2
  exit 1
fi
