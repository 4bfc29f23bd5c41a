#!/usr/bin/env bash
# Sequence accounting under scripted faults (100-frame packets, 100 packets, 48 kHz).
#   sc_sequence.sh drop|dup|swap|corrupt|wrong|jump|reanchor
. "$(dirname "$0")/lib.sh"
case=${1:?case}

start_cli --seconds 3 --stats 1
frames=10000
args=()
case $case in
drop) args=(--drop 10) ;;
dup) args=(--dup 20) ;;
swap) args=(--swap 30) ;;
corrupt) args=(--corrupt 40) ;;
wrong) args=(--wrong-session 50) ;;
jump) args=(--jump 60:1000000) ;;
reanchor) frames=96000; args=(--jump 10:1000000) ;;
esac
send sender.out --session 3 --frames $frames --packet-frames 100 "${args[@]}"
wait_cli
final() { field cli.out "[bridge] FINAL" "$1"; }
diag() { field cli.out "[bridge] 诊断" "$1"; }
got="in=$(final in) lost=$(final lost) bad=$(final bad) late=$(diag late) wrong=$(diag wrongStream)"
note "$got"
case $case in
drop) expect_eq "$got" "in=9900 lost=100 bad=0 late=0 wrong=0" "one packet dropped" ;;
dup) expect_eq "$got" "in=10000 lost=0 bad=0 late=1 wrong=0" "one packet twice" ;;
swap) expect_eq "$got" "in=9900 lost=100 bad=0 late=1 wrong=0" "two packets swapped" ;;
corrupt) expect_eq "$got" "in=9900 lost=100 bad=1 late=0 wrong=0" "one bad checksum"
  has cli.out "[bridge] 丢弃坏包: checksum mismatch" ;;
wrong) expect_eq "$got" "in=9900 lost=100 bad=0 late=0 wrong=1" "one packet of another session"
  has sender.out "reply: need-open" ;;
jump) expect_eq "$got" "in=6100 lost=1000000 bad=0 late=39 wrong=0" "a far-ahead packet"
  has cli.out "[bridge] lost=1000000 frames @seq=6000" ;;
reanchor)
  # The stray sequence number must not stall the stream for good: after about a second of late
  # packets the receiver follows the stream again.
  in=$(final in)
  late=$(diag late)
  # 2 s of stream: about one second is refused as late, the rest arrives.
  [ "$in" -gt 40000 ] && [ "$late" -lt 600 ] || fail "stream stalled after a far-ahead sequence number ($got)"
  ;;
esac
pass
