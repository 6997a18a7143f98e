#!/usr/bin/env bash
# Turns one sound recipe into the mono WAV file that the game loads.
#
#   synthesise.sh RECIPE.recipe OUT.wav
#
# A recipe is a short shell script. It says how long the sound is and what is played when:
#
#   length 1.2                # seconds; or `loop 8`, which wraps every tail round to the start
#   tempo 120                 # optional: times and lengths below are then in beats
#   at 0 bell C6 0.8 -3       # time, instrument, pitch, length, gain in dB
#   run 0.1 0.08 pluck 0.4 -6 C5 E5 G5 . C6   # start, step, instrument, length, gain, pitches ('.' rests)
#   room 40                   # optional: reverberance, 0 to 100
#   peak -4                   # optional: the loudest sample in dB; the default is -3
#
# Everything is in C major. The instruments are in instruments.sh.
set -euo pipefail

rate=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds=1 loops=false beat=1 reverberance=0 loudest=-3
voices=()

calc() { awk "BEGIN { printf \"%.5f\", $1 }"; }

# tone EFFECTS...: what an instrument calls to make its note. -R makes noise the same in every build.
tone() { sox -R -n -r "$rate" -c 1 -e floating-point -b 32 "$note" "$@"; }

# shellcheck source=sound/instruments.sh
source "$(dirname "$0")/sound/instruments.sh"

length() { seconds=$1; }
loop() { seconds=$1 loops=true; }
tempo() { beat=$(calc "60 / $1"); }
room() { reverberance=$1; }
peak() { loudest=$1; }

# Equal temperament from a name such as C5 or F#3; a plain number is already in hertz.
hertz() {
    [[ $1 =~ ^([A-G])(#?)([0-9])$ ]] || { echo "$1"; return; }
    local -A semitones=([C]=-9 [D]=-7 [E]=-5 [F]=-4 [G]=-2 [A]=0 [B]=2)
    calc "440 * 2 ^ ((${semitones[${BASH_REMATCH[1]}]} + ${#BASH_REMATCH[2]}) / 12 + ${BASH_REMATCH[3]} - 4)"
}

at() {
    local note=$work/$2-$3-$4.wav voice=$work/voice${#voices[@]}.wav
    [[ -f $note ]] || "$2" "$(hertz "$3")" "$(calc "$4 * $beat")"
    # The headroom keeps the mix from clipping before it is normalised.
    sox "$note" "$voice" gain "$(calc "${5:-0} - 24")" pad "$(calc "$1 * $beat")"
    voices+=(-v 1 "$voice")
}

run() {
    local time=$1 step=$2 instrument=$3 held=$4 gain=$5 pitch
    for pitch in "${@:6}"; do
        [[ $pitch == . ]] || at "$time" "$instrument" "$pitch" "$held" "$gain"
        time=$(calc "$time + $step")
    done
}

# shellcheck source=/dev/null
source "$1"

note=$work/silence.wav tone trim 0 "$(calc "2 * $seconds")"
effects=()
((reverberance == 0)) || effects=(reverb "$reverberance" 50 70)
sox -m -v 1 "$work/silence.wav" "${voices[@]}" "$work/mix.wav" "${effects[@]}"

if $loops; then
    sox "$work/mix.wav" "$work/head.wav" trim 0 "$seconds"
    sox "$work/mix.wav" "$work/tail.wav" trim "$seconds" "$seconds"
    sox -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" "$work/sound.wav"
else
    sox "$work/mix.wav" "$work/sound.wav" fade t 0 "$seconds" "$(calc "$seconds / 8")"
fi
mkdir -p "$(dirname "$2")"
sox -R -D "$work/sound.wav" -e signed-integer -b 16 "$2" gain -n "$loudest"
