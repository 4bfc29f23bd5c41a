#!/usr/bin/env bash
# Statistics once traffic stops: the last change printed, the quiet notice one interval later, then only
# every 30th interval. Slow by nature (about 35 s); it runs in parallel with the rest.
. "$(dirname "$0")/lib.sh"
start_cli --seconds 36 --stats 1
send s.out --seconds 1
wait_cli
# Keep the order of statistics lines (S) and notices (N).
grep -E "^\[bridge\] (in=|统计连续无变化)" cli.out | sed -e 's/^\[bridge\] in=.*/S/' -e 's/^\[bridge\] 统计.*/N/' | tr -d '\n' >order.txt
note "order: $(cat order.txt)"
# At least one line while streaming, one notice, exactly one line after it (the 30th quiet interval).
grep -qE '^S+NS$' order.txt || fail "statistics order $(cat order.txt)"
expect_eq "$(count cli.out "[bridge] clock ppm=")" "$(grep -o S order.txt | wc -l)" "a clock line after every statistics line"
# The line after the notice repeats the last one before it: nothing changed.
before=$(grep "^\[bridge\] in=" cli.out | tail -n 2 | head -n 1)
after=$(grep "^\[bridge\] in=" cli.out | tail -n 1)
expect_eq "$after" "$before" "statistics after 30 quiet intervals"
has cli.out "[bridge] FINAL in=48000 out="
pass
