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

# The suites of the advertising SDK and of the game's advertising classes, and the service
# start-up with the log lines its worker thread writes.
TSAN_SUITES='AdWorker*:RewardedAd*:MobileAds*:MainThreadDispatcher*:AdvertPanel*:AdUnitConfig*:AdNetworkMode*:Ads*:RewardedVideo*:LoadingAdPanel*:MediationAdsManager*:RewardedOnComplete*:FailureVideos*:FailureSecondChance*:Completion.TheRewardButtons*:Levels*:LevelReplays*:Covers*:Outcome*:Services*'

usage() {
  echo "usage: $0 play [ricochet options...] | test | tsan | bench" >&2
  exit 2
}

missing_packages() {
  local p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

install_packages() {
  local missing
  missing="$(missing_packages)"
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
  bench)
    install_packages
    build build Release
    for b in "$ROOT"/build/bench/bench_*; do "$b"; done
    ;;
  *) usage ;;
esac
