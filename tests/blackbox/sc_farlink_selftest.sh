#!/usr/bin/env bash
# Farlink's self-test hooks: the dispatcher 1500 ms after start, the installed translation, and the
# scenarios that need no tray.
#   sc_farlink_selftest.sh plain|empty|state|size|shot|rxtest|quit
. "$(dirname "$0")/lib.sh"
case=${1:?case}
FARLINK="$BIN/Farlink"
[ -x "$FARLINK" ] || { echo "SKIP: Farlink not built"; exit 77; }

mkdir -p settings run
chmod 700 run
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$WORK/run" QARN_SETTINGS_DIR="$WORK/settings" TMPDIR="$WORK"
export QARN_NO_UPDATE_CHECK=1 QARN_PLAYER_PROBE_FIXTURE="$WORK/list.txt"
unset QARN_LANG
printf '=== output devices ===\n[default] default\n' >list.txt

# run_farlink SECONDS-AT-MOST VAR=VALUE...: Farlink with the self-test mode and the given variables.
run_farlink() {
  local limit=$1
  shift
  local start end
  start=$(date +%s%N)
  env QARN_BRIDGE_GUI_SELFTEST=1 "$@" timeout "$limit" "$FARLINK" >farlink.out 2>farlink.err
  RC=$?
  end=$(date +%s%N)
  ELAPSED_MS=$(((end - start) / 1000000))
}

case $case in
plain)
  run_farlink 20 QARN_LANG=en
  expect_eq "$RC" 0 "exit code"
  has farlink.err "[bridge-gui] selftest ok"
  has farlink.err "[bridge-gui] lang title=QARN Output Bridge · Receiver (output machine) start=Start receiving advanced=Advanced ▾"
  [ "$ELAPSED_MS" -ge 1500 ] || fail "dispatcher ran before 1500 ms ($ELAPSED_MS ms)"
  # Self-test mode never writes the window's settings.
  [ ! -e settings/QARN/FarlinkGui.ini ] || fail "settings were written: $(cat settings/QARN/FarlinkGui.ini)"
  ;;
empty)
  # Set but empty: the dispatcher runs all the same (the automatic start is then not suppressed).
  env QARN_BRIDGE_GUI_SELFTEST= timeout 20 "$FARLINK" >farlink.out 2>farlink.err
  expect_eq "$?" 0 "exit code"
  has farlink.err "[bridge-gui] selftest ok"
  ;;
state)
  run_farlink 20 QARN_BRIDGE_GUI_STATE_TEST=1
  expect_eq "$RC" 0 "exit code"
  has farlink.err "[state] after_start state=正在接收 startEnabled=0 stopEnabled=1"
  has farlink.err "[state] after_stop state=未接收 startEnabled=1 stopEnabled=0"
  has farlink.err "[state] after_restart state=正在接收 startEnabled=0 stopEnabled=1"
  has farlink.out "[bridge] 监听 UDP :7400"
  ;;
size)
  run_farlink 20 QARN_BRIDGE_GUI_SIZE_TEST=1
  expect_eq "$RC" 0 "exit code"
  line=$(grep -F "[size] closed=" farlink.err) || fail "no size line"
  closed=$(echo "$line" | sed -n 's/.*closed=\([0-9]*\) open.*/\1/p')
  open=$(echo "$line" | sed -n 's/.*open=\([0-9]*\).*/\1/p')
  again=$(echo "$line" | sed -n 's/.*closed_again=\([0-9]*\).*/\1/p')
  [ "$open" -gt "$closed" ] || fail "the advanced panel did not grow the window: $line"
  expect_eq "$again" "$closed" "height after closing the panel ($line)"
  ;;
shot)
  # With the state chain also asked for, only the screenshot runs.
  run_farlink 20 QARN_BRIDGE_GUI_SHOT="$WORK/w.png" QARN_BRIDGE_GUI_STATE_TEST=1
  expect_eq "$RC" 0 "exit code"
  has farlink.err "[bridge-gui] shot $WORK/w.png"
  lacks farlink.err "[state]"
  [ -s w.png ] || fail "no screenshot"
  ;;
rxtest)
  run_farlink 30 QARN_BRIDGE_GUI_RX_TEST=1
  expect_eq "$RC" 0 "exit code"
  # 1500 ms to the dispatcher, then at least 2 s of receiving.
  [ "$ELAPSED_MS" -ge 3400 ] || fail "quit after $ELAPSED_MS ms"
  has farlink.out "[bridge] 监听 UDP :7400"
  ;;
quit)
  run_farlink 20 QARN_BRIDGE_GUI_QUIT_TEST=1
  expect_eq "$RC" 0 "exit code"
  has farlink.err "[bridge-gui] quit path invoked"
  ;;
*) fail "unknown case $case" ;;
esac
pass
