#!/usr/bin/env bash
# Help, option parsing and the start lines.
. "$(dirname "$0")/lib.sh"

usage='FarlinkCli [--port 7400] [--sink null|alsa:<dev>|device:<dev>|asio:<drv>] [--buffer-ms 60] [--bits auto|16|24|32] [--backend auto|wasapi|asio] [--seconds 0] [--stats 1]'

"$CLI" --help >h.out 2>h.err; rc=$?
expect_eq "$rc" 0 "--help exit code"
expect_eq "$(cat h.out)" "$usage" "--help text"
# $(cat) drops trailing line feeds: the byte count shows there is exactly one.
expect_eq "$(wc -c <h.out)" "$((${#usage} + 1))" "usage bytes (the text and one line feed)"
[ -s h.err ] && fail "--help writes nothing to stderr"

# -h after other options: those before it are read, nothing starts.
"$CLI" --port 9000 -h --port 1 >h2.out 2>&1; rc=$?
expect_eq "$rc" 0 "-h exit code"
expect_eq "$(cat h2.out)" "$usage" "-h text"

# --help=... is an unknown argument: skipped, the program runs. --stats 0: no statistics, no notice.
start_cli --help=1 --seconds 1 --stats 0
wait_cli
expect_eq "$CLI_RC" 0 "exit code after --seconds"
has cli.out "[bridge] 监听 UDP :7400, 汇聚=null, 抖动缓冲=60 ms"
has cli.out "[bridge] FINAL in=0 out=0 frames lost=0 bad=0 underrun=0 drop=0 xrun=0 xrun_known=0 dsd_drop=0 dsd_ins=0"
has cli.out "[bridge] 诊断 late=0 wrongStream=0"
lacks cli.out "[bridge] in="
lacks cli.out "统计连续无变化"
has cli.err "[bridge] 已广播发现: 端口 7400, DSD 能力=none0"

# Values, a value-less last option, --backend ignored, --bits auto.
start_cli --port 7555 --buffer-ms 80 --bits auto --backend wasapi --sink null --seconds 1 --port
wait_cli
has cli.out "[bridge] 监听 UDP :7555, 汇聚=null, 抖动缓冲=80 ms"
has cli.err "[bridge] 已广播发现: 端口 7555, DSD 能力=none0"

# A value that is no number (or a negative one) is an error: the reason and the usage on stderr, exit 2,
# nothing started.
for bad in abc -1; do
  "$CLI" --port "$bad" --seconds 1 >e.out 2>e.err; rc=$?
  expect_eq "$rc" 2 "--port $bad exit code"
  expect_eq "$(cat e.err)" "FarlinkCli: --port 需要一个非负整数, 收到 \"$bad\"
$usage" "--port $bad error text"
  [ -s e.out ] && fail "--port $bad started something: $(cat e.out)"
done

# Port 0: the kernel picks one; leading blanks are read past.
start_cli --port " 0" --seconds 1 --stats 0
wait_cli
has cli.out "[bridge] 监听 UDP :0, 汇聚=null"
# Discovery announces the port the kernel picked, not 0.
grep -q "已广播发现: 端口 [1-9][0-9]*, " cli.err || fail "announced port for --port 0: $(cat cli.err)"

# --seconds ends the run on time; the statistics come every second while things change.
t0=$(date +%s%N)
start_cli --seconds 2
wait_cli
ms=$((($(date +%s%N) - t0) / 1000000))
[ "$ms" -ge 1900 ] && [ "$ms" -lt 4000 ] || fail "--seconds 2 took $ms ms"
expect_eq "$(count cli.out "[bridge] clock ppm=+0.0")" 1 "statistics lines in 2 idle seconds (first print only)"
has cli.out "统计连续无变化(空闲或会话已停) ⇒ 之后每 30 s 才打一条"

# Exclusive unless QARN_BRIDGE_SHARED is set: the probes show the mode in the device's trace.
start_cli --sink "device:virtual:$WORK/v.raw?trace=$WORK/excl.trace" --seconds 1 --stats 0
wait_cli
QARN_BRIDGE_SHARED=1 "$CLI" --sink "device:virtual:$WORK/v.raw?trace=$WORK/shared.trace" --seconds 1 --stats 0 >s.out 2>&1
grep -q "excl=1" excl.trace || fail "default run did not probe exclusively: $(cat excl.trace)"
grep -q "excl=1 enc=0" shared.trace && fail "QARN_BRIDGE_SHARED run probed DSD exclusively: $(cat shared.trace)"
grep -q "dsd=0 native=0 dsdRate=0 excl=0 enc=0" shared.trace || fail "shared DoP probe missing: $(cat shared.trace)"
pass
