#!/usr/bin/env bash
# The device fallback order against the virtual device, read from its trace of open attempts.
#   sc_device_fallback.sh rate|depth|shared|retry
. "$(dirname "$0")/lib.sh"
case=${1:?case}
trace=$WORK/open.trace

# The open attempts after the start-up probes, as "rate/bits/excl -> ok|refused".
attempts() {
  tail -n "+$((probes + 1))" "$trace" |
    sed -n 's/^open backend=\([0-9]*\) rate=\([0-9]*\) ch=[0-9]* bits=\([0-9]*\) float=[0-9] dsd=0 native=0 dsdRate=0 excl=\([01]\) enc=0 encch=0 -> \(ok\|refused\).*/\1:\2\/\3\/\4 \5/p'
}

params=
sargs=()
case $case in
rate) params="rates=48000"; sargs=(--rate 44100 --bits 24) ;;
depth) params="bits=16&rates=44100"; sargs=(--rate 44100 --bits 24) ;;
shared) params="excl=0&bits=24&rates=48000"; sargs=(--rate 48000 --bits 24) ;;
retry) params="fail=1"; sargs=(--rate 48000 --bits 24) ;;
esac
start_cli --sink "device:virtual:$WORK/out.raw?$params&trace=$trace" --bits "$([ "$case" = retry ] && echo 24 || echo 0)" --seconds 3
probes=$(grep -c . "$trace")
send s.out --frames 4800 "${sargs[@]}"
wait_cli
attempts >attempts.txt
note "$(tr '\n' ',' <attempts.txt)"
case $case in
rate)
  # Exclusive at the asked rate (24 then 16 bit), then the next rate of the list.
  printf '%s\n' "0:44100/24/1 refused" "0:44100/16/1 refused" "0:48000/24/1 ok" >want.txt
  has cli.out "[bridge] 设备不支持 44100 Hz ⇒ 改用 48000 Hz 打开, 接收端做一次速率换算(44100 → 48000, 带宽按设备能力)"
  has s.out "reply: ok dev=48000Hz/24bit,src=44100Hz,bits=24->24,sw=1,direct=1"
  ;;
depth)
  printf '%s\n' "0:44100/24/1 refused" "0:44100/16/1 ok" >want.txt
  has cli.out "[bridge] 设备不接受 24-bit ⇒ 改用 16-bit 打开(接收端做容器转换)"
  has cli.out "[bridge] 格式不一致 ⇒ 接收端按设备实际容器逐样本转换(否则就是噪声): 24-bit → 16-bit"
  # Converted, so the device file holds 16-bit frames: 4 bytes each.
  bytes=$(stat -c %s out.raw)
  [ $((bytes % 4)) = 0 ] && [ "$bytes" -gt $((4700 * 4)) ] && [ "$bytes" -le $((4800 * 4)) ] || fail "$bytes bytes written for 4800 frames at 16 bits"
  ;;
shared)
  # Every exclusive attempt fails (rates and depths), then pass 2 opens shared at the asked format.
  grep -q "0:48000/24/0 ok" attempts.txt || fail "no shared open"
  grep -v "/1 refused$" attempts.txt | head -n 1 | grep -q "0:48000/24/0 ok" || fail "shared pass before exclusive ended"
  grep "/1 " attempts.txt >/dev/null || fail "no exclusive attempt first"
  grep "0:48000/24/0 ok" attempts.txt >want.txt
  grep -v "/1 refused$" attempts.txt >got.txt
  cp got.txt attempts.txt
  has cli.out "[bridge] 独占/直出打不开 ⇒ 改走共享通道(系统混音, 非直出)。蓝牙耳机只支持共享通道, 这是硬限制"
  has s.out "direct=0"
  ;;
retry)
  # bits 24 fixed: no 16-bit attempts; nothing opens; one retry round after 250 ms; the fail reply.
  grep -q "/16/" attempts.txt && fail "bits fixed at 24 tried 16"
  n=$(wc -l <attempts.txt)
  expect_eq "$n" $((2 * 2 * 10)) "attempts: two rounds of exclusive and shared over ten rates"
  cp attempts.txt want.txt
  has cli.out "250 ms 后重试一轮(上一次会话可能还没释放)"
  has cli.out "从 48000 Hz 试到 8000 Hz、只按 24-bit 开、独占与共享"
  has s.out "reply: fail: 输出设备打不开"
  ;;
esac
cmp -s attempts.txt want.txt || fail "open attempts: $(tr '\n' ',' <attempts.txt) want $(tr '\n' ',' <want.txt)"
pass
