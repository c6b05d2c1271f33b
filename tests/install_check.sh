#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a desktop user gets:
# bin/orvelanda reaching the program with its resources folder beside it, the
# icon at each size and a menu entry that starts the installed program.
#   install_check.sh <build folder> <cmake>
set -euo pipefail
build=$1
cmake=${2:-cmake}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

[ -L "$prefix/bin/orvelanda" ] || fail "bin/orvelanda is not a link to the program"
exe=$(readlink -f "$prefix/bin/orvelanda")
[ -x "$exe" ] || fail "bin/orvelanda reaches no program ($exe)"
for f in localization.txt default/texts.txt default/intro_strings.txt; do
  [ -s "$(dirname "$exe")/resources/$f" ] || fail "resources/$f is not beside the program"
done

# PNG width and height: the big-endian words at bytes 16 and 20.
for size in 16 32 48 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/orvelanda.png"
  [ -s "$icon" ] || fail "no ${size} px icon"
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w $h" = "$size $size" ] || fail "the ${size} px icon is $w x $h"
done

desktop="$prefix/share/applications/orvelanda.desktop"
[ -s "$desktop" ] || fail "no menu entry"
for line in "[Desktop Entry]" "Type=Application" "Exec=$prefix/bin/orvelanda" "Icon=orvelanda"; do
  grep -qxF "$line" "$desktop" || fail "the menu entry lacks '$line'"
done
echo "installed into $prefix as a desktop expects"
