#!/usr/bin/env bash
# wine-suite.sh WINE PROGRAM [ARGS...]: runs one Windows test program under
# Wine for ctest (the Windows build's crosscompiling emulator).
#
# A suite that ends with a failing status before it printed a line of its
# own was not started by Wine (its server or prefix not ready, a process
# still ending), or died before its output left its buffer: it runs once
# more, so that a red run means a failing test. Wine's own diagnostics are
# off in the test runs, so what is known is written beside the output and,
# where the harness names a file for them ($KVR_WINE_NOTES), into the lane's
# notes: the status, what Wine printed, and the processes the prefix still
# had (its server among them).
set -u
wine=$1
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/kvr-suite.XXXXXX") || exec "$wine" "$@"
trap 'rm -rf "$work"' EXIT
name=$(basename "$1")

# Should ctest end this script (a time-out), the program goes with it rather
# than run on beside the next suite.
(
    while kill -0 $$ 2>/dev/null; do sleep 1; done
    [ -s "$work/pid" ] && kill -9 "$(cat "$work/pid")" 2>/dev/null
    rm -rf "$work"
) >/dev/null 2>&1 </dev/null &

# run_once ARGS...: the program's output passes through as it comes and is
# kept in $work/output; its status goes to $work/status.
run_once() {
    rm -f "$work/status" "$work/pid"
    {
        "$wine" "$@" 2>&1 &
        echo $! >"$work/pid"
        wait $!
        echo $? >"$work/status"
    } | tee "$work/output"
}

# meaning STATUS: what a Windows exit status (its low byte, as Wine hands it
# on) usually says of a program that ended before its first line.
meaning() {
    case $1 in
    1) echo "ended by the Wine server shutting down or killing its processes, or by the program" ;;
    5) echo "0xC0000005, an access violation" ;;
    53) echo "0xC0000135, a DLL not found" ;;
    66) echo "0xC0000142, a DLL failed to initialise: no desktop or window station" ;;
    126 | 127) echo "the Wine loader could not be run" ;;
    *) echo "no known meaning" ;;
    esac
}

# The processes of this prefix (the Wine server, Wine's own and any program
# still ending), found by the prefix in their environment.
prefix_processes() {
    [ -n "${WINEPREFIX:-}" ] || return 0
    local file pid cmd
    for file in $(grep -lzxF "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${file#/proc/}
        pid=${pid%/environ}
        [ "$pid" = $$ ] && continue
        cmd=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)
        case $cmd in "" | *wine-suite.sh* | *pgrep*) continue ;; esac
        echo "    $pid $cmd"
    done
}

note() {
    printf '%s\n' "$1"
    if [ -n "${KVR_WINE_NOTES:-}" ]; then printf '%s\n' "$1" >>"$KVR_WINE_NOTES"; fi
}

for attempt in 1 2; do
    run_once "$@"
    status=$(cat "$work/status" 2>/dev/null || echo 255)
    # Passed, or failed after it printed lines of its own: the suite's result.
    if [ "$status" -eq 0 ] ||
        grep -vE '^(wine:|wine client error|err:|fixme:|warn:|preloader:|wineserver:)' "$work/output" |
        grep -q '[^[:space:]]'; then
        exit "$status"
    fi
    report="wine-suite: $name (attempt $attempt) ended with status $status ($(meaning "$status"))"
    report+=" before it printed a line of its own; Wine printed "
    if grep -q '[^[:space:]]' "$work/output"; then
        report+="\"$(tr '\r\n' '  ' <"$work/output")\""
    else
        report+="nothing"
    fi
    note "$report"
    note "  processes of the prefix ${WINEPREFIX:-}:"$'\n'"$(prefix_processes)"
    [ "$attempt" -eq 1 ] && note "wine-suite: $name runs once more"
done
exit "$status"
