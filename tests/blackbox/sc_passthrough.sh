#!/usr/bin/env bash
# What the sender sent is what reaches the device, byte for byte: with the virtual device (its file holds
# every byte written) and with the raw dump of QARN_DUMP_SINK.
#   sc_passthrough.sh iec|pcm24|pcm16|float
. "$(dirname "$0")/lib.sh"
case=${1:?case}

# tail_equal A B BYTES: the last BYTES of both files are identical.
tail_equal() { cmp -s <(tail -c "$3" "$1") <(tail -c "$3" "$2"); }

stream() {  # stream SINK SENDER-ARGS...
  local sink=$1
  shift
  QARN_DUMP_SINK="$WORK/dump.raw" start_cli --sink "$sink" --seconds 5
  send sender.out --session 5 --save sent.raw --prefill-ms 100 --packet-frames 48 "$@"
  wait_cli
  expect_eq "$CLI_RC" 0 "exit code"
}

check_counters() {  # check_counters FRAMES [SPELLS]
  local line in lost bad drop out slack=$((32 + 4 * ${2:-0}))
  line=$(grep -F "[bridge] FINAL" cli.out)
  in=$(field cli.out "[bridge] FINAL" in)
  out=$(field cli.out "[bridge] FINAL" out)
  lost=$(field cli.out "[bridge] FINAL" lost)
  bad=$(field cli.out "[bridge] FINAL" bad)
  drop=$(field cli.out "[bridge] FINAL" drop)
  expect_eq "$in" "$1" "frames in ($line)"
  expect_eq "$lost/$bad/$drop" "0/0/0" "lost/bad/drop ($line)"
  # Each spell of clock correction may move the count by a frame or two (SPELLS: the traced ones).
  [ $((in - out)) -le $slack ] && [ $((out - in)) -le $slack ] || fail "frames out $out against in $in"
  # The statistics lines of the run: at least one while streaming, with the clock line after it.
  grep -q "^\[bridge\] in=[0-9]* out=[0-9]* frames lost=0 bad=0 underrun=[0-9]* drop=0 pkt=[0-9]* wrong=0 late=0 xrun=[0-9]* xrun_known=1 dsd_drop=0 dsd_ins=0 dsd_skip=0$" cli.out ||
    fail "no statistics line of the expected form"
  grep -A1 "^\[bridge\] in=" cli.out | grep -q "^\[bridge\] clock ppm=[-+][0-9]*\.[0-9]$" || fail "no clock line"
}

case $case in
iec)
  # An encoded bitstream is never resampled or level-controlled: identical from the first byte.
  # Sent from a file of random bytes, two seconds of 16-bit stereo frames.
  head -c $((96000 * 4)) /dev/urandom >src.raw
  stream "device:virtual:$WORK/out.raw?iec=1&rates=48000" --bits 16 --encoding 11 --enc-channels 6 --file src.raw
  cmp sent.raw src.raw || fail "the sender did not send the file as it is"
  cmp out.raw sent.raw || fail "device output differs from what was sent"
  cmp dump.raw sent.raw || fail "dump differs from what was sent"
  has cli.out "48000 Hz 2 ch 16-bit PCM (passthrough encoded 6ch)"
  check_counters 96000
  ;;
pcm24 | pcm16 | float)
  # PCM goes through the clock correction. Whenever it resamples, the receiver's resample trace names the
  # output frames it changed and the input frame the unchanged output continues from; every frame outside
  # those runs must be the sender's own, to the last byte. A loaded machine moves the buffer level and so
  # brings more runs, but never a changed frame outside them.
  rate=$([ "$case" = pcm16 ] && echo 44100 || echo 48000)
  for attempt in 1 2 3; do
    rm -f out.raw dump.raw
    case $case in
    pcm24) QARN_BRIDGE_RESAMPLE_TRACE=1 stream "device:virtual:$WORK/out.raw" --bits 24 --seconds 3 ;;
    pcm16) QARN_BRIDGE_RESAMPLE_TRACE=1 stream "device:virtual:$WORK/out.raw?rates=44100&bits=16" --rate 44100 --bits 16 --seconds 3 ;;
    float) QARN_BRIDGE_RESAMPLE_TRACE=1 stream "device:virtual:$WORK/out.raw?float=1" --bits 32 --float --seconds 3 ;;
    esac
    cmp out.raw dump.raw || fail "the device got something else than the playback path handed it"
    check_counters $((rate * 3)) "$(count cli.out "重采样段")"
    fb=$(grep -o "frame=[0-9]* B" cli.out | head -1 | tr -dc 0-9)
    total=$(($(stat -c %s out.raw) / fb))
    # Walk the unchanged stretches between the traced runs: each is compared byte for byte with the input.
    unchanged=0 out_at=0 in_at=0
    while read -r from to input; do
      len=$((from - out_at))
      if [ "$len" -gt 0 ]; then
        cmp -s -i $((out_at * fb)):$((in_at * fb)) -n $((len * fb)) out.raw sent.raw ||
          fail "output frames $out_at..$from are not input frames $in_at.. though no resampling was reported"
        unchanged=$((unchanged + len))
      fi
      out_at=$to in_at=$input
    done < <(sed -n 's/^\[bridge\] 重采样段: 输出帧 \([0-9]*\)\.\.\([0-9]*\), 其后的输出接输入帧 \([0-9]*\)$/\1 \2 \3/p' cli.out)
    len=$((total - out_at))
    if [ "$len" -gt 0 ]; then
      cmp -s -i $((out_at * fb)):$((in_at * fb)) -n $((len * fb)) out.raw sent.raw ||
        fail "output frames $out_at..$total are not input frames $in_at.. though no resampling was reported"
      unchanged=$((unchanged + len))
    fi
    note "run $attempt: $(count cli.out "重采样段") resampled runs, $unchanged of $total frames unchanged"
    # Normally all but about 50 ms at the start; a run where load kept the correction busy most of the time
    # proves too little about the unchanged path, so it is repeated.
    [ "$unchanged" -ge "$rate" ] && pass
  done
  fail "fewer than one second of $total frames passed unchanged in three runs"
  ;;
*) fail "unknown case $case" ;;
esac
pass
