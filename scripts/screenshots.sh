#!/usr/bin/env bash
# Remakes the README's pictures from the replays, headless, so that they show the game as it
# is: a level in play, its completion panel and the main menu.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
GAME="$ROOT/build/app/ricochet"
OUT="$ROOT/docs/screenshots"
[[ -x "$GAME" ]] || { echo "build the game first: ./scripts/ricochet.sh play --help" >&2; exit 1; }
mkdir -p "$OUT"
DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT

# Level 2: the first bank shot is on its way off the stone roof.
"$GAME" --headless --scene Level2 --data-dir "$DATA/level" \
  --replay "$ROOT/content/replays/Level2.replay" --frames 60 \
  --screenshot "52:$OUT/level.png"
# Level 1 won by its replay: the completion panel with its stars and coins.
"$GAME" --headless --scene Level1 --data-dir "$DATA/complete" \
  --replay "$ROOT/content/replays/Level1.replay" --screenshot "420:$OUT/completion.png"
# The menu as a returning player sees it, landscape and portrait: a first visit that starts
# Level1, then a second start of the app whose cross-promotion panel is closed.
for shape in landscape:1280x720 portrait:720x1280; do
  name="${shape%%:*}"
  "$GAME" --headless --scene 3_MainMenu --data-dir "$DATA/menu-$name" \
    --replay "$ROOT/content/replays/3_MainMenu.replay" >/dev/null
  "$GAME" --headless --window "${shape#*:}" --scene 3_MainMenu --data-dir "$DATA/menu-$name" \
    --replay "$ROOT/content/replays/3_MainMenu.return.replay" \
    --screenshot "50:$OUT/menu-$name.png"
done
echo "written: $OUT/level.png $OUT/completion.png $OUT/menu-landscape.png $OUT/menu-portrait.png"
