#!/usr/bin/env bash
# Turns one drawing into the two pictures that the game loads: one at the design size, for small
# windows, and one at twice that.
#
#   rasterise.sh DRAWING.svg SINGLE.png DOUBLE.png
set -euo pipefail

drawing=$1
mkdir -p "$(dirname "$2")" "$(dirname "$3")"

# rsvg-convert will not follow a reference out of the drawing's folder, so the shared palette and
# shapes are pasted in first.
whole=$(xmllint --xinclude --nofixup-base-uris --nonet "$drawing")
rsvg-convert --zoom 1 --output "$2" <<<"$whole"
rsvg-convert --zoom 2 --output "$3" <<<"$whole"
