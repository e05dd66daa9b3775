#!/usr/bin/env bash
# Builds the .deb from this build, unpacks it into an empty folder and runs
# the programs from the paths it installs, as a new computer would.
# Arguments: the build folder, the source folder.
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# Only the strip and the package: no compression to wait for.
cpack --config "$build/CPackConfig.cmake" -B "$work/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=none >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/morvane_*.deb)
root=$work/root
dpkg-deb -x "$deb" "$root"

# Every dependency names a package this kind of Debian knows, Qt's windows among them.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6serialport6 libqt6network6 qt6-qpa-plugins; do
  [[ $depends == *"$lib"* ]] || fail "Depends does not name $lib"
done
for package in $(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g' | sort -u); do
  apt-cache show "$package" >/dev/null 2>&1 || dpkg -s "$package" >/dev/null 2>&1 || fail "no package $package"
done

for file in usr/bin/morvane usr/bin/morvane-gps-sim usr/share/applications/morvane.desktop \
            usr/share/icons/hicolor/scalable/apps/morvane.svg usr/share/man/man1/morvane.1 \
            usr/share/man/man1/morvane-gps-sim.1 usr/share/doc/morvane/help/index.html; do
  [ -f "$root/$file" ] || fail "the package has no $file"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/morvane.desktop" || fail "the desktop entry"
fi
grep -q '^Exec=morvane$' "$root/usr/share/applications/morvane.desktop" || fail "the desktop entry's command"
grep -q '^Icon=morvane$' "$root/usr/share/applications/morvane.desktop" || fail "the desktop entry's icon"
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' \
  "$root/usr/share/icons/hicolor/scalable/apps/morvane.svg" || fail "the icon is no SVG"
man -l "$root/usr/share/man/man1/morvane.1" 2>/dev/null | grep -q -- "--drive" ||
  grep -q -- 'drive' "$root/usr/share/man/man1/morvane.1" || fail "the manual page"
# The whole usage is the synopsis, and the description starts with its own words.
page=$(MANWIDTH=200 man -l "$root/usr/share/man/man1/morvane.1" 2>/dev/null)
synopsis=$(sed -n '/^SYNOPSIS/,/^DESCRIPTION/p' <<<"$page")
[[ $synopsis == *"--version"* ]] || fail "the manual page's synopsis lacks the end of the usage: $synopsis"
first=$(sed -n '/^DESCRIPTION/{n;p;q}' <<<"$page" | sed 's/^ *//')
[[ $first == Morvane* ]] || fail "the manual page's description starts with '$first'"
# apt shows the description as written: no line of it starts with the ";" of a CMake list.
description=$(dpkg-deb -f "$deb" Description)
! grep -q '^ *;' <<<"$description" || fail "the description has lines starting with ';': $description"

# The installed programs, run from where the package put them.
"$root/usr/bin/morvane" --help | grep -q "^Usage: morvane" || fail "morvane --help"
version=$("$root/usr/bin/morvane" --version)
[[ $version =~ ^morvane\ [0-9]+\.[0-9]+ ]] || fail "morvane --version said '$version'"
set +e
"$root/usr/bin/morvane" --no-such-option 2>"$work/err"
status=$?
set -e
[ "$status" -eq 2 ] && grep -q "unknown option" "$work/err" || fail "a bad option gives status $status"
"$root/usr/bin/morvane-gps-sim" --once --file "$work/CurrPos.txt" || fail "morvane-gps-sim"
grep -q '^"\$GPGGA' "$work/CurrPos.txt" || grep -q 'GPGGA' "$work/CurrPos.txt" || fail "the simulator wrote no fix"

# The installed logger starts on the demo drives and shows its window.
cp -r "$source/demo" "$work/demo"
QT_QPA_PLATFORM=offscreen timeout 120 "$root/usr/bin/morvane" --drive "C=$work/demo/C" --drive "Q=$work/demo/Q" \
  --screenshot "$work/window.png" >/dev/null || fail "the installed logger did not show its window"
[ -s "$work/window.png" ] || fail "no picture of the window"
echo "1 passed, 0 failed: $(basename "$deb") installs and runs"
