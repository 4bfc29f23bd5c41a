#!/usr/bin/env bash
# Need-open throttle, bad packets and Meta, as the receiver answers and logs them.
#   sc_protocol.sh needopen|bad|meta
. "$(dirname "$0")/lib.sh"
case=${1:?case}

case $case in
needopen)
  start_cli --seconds 8
  # Audio without an Open: answered "need-open", at most once a second, every packet counted as wrong.
  send s1.out --no-open --session 4 --seconds 3 --packet-frames 200
  n=$(count s1.out "reply: need-open")
  [ "$n" -ge 2 ] && [ "$n" -le 4 ] || fail "$n need-open replies in 3 s"
  # After a Close, Audio of that session is refused the same way.
  send s2.out --session 5 --frames 4800 --linger 100
  has s2.out "reply: ok"
  send s3.out --no-open --session 5 --frames 480 --no-close --linger 200
  has s3.out "reply: need-open"
  # A sender that goes quiet for more than a second gets a heartbeat, in its session.
  send s4.out --session 7 --frames 4800 --packet-frames 200 --pause 5:1600 --linger 100
  has s4.out "reply: hb"
  grep -B1 "^reply: hb" s4.out | grep -q "reply-header: type=5 session=7 seq=0 flags=0 length=2" || fail "heartbeat header: $(cat s4.out)"
  wait_cli
  expect_eq "$(field cli.out "[bridge] 诊断" wrongStream)" 723 "wrong-session packets (720, and 3 after the Close)"
  ;;
bad)
  start_cli --seconds 3
  send s1.out --no-open --no-close --frames 0 --linger 200 --bad short --bad magic --bad version --bad type0 --bad type7 \
    --bad toolarge --bad shortpayload --bad checksum --send 3 --send 5:6869
  sleep 1.3
  # Only the first five bad packets are logged; types 3 and 5 pass the check and do nothing.
  grep -F "[bridge] 丢弃坏包: " cli.out | sed 's/.*丢弃坏包: //' >logged.txt
  printf '%s\n' "short packet" "bad magic" "unsupported version" "unknown type" "unknown type" >want.txt
  cmp -s logged.txt want.txt || fail "logged bad packets: $(tr '\n' ',' <logged.txt)"
  line=$(grep -F "[bridge] in=" cli.out | tail -n 1)
  echo "$line" | grep -q " bad=8 .* pkt=10 wrong=0 " || fail "counters after bad packets: $line"
  ! grep "reply: " s1.out | grep -qv "reply: hb" || fail "bad packets were answered: $(grep "reply: " s1.out)"
  wait_cli
  # The other three texts, each logged while the counter is low.
  start_cli --seconds 2
  send s2.out --no-open --no-close --frames 0 --linger 200 --bad toolarge --bad shortpayload --bad checksum
  wait_cli
  grep -F "[bridge] 丢弃坏包: " cli.out | sed 's/.*丢弃坏包: //' >logged.txt
  printf '%s\n' "payload too large" "short packet" "checksum mismatch" >want.txt
  cmp -s logged.txt want.txt || fail "logged bad packets: $(tr '\n' ',' <logged.txt)"
  # An Open under 16 bytes and Audio that is not whole frames count as bad, unlogged and unanswered.
  start_cli --seconds 3
  send s3.out --session 6 --frames 480 --no-close --linger 100
  send s4.out --session 6 --no-open --frames 0 --no-close --linger 100 --send 2:0102030405060708090a0b --send 1:01020304
  wait_cli
  expect_eq "$(field cli.out "[bridge] FINAL" bad)" 2 "short Open and partial frame"
  lacks cli.out "丢弃坏包"
  lacks s4.out "reply: ok"
  ;;
meta)
  loc=C.UTF-8
  locale -a 2>/dev/null | grep -qi '^de_DE.utf8$' && loc=de_DE.UTF-8
  QARN_META_TRACE=1 LC_ALL=$loc start_cli --seconds 3
  send s1.out --session 2 --frames 480 --meta 'title=Song\nartist=Ärtist\nalbum=LP\ncodec=flac\ndur=123.25\npos=4.5'
  has cli.out "[bridge] meta: title=Song artist=Ärtist album=LP codec=flac dur=123.250 pos=4.500"
  has cli.out "[bridge] meta-packet in: $(printf 'title=Song\nartist=Ärtist\nalbum=LP\ncodec=flac\ndur=123.25\npos=4.5' | wc -c) B"
  # Nothing usable: a parse failure with the size.
  send s2.out --session 2 --no-open --frames 0 --no-close --meta 'title=\nnoequals'
  has cli.out "[bridge] meta: 解析失败(15 B)"
  # Any session's Meta is taken; control bytes never reach the log as they are.
  send s3.out --session 2 --no-open --frames 0 --no-close --meta-session 99 --meta 'title=a\rb\ndur=1'
  has cli.out "[bridge] meta: title=a?b artist= album= codec= dur=1.000 pos=-1.000"
  wait_cli
  ;;
*) fail "unknown case $case" ;;
esac
pass
