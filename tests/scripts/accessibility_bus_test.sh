#!/usr/bin/env bash
# Starts the program on a virtual X display with the accessibility bus, as a
# screen reader's desktop runs it, and lets accessibility_bus_check.py ask it
# what a screen reader asks over that bus. Skipped (77) where the display,
# the session bus or the accessibility bus cannot run at all.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "skipped: $*" >&2
  exit 77
}
for tool in Xvfb dbus-run-session /usr/bin/python3; do
  command -v "$tool" >/dev/null || skip "$tool is missing"
done
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || skip "$launcher is missing"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null || skip "python3 has no Atspi"

# A session bus of our own, for this test alone.
if [[ -z "${KX700_BUS_STARTED:-}" ]]; then
  exec env KX700_BUS_STARTED=1 dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Quendar"
chmod 700 "$XDG_RUNTIME_DIR"

# A display of our own, whatever else runs.
exec 3<>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
if [[ ! -s "$work/display" ]]; then
  cat "$work/xvfb.log" >&2
  skip "no virtual display could be started"
fi
export DISPLAY=":$(head -n1 "$work/display")"

"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)

# A simulated panel with a long logbook on COM9.
printf '[1.00]\nCom_port=COM9\n' >"$XDG_CONFIG_HOME/Quendar/kx700 1.conf"
"$(dirname "$program")/kx700-panel-sim" --com 9 --baud 0 --logbook-entries 200 >"$work/sim.out" 2>"$work/sim.log" &
pids+=($!)
for _ in $(seq 50); do
  [[ -s "$work/sim.out" ]] && break
  sleep 0.1
done
device=$(head -n1 "$work/sim.out")
if [[ "$device" != KX700_COM9=* ]]; then
  echo "the panel simulator did not start:" >&2
  cat "$work/sim.log" >&2
  exit 1
fi
export "$device"

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
cp "$here/../data/full.qnd3" "$work/full.qnd3"
"$program" "$work/full.qnd3" >"$work/program.log" 2>&1 &
pids+=($!)

if ! /usr/bin/python3 "$here/accessibility_bus_check.py"; then
  echo "--- program output" >&2
  cat "$work/program.log" >&2
  echo "--- accessibility bus" >&2
  cat "$work/bus.log" >&2
  exit 1
fi
