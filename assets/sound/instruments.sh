# The instruments of the sound recipes. Each takes a pitch in hertz and a length in seconds, and
# starts and ends in silence, so that no note clicks.

# partials HZ SECONDS 'RATIO...' MIX EFFECTS...: sines at multiples of a pitch, mixed down.
partials() {
    local waves=() ratio
    for ratio in $3; do waves+=(sine "$(calc "$1 * $ratio")"); done
    tone synth "$2" "${waves[@]}" remix -m "$4" "${@:5}"
}

# Pitched.
bell() { partials "$1" "$2" '1 2 3.01 4.2' 1v.55,2v.22,3v.1,4v.05 fade q 0.002 fade l 0 "$2" "$2"; }
marimba() { partials "$1" "$2" '1 4' 1v.75,2v.15 fade q 0.003 fade l 0 "$2" "$2"; }
bass() { partials "$1" "$2" '1 2 3' 1v.6,2v.25,3v.08 fade t 0.008 "$2" "$(calc "$2 * 0.8")"; }
flute() { partials "$1" "$2" '1 2 3' 1v.45,2v.1,3v.04 tremolo 5.5 18 fade q 0.03 "$2" "$(calc "$2 * 0.4")"; }
pad() { partials "$1" "$2" '1 1.004 2 2.994' 1v.2,2v.2,3v.08,4v.03 fade h "$(calc "$2 * 0.3")" "$2" "$(calc "$2 * 0.5")"; }
pluck() { tone synth "$2" pluck "$1" gain -5 lowpass 4500 fade q 0.002 "$2" "$(calc "$2 * 0.7")"; }
horn() { tone synth "$2" sawtooth "$1" gain -9 lowpass "$(calc "$1 * 3.5")" fade q 0.02 "$2" "$(calc "$2 * 0.35")"; }

# Percussion; the pitch sets the colour.
thump() { tone synth "$2" sine "$(calc "$1 * 2")/$(calc "$1 * 0.7")" gain -2 fade q 0.002 fade l 0 "$2" "$2"; }
knock() { tone synth "$2" whitenoise gain -12 bandpass "$1" 5q gain -n -2 fade q 0.001 fade l 0 "$2" "$2"; }
shaker() { tone synth "$2" whitenoise gain -12 highpass "$1" fade q 0.006 fade l 0 "$2" "$2"; }
whoosh() { tone synth "$2" pinknoise gain -6 bandpass "$1" 1q gain -n -6 fade h "$(calc "$2 * 0.45")" "$2" "$(calc "$2 * 0.5")"; }
