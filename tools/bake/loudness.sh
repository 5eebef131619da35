# shellcheck shell=bash
# Measures of a sound file, in dB below full scale; "-inf" for silence.

# statistic NAME FILE [EFFECT...]: one row of sox's statistics. A loudest window is 0.05 s long.
statistic() {
    sox "$2" -n "${@:3}" stats 2>&1 | awk -v name="$1" 'index($0, name) == 1 { print $(split(name, words) + 1) }'
}

# weighted NAME FILE [EFFECT...]: a statistic as the ear takes it, with less of the deep bass and more of the treble.
weighted() {
    statistic "$@" gain -6 highpass 60 treble +4 1500 | awk '{ print ($1 == "-inf" ? $1 : $1 + 6) }'
}

peak() { statistic "Pk lev dB" "$1"; }

# The measure for a tune: its level over the whole length.
mean_loudness() { weighted "RMS lev dB" "$1"; }

# The measure for a one-shot: its level at the loudest moment. The padding lets the meter settle before the attack.
top_loudness() { weighted "RMS Pk dB" "$1" pad 0.3 0.3; }
