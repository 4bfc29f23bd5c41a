#!/usr/bin/env bash
# The installed toolset stands on its own: `cmake --install` into a fresh prefix, the prefix moved
# elsewhere (so no absolute path to it can be relied on), the build's programs and libraries hidden
# behind empty folders, and then the installed Corvelle's smoke hook, the installed Farlink's autostart
# entry and the installed FarlinkCli receiving a short stream from the test sender. The desktop entries
# pass desktop-file-validate and name the installed programs.
#   sc_install.sh BUILD_DIR
. "$(dirname "$0")/lib.sh"
BUILD=${1:?build folder}

if [ "${QARN_INSTALL_PHASE:-}" != hidden ]; then
  command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (scripts/setup-deps installs it)"
  cmake --install "$BUILD" --prefix "$WORK/prefix" >install.log 2>&1 || { cat install.log; fail "cmake --install failed"; }

  got=$(cd "$WORK/prefix/bin" && ls | tr '\n' ' ')
  expect_eq "$got" "Corvelle Farlink FarlinkCli QarnEngine QarnPlayerEngine " "installed programs"
  got=$(cd "$WORK/prefix/lib/qarn" && ls | tr '\n' ' ')
  expect_eq "$got" "libqarn_engine_core.so libqarn_player_core.so " "installed libraries"
  for f in "$WORK"/prefix/bin/* "$WORK"/prefix/lib/qarn/*; do
    rp=$(readelf -d "$f" | sed -n 's/.*R\(UN\)\?PATH.*\[\(.*\)\]/\2/p')
    case "$rp" in *"$BUILD"* | /*) fail "$f has the run path '$rp' (not relative to the program)" ;; esac
  done

  for entry in corvelle farlink; do
    file="$WORK/prefix/share/applications/$entry.desktop"
    desktop-file-validate "$file" >validate.out 2>&1 || { cat validate.out; fail "$entry.desktop is not valid"; }
    [ ! -s validate.out ] || { cat validate.out; fail "desktop-file-validate has remarks on $entry.desktop"; }
    program=$([ $entry = corvelle ] && echo Corvelle || echo Farlink)
    has "$file" "Exec=\"$WORK/prefix/bin/$program\""
    has "$file" "Icon=$entry"
    for size in 16 22 24 32 48 64 128 256; do
      [ -s "$WORK/prefix/share/icons/hicolor/${size}x$size/apps/$entry.png" ] || fail "no ${size}px icon for $entry"
    done
  done
  # One name, one comment per interface language, from the translation files.
  has "$WORK/prefix/share/applications/corvelle.desktop" "Comment[de]=Audio-Konverter"
  has "$WORK/prefix/share/applications/farlink.desktop" "Comment[zh_TW]=接收端 · 輸出機"
  expect_eq "$(grep -c '^Comment\[' "$WORK/prefix/share/applications/corvelle.desktop")" 12 "localised comments"

  mv "$WORK/prefix" "$WORK/moved"
  cp "$SENDER" "$WORK/sender"
  export QARN_INSTALL_PHASE=hidden QARN_INSTALL_WORK="$WORK"
  if unshare -m --propagation private true 2>/dev/null; then
    unshare -m --propagation private bash -c \
      'mount -t tmpfs none "$1/bin" && mount -t tmpfs none "$1/lib" && exec bash "$2" "$1"' sc "$BUILD" "$0" ||
      fail "the installed programs failed with the build hidden"
  else
    note "no mount namespace here: the build stays visible, the run paths were checked above"
    bash "$0" "$BUILD" || fail "the installed programs failed"
  fi
  exit 0
fi

# The hidden phase: a work folder of its own, the installed programs under the moved prefix.
P="$QARN_INSTALL_WORK/moved"
CLI="$P/bin/FarlinkCli"
SENDER="$QARN_INSTALL_WORK/sender"
if [ -e "$BUILD/bin/Corvelle" ]; then note "build programs still visible (no mount namespace)"; fi

mkdir -p settings run xdg && chmod 700 run
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$WORK/run" QARN_SETTINGS_DIR="$WORK/settings" TMPDIR="$WORK"
export XDG_CONFIG_HOME="$WORK/xdg" QARN_NO_UPDATE_CHECK=1
unset QARN_ENGINE_BIN QARN_PLAYER_BIN

timeout 60 env QARN_GUI_SMOKE=1 QARN_GUI_SMOKE_ABOUT=1 "$P/bin/Corvelle" >corvelle.out 2>&1
rc=$?
[ $rc = 0 ] || { cat corvelle.out; fail "installed Corvelle's smoke run exited $rc"; }
has corvelle.out "SMOKE lang="
has corvelle.out "SMOKE_ABOUT"

timeout 30 env QARN_BRIDGE_GUI_SELFTEST=1 QARN_BRIDGE_GUI_AUTOSTART_TEST=on "$P/bin/Farlink" >farlink.out 2>&1
has farlink.out "[bridge-gui] autostart on err=none now=1"
has xdg/autostart/qarn-bridge.desktop "Exec=\"$P/bin/Farlink\" --autostart"

start_cli --sink "device:virtual:$WORK/out.raw" --seconds 4
send sender.out --session 7 --bits 16 --seconds 2 --prefill-ms 100
wait_cli
expect_eq "$CLI_RC" 0 "FarlinkCli exit code"
expect_eq "$(field cli.out "[bridge] FINAL" in)" 96000 "frames received"
[ -s out.raw ] || fail "nothing reached the virtual device"
note "installed programs ran from $P"
