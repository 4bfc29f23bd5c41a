# Helpers for the black-box scenarios. Each scenario runs in its own network namespace (netns-run),
# so the default ports are free and broadcasts stay inside.
set -u
: "${BIN:?BIN must name the folder with FarlinkCli and qarn_test_sender}"
CLI="$BIN/FarlinkCli"
SENDER="$BIN/qarn_test_sender"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/blackbox.XXXXXX")
cd "$WORK"
CLI_PID=
cleanup() {
  if [ -n "$CLI_PID" ] && kill -0 "$CLI_PID" 2>/dev/null; then kill "$CLI_PID" 2>/dev/null; wait "$CLI_PID" 2>/dev/null; fi
  if [ "${FAILED:-0}" = 0 ] && [ -z "${KEEP:-}" ]; then rm -rf "$WORK"; else echo "work folder kept: $WORK"; fi
}
trap cleanup EXIT
FAILED=0

fail() {
  echo "FAIL: $*"
  FAILED=1
  for f in cli.out cli.err; do
    [ -f "$f" ] && { echo "--- $f"; tail -n 40 "$f"; }
  done
  exit 1
}
note() { echo "-- $*"; }

# start_cli ARGS...: FarlinkCli in the background, output in cli.out / cli.err; waits for its listening line.
start_cli() {
  "$CLI" "$@" >cli.out 2>cli.err &
  CLI_PID=$!
  # Generous: on a loaded machine the device probes before the listening line can take a while.
  for _ in $(seq 1 600); do
    grep -q "监听 UDP" cli.out 2>/dev/null && return 0
    kill -0 "$CLI_PID" 2>/dev/null || break
    sleep 0.05
  done
  fail "FarlinkCli did not start listening ($*)"
}

# The Windows FarlinkCli (under Wine) ends its lines with CR LF: once it is gone, its files get the
# plain line ends that the checks match.
plain_lines() {
  local f
  for f in cli.out cli.err; do [ -f "$f" ] && sed -i 's/\r$//' "$f"; done
  return 0
}

# wait_cli: waits for the background FarlinkCli to end by itself; sets CLI_RC.
wait_cli() {
  wait "$CLI_PID"
  CLI_RC=$?
  CLI_PID=
  plain_lines
}

stop_cli() {
  kill "$CLI_PID" 2>/dev/null
  wait "$CLI_PID" 2>/dev/null
  CLI_PID=
  plain_lines
}

# send OUTFILE ARGS...: runs the test sender, its output in OUTFILE.
send() {
  local out=$1
  shift
  "$SENDER" "$@" >"$out" 2>&1 || fail "sender failed: $* ($(cat "$out"))"
}

has() { grep -qF -- "$2" "$1" || fail "$1 lacks: $2"; }
lacks() { ! grep -qF -- "$2" "$1" || fail "$1 should not contain: $2"; }
count() { grep -cF -- "$2" "$1"; }
# The value of key=N in the last line of FILE that contains PATTERN.
field() { grep -F -- "$2" "$1" | tail -n 1 | sed -n "s/.* $3=\([0-9-]*\).*/\1/p"; }
expect_eq() { [ "$1" = "$2" ] || fail "$3: got '$1', want '$2'"; }

# waits until FILE contains TEXT (at most SECONDS)
wait_for() {
  local file=$1 text=$2 secs=${3:-5}
  for _ in $(seq 1 $((secs * 20))); do
    grep -qF -- "$text" "$file" 2>/dev/null && return 0
    sleep 0.05
  done
  fail "$file: no '$text' within ${secs}s"
}

# hex of a string's bytes
hexof() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'; }
# little-endian hex of an unsigned number in N bytes
lehex() {
  local v=$1 n=$2 out="" i
  for ((i = 0; i < n; i++)); do out+=$(printf '%02x' $(((v >> (8 * i)) & 255))); done
  printf '%s' "$out"
}
# FNV-1a 32 of a string's bytes, as little-endian hex
fnvhex() {
  local h=$((0x811c9dc5)) b
  for b in $(printf '%s' "$1" | od -An -v -tu1); do h=$((((h ^ b) * 16777619) & 0xffffffff)); done
  lehex "$h" 4
}

pass() {
  echo "PASS"
  exit 0
}
