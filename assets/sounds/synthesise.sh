#!/bin/sh
# Usage: synthesise.sh EFFECT OUTPUT.mp3
#
# Each effect is a few voices laid over one another. Every voice starts and ends in silence, so nothing
# clicks, and the pitches come from C major, so effects that overlap still sound well together.
set -eu

effect=$1
output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
voices=0

# -R fixes the noise, so that every build gives the same files.
run_sox() {
    "${SOX:-sox}" -R "$@"
}

# voice START LENGTH VOLUME WAVE...: a wave that is struck and dies away. Times are in seconds.
voice() {
    start=$1 length=$2 volume=$3
    shift 3
    voices=$((voices + 1))
    run_sox -r 44100 -n -c 1 -b 32 "$work/$voices.wav" synth "$length" "$@" \
        fade h 0.005 fade t 0 "$length" "$length" fade t 0 "$length" "$length" vol "$volume" pad "$start"
}

# mallet START LENGTH HERTZ: a wooden bar, whose bright overtone is gone almost at once.
mallet() {
    voice "$1" "$2" 0.2 sine "$3"
    voice "$1" 0.04 0.03 sine $(($3 * 4))
}

# bell START LENGTH HERTZ: a small chime, whose overtones ring on.
bell() {
    voice "$1" "$2" 0.2 sine "$3"
    voice "$1" "$2" 0.04 sine $(($3 * 2))
    voice "$1" 0.12 0.02 sine $(($3 * 3))
}

# finish PEAK: mixes the voices, with the loudest moment at PEAK decibels.
finish() {
    mkdir -p "$(dirname "$output")"
    run_sox --combine mix "$work"/*.wav -C 96 "$output" gain -n "$1" pad 0 0.03
}

C4=262 G4=392 C5=523 E5=659 G5=784 A5=880 C6=1047 E6=1319 G6=1568

case $effect in
btn) # a dry tick
    voice 0 0.045 0.2 sine 1100/800
    voice 0 0.03 0.1 sine $G4
    finish -16
    ;;
input) # one round note
    mallet 0 0.18 $E5
    finish -12
    ;;
select) # a latch: two quick notes upwards
    mallet 0 0.07 $C5
    mallet 0.06 0.14 $G5
    finish -12
    ;;
erase) # a brush over paper, falling
    voice 0 0.16 0.5 pinknoise vol 0.5 bandpass 1800 1.2q fade h 0.04
    voice 0 0.14 0.04 sine 620/300
    finish -15
    ;;
hint) # a sparkle
    bell 0 0.25 $C6
    bell 0.07 0.25 $E6
    bell 0.14 0.4 $G6
    finish -14
    ;;
invalid) # two low notes downwards
    voice 0 0.12 0.2 triangle 247 lowpass 1500
    voice 0.11 0.2 0.2 triangle 196 lowpass 1500
    finish -10
    ;;
win) # a run up, a turn and a closing chord
    bell 0 0.3 $C5
    bell 0.13 0.3 $E5
    bell 0.26 0.3 $G5
    bell 0.39 0.4 $C6
    bell 0.65 0.25 $A5
    bell 0.78 0.25 $G5
    for pitch in $C4 $E5 $G5 $C6; do
        bell 0.95 1.0 "$pitch"
    done
    finish -7
    ;;
*)
    echo "synthesise.sh: no effect is called '$effect'" >&2
    exit 2
    ;;
esac
