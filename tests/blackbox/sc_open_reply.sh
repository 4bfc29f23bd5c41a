#!/usr/bin/env bash
# The Open / Reply exchange, byte by byte.
. "$(dirname "$0")/lib.sh"

# reply_hex SESSION TEXT: the whole datagram the receiver must send.
reply_hex() {
  local text=$2
  printf '%s' "514e4c4b01050000$(lehex "$1" 4)0000000000000000$(lehex ${#text} 2)0000$(fnvhex "$text")$(hexof "$text")"
}
reply_hex_utf8() {
  local text=$2 n
  n=$(printf '%s' "$text" | wc -c)
  printf '%s' "514e4c4b01050000$(lehex "$1" 4)0000000000000000$(lehex "$n" 2)0000$(fnvhex "$text")$(hexof "$text")"
}

start_cli --sink null
send s1.out --session $((0x01020304)) --frames 4800 --hex --open-twice --linger 100
want=$(reply_hex $((0x01020304)) "ok dev=null,src=48000Hz,sw=0,direct=0")
grep -qx "reply-hex: $want" s1.out || fail "ok reply bytes: $(grep reply-hex s1.out | head -1), want $want"
# The second Open of the same session and format is answered by nothing.
expect_eq "$(count s1.out "reply: ok")" 1 "replies to two identical Opens"
# After a Close the same Open restarts the session on the reused device, with an ok.
send s2.out --session $((0x01020304)) --frames 480 --linger 100
has s2.out "reply: ok dev=null,src=48000Hz,sw=0,direct=0"
stop_cli

# A device sink: the description names the opened format. A failed device: both fail texts.
start_cli --sink "device:virtual:$WORK/out.raw?rates=48000&bits=24"
send s3.out --session 7 --frames 480 --hex --linger 100
want=$(reply_hex 7 "ok dev=48000Hz/24bit,src=48000Hz,bits=24->24,sw=0,direct=1")
grep -qx "reply-hex: $want" s3.out || fail "device ok reply: $(grep reply-hex s3.out | head -1)"
stop_cli
start_cli --sink "device:virtual:$WORK/fail.raw?fail=1"
send s4.out --session 8 --frames 0 --no-close --hex --linger 100
want=$(reply_hex_utf8 8 "fail: 输出设备打不开")
grep -qx "reply-hex: $want" s4.out || fail "fail reply bytes: $(grep reply-hex s4.out | head -1), want $want"
send s5.out --session 9 --frames 0 --no-close --hex --linger 100
want=$(reply_hex_utf8 9 "fail: 输出设备打不开(同格式刚失败过, 10 秒内不重试)")
grep -qx "reply-hex: $want" s5.out || fail "repeat-fail reply bytes: $(grep reply-hex s5.out | head -1)"
has cli.out "[bridge] 汇聚开不了: 48000 Hz 2 ch 24-bit PCM（10 秒内不再重试; 换一台设备或改用共享通道后再试）"
stop_cli
pass
