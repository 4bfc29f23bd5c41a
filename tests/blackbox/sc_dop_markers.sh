#!/usr/bin/env bash
# DSD through the level control: inserted and dropped DoP frames must keep the 0x05/0xFA marker alternation
# intact on every frame and in every channel.
#   sc_dop_markers.sh insert24|insert32|drop24|native32
# native32: native DSD in 32-bit words, where inserted frames are idle patterns (0x69 / 0x96) instead.
. "$(dirname "$0")/lib.sh"
case=${1:?case}
width=3
[ "$case" = insert32 ] && width=4
[ "$case" = native32 ] && width=4
fb=$((2 * width))

prefill=0
[ "$case" = drop24 ] && prefill=250
if [ "$case" = native32 ]; then
  # The receiver starts playing once its buffer holds its target: a device clock 1 % fast drains it below
  # its band within the stream, so that the level control inserts.
  QARN_DUMP_SINK="$WORK/dump.raw" start_cli --sink "device:virtual:$WORK/out.raw?native=1&ppm=10000" --seconds 5
  send sender.out --native --rate 2822400 --bits 32 --seconds 3 --save sent.raw
  wait_cli
  has sender.out "reply: ok dev=2822400Hz/32bit,src=2822400Hz,bits=32->32"
else
  QARN_DUMP_SINK="$WORK/dump.raw" start_cli --sink "device:virtual:$WORK/out.raw?rates=176400" --seconds 5
  send sender.out --dop --rate 176400 --bits $((8 * width)) --seconds 3 --prefill-ms $prefill --save sent.raw
  wait_cli
  has sender.out "reply: ok dev=176400Hz/$((8 * width))bit"
fi
has cli.out "[bridge] DSD 写粒度: 攒到 2048 帧($((2048 * fb)) B)再写设备(逐包写实测会让 DoP 静音)"
cmp -s out.raw dump.raw || fail "device file and dump differ"

if [ "$case" != native32 ]; then
# Every frame: both channels carry the same marker, and it alternates with the previous frame's.
od -An -v -tx1 -w$fb out.raw | awk -v w=$width '
  { m = $(w); m2 = $(2 * w)
    if (m != "05" && m != "fa") { print "frame " NR-1 ": no marker (" $0 ")"; exit 1 }
    if (m != m2) { print "frame " NR-1 ": channels disagree (" $0 ")"; exit 1 }
    if (NR > 1 && m == prev) { print "frame " NR-1 ": marker repeats " m; exit 1 }
    prev = m }' >markers.txt || fail "$(cat markers.txt)"
fi

ins=$(field cli.out "[bridge] FINAL" dsd_ins)
drops=$(field cli.out "[bridge] FINAL" dsd_drop)
frames_out=$(($(stat -c %s out.raw) / fb))
frames_in=$(($(stat -c %s sent.raw) / fb))
note "dsd_ins=$ins dsd_drop=$drops frames sent=$frames_in written=$frames_out"
case $case in
insert* | native32)
  [ "${ins:-0}" -gt 0 ] || fail "the level control inserted nothing (the buffer starts below its band)"
  expect_eq "$frames_out" $((frames_in + ins - drops)) "frames written = sent + inserted - dropped"
  # A busy machine may also push the level above its band; then frames were dropped as well.
  [ "$drops" = 0 ] || pass
  # Without the inserted idle frames (DSD bytes 0x69) the output is exactly the input.
  idle=$([ $width = 3 ] && echo '^69 69 .. 69 69 ..$' || echo '^00 69 69 .. 00 69 69 ..$')
  [ "$case" = native32 ] && idle='^69 69 69 69 96 96 96 96$'
  od -An -v -tx1 -w$fb out.raw | sed 's/^ //' | grep -v "$idle" >out.frames
  od -An -v -tx1 -w$fb sent.raw | sed 's/^ //' >sent.frames
  cmp -s out.frames sent.frames || fail "apart from inserted frames the output differs: $(diff out.frames sent.frames | head -5)"
  ;;
drop24)
  [ "${drops:-0}" -gt 0 ] || fail "the level control dropped nothing (prefill should put it above its band)"
  expect_eq "$frames_out" $((frames_in + ins - drops)) "frames written = sent + inserted - dropped"
  ;;
esac
pass
