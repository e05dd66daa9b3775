#!/usr/bin/env bash
# Starts the logger on a copy of the demo drives under a virtual X display
# with its own session bus and accessibility bus, as a screen reader finds it
# on a Linux desktop, and walks what the reader is told (walk_tree.py).
# Arguments: the logger program, the demo folder. Exit 77: a tool is missing.
set -euo pipefail
logger=$1
demo=$2
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
for tool in dbus-run-session xvfb-run /usr/bin/python3 "$launcher"; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed (scripts/install-packages installs it)"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "SKIPPED: python3-pyatspi is not installed (scripts/install-packages installs it)"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$demo" "$work/drives"
cat >"$work/session.sh" <<SESSION
set -euo pipefail
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The window on the X display: the offscreen platform tells no reader.
export QT_QPA_PLATFORM=xcb
# xkbcommon's keymap reader hands strndup a string without its end (a read
# the sanitizer's strndup reports, in a library, not in the logger).
export ASAN_OPTIONS="\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}intercept_strndup=0"
"$launcher" --launch-immediately &
bus=\$!
"$logger" --drive "C=$work/drives/C" --drive "Q=$work/drives/Q" >"$work/logger.log" 2>&1 &
logger=\$!
status=0
/usr/bin/python3 -u "$here/walk_tree.py" || { status=\$?; cat "$work/logger.log"; }
kill \$logger \$bus 2>/dev/null || true
exit \$status
SESSION
dbus-run-session -- xvfb-run -a bash "$work/session.sh" 2>&1 | grep --line-buffered -v -e "dbus-daemon" -e "SpiRegistry"
