#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a player gets: the game starts
# headless from another folder, finds its content beside itself or through
# RICOCHET_CONTENT_DIR, says clearly where it looked when it cannot, and the desktop entry,
# metainfo, icons and man page are in place and valid.
#   check_install.sh <build folder> <content folder of the configured prefix> <version>
set -euo pipefail

BUILD="$1" PREFIX_CONTENT="$2" VERSION="$3"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
PREFIX="$WORK/prefix"
APP_ID=com.ricochetworks.ricochet

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The width and height of a PNG, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", $3*256+$4, $7*256+$8}'
}

cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" || {
  cat "$WORK/install.log" >&2
  fail "cmake --install"
}

for file in bin/ricochet share/ricochet/content/scenes.json share/man/man6/ricochet.6 \
  "share/applications/$APP_ID.desktop" "share/metainfo/$APP_ID.metainfo.xml"; do
  [[ -f "$PREFIX/$file" ]] || fail "not installed: $file"
done
for size in 16 32 48 64 128 256 512; do
  icon="$PREFIX/share/icons/hicolor/${size}x${size}/apps/ricochet.png"
  [[ -f "$icon" ]] || fail "no ${size}px icon"
  [[ "$(png_size "$icon")" == "${size}x${size}" ]] || fail "$icon is $(png_size "$icon")"
done
grep -q 'headless' "$PREFIX/share/man/man6/ricochet.6" || fail "the man page lacks the options"

desktop-file-validate "$PREFIX/share/applications/$APP_ID.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$PREFIX/share/metainfo/$APP_ID.metainfo.xml" ||
  fail "appstreamcli validate"

version="$("$PREFIX/bin/ricochet" --version)"
[[ "$version" == "ricochet $VERSION (commit "*")" ]] || fail "--version printed: $version"

# Started from a folder that has nothing of the game, as a desktop launcher would.
mkdir "$WORK/elsewhere"
cd "$WORK/elsewhere"
"$PREFIX/bin/ricochet" --headless --frames 30 --data-dir "$WORK/data" \
  --screenshot "20:$WORK/shot.png" || fail "the installed game did not run"
[[ -f "$WORK/shot.png" ]] || fail "no screenshot from the installed game"

# Without the installed content only the environment variable can point to it; skipped when
# the configured prefix holds a content folder of its own, which the game would find first.
[[ -f "$PREFIX_CONTENT/scenes.json" ]] && exit 0
mv "$PREFIX/share/ricochet/content" "$WORK/moved"
if "$PREFIX/bin/ricochet" --headless --frames 1 --data-dir "$WORK/data" 2>"$WORK/err.txt"; then
  fail "the game ran without its content"
fi
grep -qF "$PREFIX/share/ricochet/content" "$WORK/err.txt" || fail "$(cat "$WORK/err.txt")"
grep -q RICOCHET_CONTENT_DIR "$WORK/err.txt" || fail "$(cat "$WORK/err.txt")"
RICOCHET_CONTENT_DIR="$WORK/moved" "$PREFIX/bin/ricochet" --headless --frames 30 \
  --data-dir "$WORK/data" || fail "RICOCHET_CONTENT_DIR was not followed"
