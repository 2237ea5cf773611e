#!/usr/bin/env bash
# Fails when a C++ source does not follow .clang-format. Every source is checked, so every
# changed one is; the whole tree takes under a second.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
if ! out="$(clang-format --dry-run -Werror "${files[@]}" 2>&1)"; then
  echo "$out" | grep -E '^[^ ]+\.(cpp|h):[0-9]+' | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
  echo "run: clang-format -i <file>" >&2
  exit 1
fi
echo "${#files[@]} sources follow .clang-format"
