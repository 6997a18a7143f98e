#!/usr/bin/env bash
# Plays the game and takes the README's pictures, into docs/screenshots.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

source scripts/prepare.sh
install_packages
build release orchard-drive >/dev/null

drive=$PWD/build/release/orchard-drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p docs/screenshots
cd docs/screenshots

# The free bonus falls due after three hours, and brings the next of the five bonuses.
next_bonus=$'clock 10801\nwait 6\npress CollectBonus\nwait 4.5'
close_advert=$'wait 0.5\npress CloseAdvert'

"$drive" --data-dir "$work" --seed 1 >"$work/replies" 2>/dev/null <<END
wait 0.7
shot title.png
wait 2
press Spin
wait 2.7
shot slots.png
press PayTable
wait 1
press red
wait 1.5
shot gamble.png
press collect
$next_bonus
press ButtonHorseRed
wait 6
shot race.png
wait 25
press Back
$close_advert
$next_bonus
press Chest
wait 0.5
press Chest
wait 2
shot chests.png
press Chest
wait 4
$close_advert
$next_bonus
shot wheel.png
swipe 160 250 320 250 0.15
wait 10
press Leave
$close_advert
$next_bonus
$(printf 'press Card\nwait 1\n%.0s' {1..8})
shot memory.png
press Card
wait 5
press Leave
$close_advert
$next_bonus
press Roll
wait 2.6
shot dice.png
END

if grep '"ok":false' "$work/replies"; then
    echo "The game no longer goes the way that this script expects." >&2
    exit 1
fi
