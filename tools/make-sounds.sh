#!/bin/sh
# Makes the eight sound effects of the game with sox, from noise and simple
# waveforms only (no recordings). Output: 16-bit PCM mono WAV, 22050 Hz, each
# normalised to a peak of -3 dBFS (the two tonal ones to -6 dBFS), with short
# fades at both ends.
#
# Usage: tools/make-sounds.sh [OUTPUT_DIR]      (default: assets/sounds)
# Needs: sox (apt-get install sox). Runs sox in repeatable mode (-R), so the
# same sox version gives the same files.
set -eu

out=${1:-"$(cd "$(dirname "$0")/.." && pwd)/assets/sounds"}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

RATE=22050
BEND_LAG=0.045  # the bend effect starts its output this late; cut it off
# gen FILE LENGTH EFFECT...   synthesise from nothing
gen() {
    f=$1; shift
    sox -R -n -r $RATE -c 1 -b 16 "$tmp/$f" synth "$@"
}
# finish INPUT NAME [PEAK_DB]   normalise (default peak -3 dBFS), de-click,
# write NAME.WAV
finish() {
    sox -R "$1" -r $RATE -c 1 -b 16 -e signed-integer "$out/$2.WAV" \
        fade t 0.002 -0 0.006 gain -n "${3:--3}"
}

# ---- TUSOVKA: the riffle of a shuffle, ~0.6 s --------------------------------
# A run of short filtered noise ticks (length ms : gap ms : level) with gaps
# that close up and open again, ending in a soft settle.
i=0
set --
for tick in \
    9:30:0.55 8:24:0.70 10:21:0.80 8:18:0.90 9:16:1.00 8:15:0.95 10:14:1.00 \
    8:13:0.90 9:12:1.00 8:12:0.95 9:11:1.00 8:11:0.90 10:12:1.00 8:12:0.95 \
    9:13:0.90 8:14:0.85 9:15:0.80 8:17:0.70 10:20:0.60 8:24:0.50 9:30:0.40
do
    len=${tick%%:*}; rest=${tick#*:}; gap=${rest%%:*}; amp=${rest#*:}
    i=$((i + 1))
    t=$(printf '0.%03d' "$len"); d=$(printf '0.%03d' $((len - 1))); g=$(printf '0.%03d' "$gap")
    gen "t$i.wav" "$t" whitenoise vol 0.4 \
        highpass 1200 lowpass 6500 fade l 0.0008 "$t" "$d" vol "$amp"
    sox -R -n -r $RATE -c 1 -b 16 "$tmp/g$i.wav" trim 0 "$g"
    set -- "$@" "$tmp/t$i.wav" "$tmp/g$i.wav"
done
sox -R "$@" "$tmp/ticks.wav"
# a faint rustle under the ticks
len=$(soxi -D "$tmp/ticks.wav")
gen bed.wav "$len" pinknoise vol 0.4 highpass 2000 lowpass 6000 \
    fade h 0.05 "$len" 0.15 vol 0.12
sox -R -m "$tmp/ticks.wav" "$tmp/bed.wav" "$tmp/riffle.wav"
gen settle.wav 0.09 brownnoise vol 0.4 lowpass 900 fade l 0.004 0.09 0.08 vol 0.35
sox -R "$tmp/riffle.wav" "$tmp/settle.wav" "$tmp/shuffle.wav"
finish "$tmp/shuffle.wav" TUSOVKA

# ---- RAZDACHA: one card dealt, a soft flick ~80 ms ---------------------------
gen flick.wav 0.08 pinknoise vol 0.4 highpass 1800 lowpass 7500 \
    fade h 0.003 0.08 0.072
finish "$tmp/flick.wav" RAZDACHA

# ---- JUMP: a card hops under the mouse, a light blip ~70 ms ------------------
gen blip.wav 0.07 sine 740:1480 fade h 0.006 0.07 0.05
gen blip2.wav 0.07 sine 1480:2960 fade h 0.006 0.07 0.05 vol 0.2
sox -R -m "$tmp/blip.wav" "$tmp/blip2.wav" "$tmp/jump.wav"
finish "$tmp/jump.wav" JUMP -6  # pure tones sound louder: a little lower

# ---- HOD: a card laid on the table, a soft snap ~120 ms ----------------------
gen click.wav 0.12 whitenoise vol 0.4 highpass 900 lowpass 5000 fade h 0.0005 0.12 0.117
gen thump.wav 0.12 sine 170:120 fade l 0.002 0.12 0.11 vol 0.5
sox -R -m "$tmp/click.wav" "$tmp/thump.wav" "$tmp/hod.wav"
finish "$tmp/hod.wav" HOD

# ---- HODKOZYR: a trump laid, a firmer snap and a bright tone ~200 ms ---------
gen kclick.wav 0.2 whitenoise vol 0.4 highpass 700 lowpass 6000 fade l 0.0005 0.2 0.19
gen kthump.wav 0.2 sine 190:110 fade l 0.001 0.2 0.18
gen ktone1.wav 0.2 sine 1318.5 fade h 0.004 0.2 0.17 vol 0.45
gen ktone2.wav 0.2 sine 1975.5 fade h 0.004 0.2 0.15 vol 0.25
sox -R "$tmp/ktone1.wav" "$tmp/ktone1d.wav" pad 0.015 trim 0 0.2
sox -R "$tmp/ktone2.wav" "$tmp/ktone2d.wav" pad 0.015 trim 0 0.2
sox -R -m "$tmp/kclick.wav" "$tmp/kthump.wav" "$tmp/ktone1d.wav" "$tmp/ktone2d.wav" "$tmp/kozyr.wav"
finish "$tmp/kozyr.wav" HODKOZYR

# ---- HODERR: a refused move, a short low buzz ~150 ms ------------------------
gen buzz1.wav 0.15 square 110 vol 0.4 lowpass 1400 fade t 0.006 0.15 0.03
gen buzz2.wav 0.15 sawtooth 116.5 vol 0.4 lowpass 1400 fade t 0.006 0.15 0.03
sox -R -m "$tmp/buzz1.wav" "$tmp/buzz2.wav" "$tmp/buzz.wav"
finish "$tmp/buzz.wav" HODERR -6

# ---- BITO: the table swept to the discard pile, a swish ~400 ms --------------
gen swish.wav 0.45 pinknoise vol 0.4 highpass 900 lowpass 7000 \
    bend 0.06,700,0.22 trim $BEND_LAG 0.4 fade h 0.14 0.4 0.24
finish "$tmp/swish.wav" BITO

# ---- TAKE: the defender takes the cards, a lower sliding swish ~400 ms -------
gen slide.wav 0.45 brownnoise vol 0.4 highpass 150 lowpass 2500 \
    bend 0.09,-700,0.3 trim $BEND_LAG 0.4 fade h 0.1 0.4 0.26
gen slide2.wav 0.45 pinknoise vol 0.4 highpass 600 lowpass 3000 \
    bend 0.09,-700,0.3 trim $BEND_LAG 0.4 fade h 0.1 0.4 0.26 vol 0.35
sox -R -m "$tmp/slide.wav" "$tmp/slide2.wav" "$tmp/take.wav"
finish "$tmp/take.wav" TAKE

echo "wrote 8 sounds to $out"
