#!/usr/bin/env bash
# make-samples.sh FOLDER: has sox, flac and lame write audio files, each with NAME.expected beside it: its samples as
# that program's own decoder gives them, in interleaved 32-bit floats.
set -euo pipefail
mkdir -p "$1" && cd "$1"

# signal NAME CHANNELS RATE [FORMAT...]: a sweep, with noise in every second channel.
signal() {
    sox -R -D -n -c "$2" -r "$3" "${@:4}" "$1" synth 0.4 sine 100-3000 pinknoise vol 0.7
}
as_floats() {
    sox -D "$1" -t raw -e floating-point -b 32 "$2.expected"
}
pcm() {
    signal "$@" && as_floats "$1" "$1"
}
with_flac() {
    signal source.wav "$2" "$3" -b "$4" && flac --totally-silent -f -o "$1" source.wav && flac -sfd -o source.wav "$1"
    as_floats source.wav "$1"
}
with_lame() {
    signal source.wav "$2" "$3" -b 16 && lame --silent "${@:4}" source.wav "$1" && lame --silent --decode "$1" source.wav
    as_floats source.wav "$1"
}

for bits in 8 16 24 32; do
    pcm "pcm$bits.wav" 2 44100 -t wavpcm -b $bits
    pcm "pcm$bits.aiff" 2 22050 -b $bits
done
pcm mono32.wav 1 48000 -t wavpcm -b 32
pcm float.wav 6 96000 -t wavpcm -e floating-point -b 32
with_flac stereo16.flac 2 44100 16
with_flac mono24.flac 1 96000 24
with_lame constant.mp3 2 44100 -t -b 128
with_lame variable.mp3 2 48000 -V 2 --add-id3v2 --tt Title
with_lame mpeg25.mp3 1 8000 -t -b 32
rm source.wav
touch made
