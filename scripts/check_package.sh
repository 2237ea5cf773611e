#!/usr/bin/env bash
# Makes the .deb of a build and checks it: it depends on the runtime packages the game
# needs, and the game unpacked from it starts headless from another folder.
#   check_package.sh <build folder>
set -euo pipefail

BUILD="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB -B "$WORK/out" --config "$BUILD/CPackConfig.cmake" >"$WORK/cpack.log" || {
  cat "$WORK/cpack.log" >&2
  fail "cpack -G DEB"
}
deb="$(ls "$WORK"/out/*.deb)"

depends="$(dpkg-deb -f "$deb" Depends)"
for package in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 \
  libbox2d2 libsqlite3-0 fonts-dejavu-core; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
    fail "Depends lacks $package: $depends"
done

dpkg-deb -x "$deb" "$WORK/root"
mkdir "$WORK/elsewhere"
cd "$WORK/elsewhere"
"$WORK/root/usr/bin/ricochet" --headless --frames 30 --data-dir "$WORK/data" ||
  fail "the game of the .deb did not run"
