#!/usr/bin/env bash
# Discovery on UDP 7401: answers to probes, the 2 s broadcast, the reply rate limit, and a receiver
# that goes on without discovery when the port is held.
#   sc_discovery.sh answers|broadcast|ratelimit|held
. "$(dirname "$0")/lib.sh"
case=${1:?case}

# The listening line comes before the announcer binds UDP 7401: a probe sent between the two is
# lost, so wait for the announcer's own line first.
start_announcing() {
  start_cli "$@"
  wait_for cli.err "已广播发现" 30
}

probe() {  # probe OUT [sender args]: one probe to 127.0.0.1, answers collected for 1.5 s
  local out=$1
  shift
  # Long enough for a late answer on a busy machine, and still catching a second one.
  send "$out" --probe 127.0.0.1 --linger 1500 "$@"
}

case $case in
answers)
  start_announcing
  probe p1.out
  grep -qx 'announce: QARNBRIDGE1|FarlinkCli|7400|1\\n' p1.out || fail "null sink announcement: $(cat p1.out)"
  probe p2.out --probe-text "xxQARNBRIDGE1?yy"
  has p2.out "answers: 1"
  probe p3.out --probe-text "QARNBRIDGE1"
  has p3.out "answers: 0"
  stop_cli
  # The capabilities come from the start-up probes of the device.
  for c in "dop|5644800::" "native|11289600:native=1:" "native|11289600|1:native=1&iec=1:" "none|0|1:rates=48000&iec=1:"; do
    want=${c%%:*}
    params=${c#*:}
    params=${params%:}
    start_announcing --port 7600 --sink "device:virtual:$WORK/d.raw?$params"
    probe p4.out
    grep -qxF "announce: QARNBRIDGE1|FarlinkCli|7600|1|$want\\n" p4.out || fail "device ?$params: $(cat p4.out)"
    cap=${want%%|*}
    rate=$(echo "$want" | cut -d'|' -f2)
    has cli.err "[bridge] 已广播发现: 端口 7600, DSD 能力=$cap$([ "$rate" != 0 ] && echo ":")$rate"
    stop_cli
  done
  ;;
broadcast)
  "$SENDER" --listen-announce 4600 >heard.out 2>&1 &
  listener=$!
  sleep 0.2
  start_cli --port 7411
  wait "$listener"
  stop_cli
  n=$(count heard.out "heard t=")
  [ "$n" -ge 2 ] && [ "$n" -le 3 ] || fail "$n broadcasts heard in 4.4 s: $(cat heard.out)"
  grep "heard t=" heard.out | grep -vqF ': QARNBRIDGE1|FarlinkCli|7411|1\n' && fail "unexpected broadcast: $(cat heard.out)"
  # Two seconds apart.
  grep -o "heard t=[0-9]*" heard.out | tr -dc '0-9\n' | awk 'NR > 1 { d = $1 - p; if (d < 1800 || d > 2400) { print d; exit 1 } } { p = $1 }' >gaps.txt ||
    fail "broadcast interval $(cat gaps.txt) ms"
  ;;
ratelimit)
  start_announcing
  probe r1.out --probe-count 30
  has r1.out "answers: 4"
  probe r2.out --probe-count 30 --bind 127.0.0.2
  has r2.out "answers: 4"
  sleep 1.1
  probe r3.out
  has r3.out "answers: 1"
  stop_cli
  ;;
held)
  "$SENDER" --listen-announce 5000 --listen-exclusive >holder.out 2>&1 &
  holder=$!
  sleep 0.2
  start_cli --seconds 3
  send s.out --frames 4800
  has s.out "reply: ok"
  wait_cli
  wait "$holder"
  expect_eq "$CLI_RC" 0 "exit code without discovery"
  lacks cli.err "已广播发现"
  has cli.err "[bridge] 警告: 发现广播没有启动(UDP 7401 打不开), 继续接收; 播放器需要手动填写本机地址"
  expect_eq "$(field cli.out "[bridge] FINAL" in)" 4800 "frames received without discovery"
  ;;
*) fail "unknown case $case" ;;
esac
pass
