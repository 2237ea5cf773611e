#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine: installs what is missing,
# configures, builds, then plays the game or runs every test.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${RICOCHET_JOBS:-$(nproc 2>/dev/null || echo 2)}"
PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libbox2d-dev libsqlite3-dev nlohmann-json3-dev libglm-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
  xvfb xauth desktop-file-utils appstream help2man clang-format
)
# The fuzz command's own: clang and its libFuzzer runtime.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
FUZZ_JOBS="${RICOCHET_FUZZ_JOBS:-4}"

# The suites of the advertising SDK and of the game's advertising classes, and the service
# start-up with the log lines its worker thread writes.
TSAN_SUITES='AdWorker*:RewardedAd*:MobileAds*:MainThreadDispatcher*:AdvertPanel*:AdUnitConfig*:AdNetworkMode*:Ads*:RewardedVideo*:LoadingAdPanel*:MediationAdsManager*:RewardedOnComplete*:FailureVideos*:FailureSecondChance*:Completion.TheRewardButtons*:Levels*:LevelReplays*:Covers*:Outcome*:Services*'

usage() {
  echo "usage: $0 play [ricochet options...] | test | tsan | bench | fuzz [SECONDS] | monkey [SEEDS]" >&2
  exit 2
}

missing_packages() {
  local p
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

install_packages() {
  local missing
  missing="$(missing_packages "$@")"
  [[ -z "$missing" ]] && return 0
  local sudo=()
  [[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
  echo "installing: $(echo $missing | tr '\n' ' ')"
  # shellcheck disable=SC2086
  if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing; then
    "${sudo[@]}" apt-get update
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
  fi
}

build() {
  local dir="$1" type="$2"
  cmake -S "$ROOT" -B "$ROOT/$dir" -DCMAKE_BUILD_TYPE="$type" >/dev/null
  cmake --build "$ROOT/$dir" -j "$JOBS"
}

# The seed corpus of a harness: the real content files that reader reads, and the few
# seeds of fuzz/seeds/ for the data folder's files and the store.
seed_corpus() {
  local reader="$1" into="$2" c="$ROOT/content"
  mkdir -p "$into"
  case "$reader" in
    scene) cp "$c"/scenes/*.json "$c"/demo/*.json "$into"/ ;;
    template) cp "$c"/templates/*.json "$into"/ ;;
    scene_list) cp "$c"/scenes.json "$into"/ ;;
    animator) cp "$c"/animators/*.json "$into"/ ;;
    clips) cp "$c"/audio/clips.json "$into"/ ;;
    art) cp "$c"/art/*.json "$into"/ ;;
    links) cp "$c"/config/links.json "$into"/ ;;
    ad_units) cp "$c"/config/ads.json "$into"/ ;;
    replay) cp "$c"/replays/*.replay "$into"/ ;;
  esac
  if [[ -d "$ROOT/fuzz/seeds/$reader" ]]; then cp "$ROOT/fuzz/seeds/$reader"/* "$into"/; fi
}

# A dictionary of every field name and text of the content, for the JSON readers.
content_dictionary() {
  grep -rhoE '"[A-Za-z_][A-Za-z0-9_ ./#-]{0,40}"' "$ROOT/content" --include='*.json' |
    sort -u | sed 's/"/\\"/g; s/^/"/; s/$/"/'
}

fuzz() {
  local seconds="$1" out="$ROOT/build-fuzz/runs" reader running=0
  install_packages "${FUZZ_PACKAGES[@]}"
  cmake -S "$ROOT" -B "$ROOT/build-fuzz" -DCMAKE_BUILD_TYPE=Fuzz -DRC_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build "$ROOT/build-fuzz" -j "$JOBS"
  mkdir -p "$out"
  content_dictionary >"$out/content.dict"
  for harness in "$ROOT"/build-fuzz/fuzz/fuzz_*; do
    reader="${harness##*/fuzz_}"
    local corpus="$out/corpus/$reader" dict="$out/content.dict"
    [[ -f "$ROOT/fuzz/dicts/$reader.dict" ]] && dict="$ROOT/fuzz/dicts/$reader.dict"
    [[ "$reader" == store ]] && dict=""
    seed_corpus "$reader" "$corpus"
    mkdir -p "$ROOT/fuzz/crashes/$reader"
    # Crashes land in fuzz/crashes/<reader>/, where the test command reads them again.
    "$harness" "$corpus" ${dict:+-dict="$dict"} -max_total_time="$seconds" -timeout=20 \
      -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$ROOT/fuzz/crashes/$reader/" >"$out/$reader.log" 2>&1 &
    running=$((running + 1))
    if ((running >= FUZZ_JOBS)); then wait -n || true; running=$((running - 1)); fi
  done
  wait || true
  for log in "$out"/*.log; do
    printf '%-16s %s\n' "$(basename "$log" .log)" \
      "$(grep -E '^stat::(number_of_executed_units|average_exec_per_sec):' "$log" | tr '\n' ' ')"
  done
  find "$ROOT/fuzz/crashes" -type f -newer "$out/content.dict" \
    \( -name 'crash-*' -o -name 'oom-*' -o -name 'timeout-*' -o -name 'leak-*' \) -print
}

cmd="${1:-}"
[[ -z "$cmd" ]] && usage
shift
case "$cmd" in
  play)
    install_packages
    build build Release
    exec "$ROOT/build/app/ricochet" "$@"
    ;;
  test)
    install_packages
    build build-asan Asan
    (cd "$ROOT/build-asan" && ctest --output-on-failure -j "$JOBS")
    build build Release
    cd "$ROOT/build" && exec ctest --output-on-failure -j "$JOBS"
    ;;
  tsan)
    # The advertising tests under the thread sanitizer: the network's thread and the frame
    # thread must only meet through the hand-over.
    install_packages
    build build-tsan Tsan
    exec "$ROOT/build-tsan/tests/rc_tests" --gtest_filter="$TSAN_SUITES"
    ;;
  fuzz) fuzz "${1:-60}" ;;
  monkey)
    # SEEDS seeds per scene (default 50) on the sanitizer build, one scene per job.
    install_packages
    build build-asan Asan
    cd "$ROOT/build-asan" &&
      RICOCHET_MONKEY_SEEDS="${1:-50}" ctest --output-on-failure -j "$JOBS" -R 'Monkey' -V |
      grep -E '^[0-9]+: monkey:|tests passed|Failed|\*\*\*'
    ;;
  bench)
    install_packages
    build build Release
    for b in "$ROOT"/build/bench/bench_*; do "$b"; done
    ;;
  *) usage ;;
esac
