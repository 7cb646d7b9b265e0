#!/bin/sh
# Builds a libFuzzer target for each master-file reader with clang and runs
# each for a few seconds on the sample data set as its seed corpus.
#   tests/fuzz/run.sh [SECONDS]        (default 5 per target)
# clang does not convert string literals to Shift-JIS, so the Japanese marks
# compare as UTF-8 here: the targets look for crashes and overruns, not for
# exact results.
set -eu
seconds=${1:-5}
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build/fuzz"
mkdir -p "$out"
command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang)" >&2; exit 1; }
flags="-std=c++20 -O1 -g -I$root/src -I$root/tests/fuzz -fsanitize=fuzzer-no-link,address,undefined"
# stale FILE SOURCES...: FILE is missing or older than one of the sources.
stale() {
    target=$1
    shift
    [ -f "$target" ] || return 0
    for source in "$@"; do [ "$source" -nt "$target" ] && return 0; done
    return 1
}
# A header change may change a record's layout, so every object depends on
# every header.
headers=$(ls "$root"/src/base/*.h "$root"/src/data/*.h "$root"/tests/fuzz/*.h 2>/dev/null)
objs=""
for src in "$root"/src/base/*.cpp "$root"/src/data/*.cpp "$root/tests/fuzz/fuzz_model.cpp"; do
    obj="$out/$(basename "$(dirname "$src")")_$(basename "$src" .cpp).o"
    # shellcheck disable=SC2086
    if stale "$obj" "$src" $headers; then
        clang++ $flags -c "$src" -o "$obj"
    fi
    objs="$objs $obj"
done
seed="$out/seed"
mkdir -p "$seed"
cp "$root"/samples/junior-high/*.DAT "$seed"/
status=0
for target in "$root"/tests/fuzz/fuzz_*.cpp; do
    name=$(basename "$target" .cpp)
    [ "$name" = fuzz_model ] && continue
    # shellcheck disable=SC2086
    if stale "$out/$name" "$target" $objs $headers; then
        clang++ $flags -fsanitize=fuzzer "$target" $objs -o "$out/$name"
    fi
    mkdir -p "$out/corpus-$name"
    echo "== $name"
    if ! "$out/$name" -max_total_time="$seconds" -max_len=4096 -print_final_stats=0 \
        "$out/corpus-$name" "$seed" >"$out/$name.log" 2>&1; then
        tail -40 "$out/$name.log"
        status=1
    fi
done
exit $status
