# shellcheck shell=bash
# What `tune` and `effect` share: their two arguments, a scratch folder, failure, and the levelling and encoding.
set -euo pipefail
export LC_ALL=C
# shellcheck source=tools/bake/loudness.sh
source "$(dirname "${BASH_SOURCE[0]}")/loudness.sh"

# shellcheck disable=SC2034 # read by the scripts that source this one
readonly RATE=44100
readonly CEILING=-2 # dB; the rest is room for the encoder's overshoot

if [[ $# -ne 2 ]]; then
    echo "usage: $0 SOURCE OUT.ogg" >&2
    exit 2
fi
source=$1 out=$2
work=$(mktemp -d)

clean_up() {
    local status=$?
    rm -rf "$work"
    if ((status != 0)); then
        rm -f "$out"
        echo "$source: cannot be baked" >&2
    fi
}
trap clean_up EXIT

fail() {
    echo "$source: $*" >&2
    exit 1
}

# sox with repeatable noise and no dither, for which a warning (clipping, above all) is a failure.
strict_sox() {
    local said
    said=$(sox -R -D "$@" 2>&1) && [[ -z $said ]] && return
    fail "${said%%$'\n'*}"
}

# tighten IN OUT: removes the silence before a one-shot and the inaudible end of its tail.
tighten() {
    strict_sox "$1" "$2" norm -6 silence 1 1s -60d reverse silence 1 1s -58d fade h 0.01 reverse
}

# encode IN MEASURED WANTED: writes the output, its loudness brought from MEASURED to WANTED. Silence stays silence.
encode() {
    local gain=0
    if [[ $2 != -inf ]]; then
        gain=$(awk -v measured="$2" -v wanted="$3" -v peak="$(peak "$1")" -v ceiling=$CEILING 'BEGIN {
            gain = wanted - measured
            excess = peak + gain - ceiling
            print (excess > 0 ? excess : gain)
            exit excess > 0
        }') || fail "would peak $gain dB too high at a level of $3 dB"
    fi
    mkdir -p "$(dirname "$out")"
    strict_sox "$1" --comment "" --compression 5 "$out" gain "$gain"
}
