#!/usr/bin/env bash
# The emulator the Windows suites run through (scripts/lib/wine-suite.sh),
# with a stand-in for Wine: a suite that ends failing before it printed a
# line of its own runs once more and the notes say why; a suite that fails
# after printing, or passes, runs once and keeps its status.
set -u
here=$(cd "$(dirname "$0")" && pwd)
suite="$here/../../scripts/lib/wine-suite.sh"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The stand-in: the nth run (counted in runs) does what script line n says.
cat >"$folder/wine" <<'WINE'
#!/usr/bin/env bash
count=$(( $(cat "$STANDIN/runs" 2>/dev/null || echo 0) + 1 ))
echo "$count" >"$STANDIN/runs"
eval "$(sed -n "${count}p" "$STANDIN/script")"
WINE
chmod +x "$folder/wine"
export STANDIN=$folder

# case NAME EXPECTED-STATUS EXPECTED-RUNS SCRIPT-LINES...: runs a suite.
check() {
    local name=$1 status=$2 runs=$3
    shift 3
    printf '%s\n' "$@" >"$folder/script"
    rm -f "$folder/runs" "$folder/notes"
    KVR_WINE_NOTES="$folder/notes" bash "$suite" "$folder/wine" "$folder/$name.exe" \
        >"$folder/output" 2>&1
    local got=$?
    [ "$got" -eq "$status" ] || fail "$name: status $got, expected $status"
    [ "$(cat "$folder/runs")" -eq "$runs" ] || fail "$name: ran $(cat "$folder/runs") times"
}

check passes 0 1 'echo "[  PASSED  ] 3 tests."; exit 0'
[ -s "$folder/notes" ] && fail "a passing suite left notes"

check failing_test 1 1 'echo "[  FAILED  ] One.Test"; exit 1'
[ -s "$folder/notes" ] && fail "a failing test was taken for a start failure"
grep -q 'FAILED' "$folder/output" || fail "the failing test's output was not passed on"

check not_started_once 0 2 'exit 53' 'echo "[  PASSED  ] 3 tests."; exit 0'
grep -q 'not_started_once.exe (attempt 1) ended with status 53 (0xC0000135, a DLL not found)' \
    "$folder/notes" || fail "the start failure's status is not in the notes"
grep -q 'Wine printed nothing' "$folder/notes" || fail "the notes do not say Wine printed nothing"
grep -q 'processes of the prefix' "$folder/notes" || fail "the notes list no processes"
grep -q 'runs once more' "$folder/notes" || fail "the notes do not tell of the second run"
grep -q 'PASSED' "$folder/output" || fail "the second run's output was not passed on"

check wine_message 0 2 'echo "wine: could not load kernel32.dll, status c0000135"; exit 53' \
    'echo "[  PASSED  ] 1 test."; exit 0'
grep -q 'Wine printed "wine: could not load kernel32.dll' "$folder/notes" ||
    fail "what Wine printed is not in the notes"

# A process of the prefix still running (the server, one still ending) is named.
export WINEPREFIX="$folder/prefix"
WINEPREFIX="$WINEPREFIX" sleep 60 &
lingering=$!
check never_starts 1 2 'exit 1' 'exit 1'
kill "$lingering"
grep -q "$lingering sleep 60" "$folder/notes" || fail "the prefix's process is not named"
[ "$(grep -c 'ended with status 1' "$folder/notes")" -eq 2 ] || fail "both attempts are not noted"
grep -q 'ended with status 1' "$folder/output" || fail "the log of the red suite does not say why"
echo "wine-suite: every case as expected"
