#!/usr/bin/env bash
# Measures the game's speed and memory against a bare program that draws one picture in the same window.
# Only the ratios mean anything, and only on a machine that is otherwise idle.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$(readlink -f "$0")")/.."

if [[ ${1:-} != --on-own-display ]]; then
    source scripts/prepare.sh
    install_packages
    build release orchard-glow bench-bare bench-tour bench-logic >/dev/null
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset' bench/run.sh --on-own-display
fi

programs=$PWD/build/release
picture=$programs/assets/art/1x/loading/title.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# row WHAT GAME BARE UNIT LIMIT [REMARK]
row() {
    awk -v what="$1" -v game="$2" -v bare="$3" -v unit="$4" -v limit="$5" -v remark="${6:-}" 'BEGIN {
        printf "%-36s %6.1f %-3s / %6.1f = %4.2f times (at most %s)%s\n", what, game, unit, bare, game / bare, limit, remark }'
}

milliseconds() {
    local began=$EPOCHREALTIME
    "$@" &>/dev/null
    awk "BEGIN { print ($EPOCHREALTIME - $began) * 1000 }"
}

median() { sort -n "$1" | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }

for _ in {1..31}; do
    milliseconds "$programs/bench-bare" "$picture" 1 >>"$work/bare"
    milliseconds "$programs/orchard-glow" --data-dir "$work/start" --scene Plumtide --frames 1 >>"$work/game"
done
row "start, one frame and quit" "$(median "$work/game")" "$(median "$work/bare")" ms 1.5

read -r bare_frame bare_memory < <("$programs/bench-bare" "$picture" 2000)
"$programs/bench-tour" "$work/tour" >"$work/costs" 2>"$work/log" || { tail -n 3 "$work/log"; exit 1; }
while read -r kind first second third; do
    case $kind in
    frame) row "frame: $first" "$second" "$bare_frame" ms 3 ", $third draw calls (at most 30)" ;;
    memory) row "peak memory after every scene" "$first" "$bare_memory" MiB 1.5 ;;
    esac
done <"$work/costs"

echo
echo "Logic alone: game_seconds should be at least 300/s, and growth_KiB under 1024."
cd "$work"
"$programs/bench-logic" 2>/dev/null
