#!/usr/bin/env bash
# Farlink's tray, autostart entry and media overlay as a program: the self-test hooks that need them,
# with a private session bus (the ctest entry runs this under dbus-run-session) and, for the tray, a
# virtual X display and a stand-in status-notifier host.
#   sc_farlink_tray.sh spin|autostart|notray|tray|trayclose|overlay|taken
. "$(dirname "$0")/lib.sh"
case=${1:?case}
FARLINK="$BIN/Farlink"
STUB="$BIN/qarn_dbus_stub"
[ -x "$FARLINK" ] || { echo "SKIP: Farlink not built"; exit 77; }
[ -x "$STUB" ] || { echo "SKIP: qarn_dbus_stub not built"; exit 77; }

mkdir -p settings run cfg
chmod 700 run
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$WORK/run" QARN_SETTINGS_DIR="$WORK/settings" TMPDIR="$WORK"
export QARN_NO_UPDATE_CHECK=1 QARN_PLAYER_PROBE_FIXTURE="$WORK/list.txt" XDG_CONFIG_HOME="$WORK/cfg"
export QARN_BRIDGE_GUI_SELFTEST=1
unset QARN_LANG DISPLAY
device="virtual:$WORK/out.raw?rates=48000"
printf '=== output devices ===\n[default] default\n[virtual] %s\n' "$device" >list.txt
mkdir -p settings/QARN
printf '[General]\ndevice="%s"\n' "$device" >settings/QARN/FarlinkGui.ini

PIDS=()
trap 'for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; cleanup' EXIT

# start_farlink VAR=VALUE...: Farlink in the background with the given variables; output in farlink.err.
start_farlink() {
  env "$@" "$FARLINK" >farlink.out 2>farlink.err &
  FARLINK_PID=$!
  PIDS+=("$FARLINK_PID")
}
alive() { kill -0 "$FARLINK_PID" 2>/dev/null; }
wait_farlink() {
  wait "$FARLINK_PID"
  RC=$?
}

# A virtual display and a status-notifier host, so that Qt sees a tray.
start_tray_desktop() {
  command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no private session bus"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>display.txt 2>xvfb.err &
  PIDS+=("$!")
  for _ in $(seq 1 200); do [ -s display.txt ] && break; sleep 0.05; done
  [ -s display.txt ] || fail "Xvfb did not start: $(cat xvfb.err)"
  export DISPLAY=":$(head -n 1 display.txt)" QT_QPA_PLATFORM=xcb
  "$STUB" --tray-host >host.out 2>host.err &
  PIDS+=("$!")
  wait_for host.out ready 10
}

# bus_get PROPERTY: a property of the overlay's player interface, as dbus-send prints it.
bus_get() {
  dbus-send --session --print-reply --dest="${BUSNAME:-org.mpris.MediaPlayer2.farlink}" /org/mpris/MediaPlayer2 \
    org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player "string:$1" 2>&1
}
# wait_bus PROPERTY TEXT SECONDS: until the property's printout contains TEXT.
wait_bus() {
  for _ in $(seq 1 $(($3 * 10))); do
    bus_get "$1" >prop.txt
    grep -qF -- "$2" prop.txt && return 0
    sleep 0.1
  done
  fail "$1 never showed '$2': $(cat prop.txt)"
}

case $case in
spin)
  mkdir frames
  start_farlink QARN_BRIDGE_GUI_SPIN_SHOT="$WORK/frames"
  wait_for farlink.err "[bridge-gui] spin frames -> $WORK/frames" 20
  # The frames are written and the program runs on.
  sleep 0.5
  alive || fail "Farlink ended after the frames"
  for i in 0 1 2 3 4 5 6 7; do
    [ "$(identify -format '%w %h' "frames/f$i.png" 2>/dev/null)" = "128 128" ] || fail "frame f$i.png missing or not 128 x 128"
  done
  [ "$(md5sum frames/*.png | cut -d' ' -f1 | sort -u | wc -l)" = 8 ] || fail "the frames do not all differ"
  ;;
autostart)
  entry=cfg/autostart/qarn-bridge.desktop
  start_farlink QARN_BRIDGE_GUI_AUTOSTART_TEST=on
  wait_farlink
  expect_eq "$RC" 0 "exit code"
  has farlink.err "[bridge-gui] autostart on err=none now=1"
  has "$entry" "Exec=\"$FARLINK\" --autostart"
  start_farlink QARN_BRIDGE_GUI_AUTOSTART_TEST=off
  wait_farlink
  has farlink.err "[bridge-gui] autostart off err=none now=0"
  [ ! -e "$entry" ] || fail "the entry is still there"
  # An entry of the same name that Farlink did not write is neither replaced nor removed.
  printf '[Desktop Entry]\nType=Application\nName=Mine\nExec=/bin/true\n' >"$entry"
  cp "$entry" mine.desktop
  for v in on off; do
    start_farlink QARN_BRIDGE_GUI_AUTOSTART_TEST=$v
    wait_farlink
    has farlink.err "[bridge-gui] autostart $v err="
    lacks farlink.err "err=none"
    has farlink.err "now=0"
    cmp -s "$entry" mine.desktop || fail "someone else's entry was changed ($v)"
  done
  ;;
notray)
  # No tray on this display: closing the window is the orderly quit.
  start_farlink QARN_BRIDGE_GUI_CLOSE_TEST=1
  wait_farlink
  expect_eq "$RC" 0 "exit code"
  has farlink.err "[close] closing window (use_tray=1)"
  start_farlink QARN_BRIDGE_GUI_TRAY_TEST=1
  wait_farlink
  has farlink.err "[tray] hasTray=0 animRunning=0"
  expect_eq "$(count farlink.err "[tray] key=-1")" 4 "keys without a tray"
  ;;
tray)
  start_tray_desktop
  start_farlink QARN_BRIDGE_GUI_TRAY_TEST=1
  wait_farlink
  expect_eq "$RC" 0 "exit code"
  has farlink.err "[tray] hasTray=1 animRunning=1"
  has host.out "item "
  keys=$(grep -F "[tray] key=" farlink.err | sed 's/.*key=//')
  expect_eq "$(echo "$keys" | wc -l)" 4 "key lines"
  echo "$keys" | grep -qx -- -1 && fail "a key of no icon: $keys"
  [ "$(echo "$keys" | sort -u | wc -l)" -ge 3 ] || fail "the icon does not turn: $keys"
  ;;
trayclose)
  # With the tray, closing only hides the window: the program keeps receiving.
  start_tray_desktop
  start_farlink QARN_BRIDGE_GUI_CLOSE_TEST=1
  wait_for farlink.err "[close] closing window (use_tray=1)" 20
  sleep 1.5
  alive || fail "Farlink ended on close with the tray"
  ;;
overlay)
  # The desktop's overlay follows the change signals.
  dbus-monitor --session "type=signal,interface=org.freedesktop.DBus.Properties,member=PropertiesChanged" >signals.txt 2>&1 &
  PIDS+=("$!")
  sleep 0.3
  start_farlink QARN_BRIDGE_GUI_RX_TEST=40
  wait_for farlink.out "[bridge] 监听 UDP :7400" 20
  "$SENDER" --session 3 --seconds 5 --prefill-ms 100 \
    --meta 'title=Nocturne\nartist=Ärtist\nalbum=Night LP' >sender.out 2>&1 &
  SENDER_PID=$!
  PIDS+=("$SENDER_PID")
  wait_bus Metadata 'string "Nocturne"' 10
  has prop.txt 'string "xesam:artist"'
  has prop.txt 'string "Ärtist"'
  has prop.txt 'string "Night LP"'
  wait_bus PlaybackStatus 'string "Playing"' 10
  wait "$SENDER_PID"
  # The stream ended: no new frames, so paused.
  wait_bus PlaybackStatus 'string "Paused"' 10
  bus_get CanControl >ctl.txt
  has ctl.txt "boolean false"
  has signals.txt 'string "Nocturne"'
  has signals.txt 'string "Playing"'
  has signals.txt 'string "Paused"'
  ;;
taken)
  # Another player holds the plain name: the overlay takes it with an instance suffix.
  "$STUB" --hold org.mpris.MediaPlayer2.farlink >hold.out 2>&1 &
  PIDS+=("$!")
  wait_for hold.out ready 10
  start_farlink QARN_BRIDGE_GUI_RX_TEST=40
  wait_for farlink.out "[bridge] 监听 UDP :7400" 20
  BUSNAME="org.mpris.MediaPlayer2.farlink.instance$FARLINK_PID"
  "$SENDER" --session 3 --seconds 2 --meta 'title=Second' >sender.out 2>&1
  wait_bus Metadata 'string "Second"' 10
  ;;
*) fail "unknown case $case" ;;
esac
pass
