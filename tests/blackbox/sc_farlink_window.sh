#!/usr/bin/env bash
# Farlink as a program: started with receiving on launch, it takes the test sender's stream into the
# virtual device byte for byte, and a second start hands over to it and ends with 0.
. "$(dirname "$0")/lib.sh"
FARLINK="$BIN/Farlink"
[ -x "$FARLINK" ] || { echo "SKIP: Farlink not built"; exit 77; }

mkdir -p settings/QARN run
chmod 700 run
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$WORK/run" QARN_SETTINGS_DIR="$WORK/settings" TMPDIR="$WORK"
export QARN_NO_UPDATE_CHECK=1 QARN_PLAYER_PROBE_FIXTURE="$WORK/list.txt"
unset QARN_BRIDGE_GUI_SELFTEST QARN_LANG
device="virtual:$WORK/out.raw?iec=1&rates=48000"
printf '=== output devices ===\n[default] default\n[virtual] %s\n' "$device" >list.txt
printf '[General]\nauto_rx=1\nport=7433\ndevice="%s"\n' "$device" >settings/QARN/FarlinkGui.ini
# An encoded bitstream is never resampled: identical from the first byte. Two seconds of 16-bit stereo.
head -c $((96000 * 4)) /dev/urandom >src.raw

"$FARLINK" >farlink.out 2>&1 &
FARLINK_PID=$!
trap 'kill "$FARLINK_PID" 2>/dev/null; wait "$FARLINK_PID" 2>/dev/null; cleanup' EXIT
for _ in $(seq 1 200); do
  ss -Hlun "sport = :7433" | grep -q 7433 && break
  kill -0 "$FARLINK_PID" 2>/dev/null || fail "Farlink ended: $(cat farlink.out)"
  sleep 0.05
done
ss -Hlun "sport = :7433" | grep -q 7433 || fail "Farlink did not start receiving on launch"

"$FARLINK" >second.out 2>&1
expect_eq "$?" 0 "second start's exit code"
has second.out "[bridge-gui] 已有实例在运行 —— 已叫到前台, 本次启动退出"
kill -0 "$FARLINK_PID" 2>/dev/null || fail "the first instance ended"

send sender.out --port 7433 --session 5 --bits 16 --encoding 11 --enc-channels 6 --file src.raw --save sent.raw --prefill-ms 100 --packet-frames 48
cmp -s sent.raw src.raw || fail "the sender did not send the file as it is"
size=$(stat -c %s src.raw)
for _ in $(seq 1 200); do
  [ "$(stat -c %s out.raw 2>/dev/null || echo 0)" -ge "$size" ] && break
  sleep 0.05
done
cmp out.raw src.raw || fail "the device got something else than was sent"
pass
