#!/bin/sh
# Builds a libFuzzer target for each file reader with clang and runs each for
# a few seconds, seeded with the matching files of both sample data sets and
# of the seeds a new data set is made from, and with the files of its own
# folder under tests/fuzz/seeds (real files of the formats the samples do not
# hold, written by the program's writers or the medium's script); as many
# build steps and targets run at a time as there are processors.
#   tests/fuzz/run.sh [SECONDS]        (default 5 per target)
#   KVR_FUZZ_RUNS=N tests/fuzz/run.sh SECONDS   (N runs or SECONDS, whichever ends first)
# 0 seconds only runs the seeds and the corpus kept from earlier runs.
# KVR_FUZZ_OUT names the output folder (default build/fuzz), so that a run
# can stay clear of a build tree others use.
# clang does not convert string literals to Shift-JIS, so the Japanese marks
# compare as UTF-8 here: the targets look for crashes and overruns, not for
# exact results.
set -eu
seconds=${1:-5}
# libFuzzer takes a time of 0 as no limit.
limit="-max_total_time=$seconds"
[ "$seconds" = 0 ] && limit="-runs=0"
# KVR_FUZZ_RUNS=N stops a target after N runs in all (its whole corpus runs
# first in any case), so that a run does the same work on a slow machine.
# Its mutations then start from one seed, so that the same corpus gets the
# same runs and a finding comes back on the next run.
[ -n "${KVR_FUZZ_RUNS:-}" ] && [ "$seconds" != 0 ] && limit="$limit -runs=$KVR_FUZZ_RUNS -seed=1"
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${KVR_FUZZ_OUT:-$root/build/fuzz}
mkdir -p "$out"
command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang)" >&2; exit 1; }
jobs=$(nproc 2>/dev/null || echo 2)
# Undefined behaviour must stop the run as an overrun does, not only be
# printed.
flags="-std=c++20 -O1 -gline-tables-only -Wall -Wextra -I$root -I$root/src -I$root/tests/fuzz"
flags="$flags -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
# The quotes stay in the word on purpose: they make the macro a string.
# shellcheck disable=SC2089
flags="$flags -fno-omit-frame-pointer -ffile-prefix-map=$root/="
# Only the model's object needs the samples' folder: on every other compile
# line the path would keep a second clone from hitting the compiler cache.
model_flags="-DKVR_SAMPLES_DIR=\"$root/samples\""
# The same cache as the CMake trees, with paths taken relative to the tree.
cxx=clang++
if command -v ccache >/dev/null; then
    cxx="ccache clang++"
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
fi
# The timestamps below cannot see a change of flags: objects made with other
# flags are thrown away.
if [ "$(cat "$out/flags" 2>/dev/null)" != "$flags $model_flags" ]; then
    rm -f "$out"/*.o "$out"/*.a "$out"/batches/*.o
    printf '%s\n' "$flags $model_flags" >"$out/flags"
fi
# shellcheck disable=SC2090
export flags model_flags cxx
# stale FILE SOURCES...: FILE is missing or older than one of the sources.
# (sh has no local variables: the names here are the function's own. dash,
# bash and busybox sh all know -nt.)
# shellcheck disable=SC3013
stale() {
    stale_file=$1
    shift
    [ -f "$stale_file" ] || return 0
    for stale_source in "$@"; do [ "$stale_source" -nt "$stale_file" ] && return 0; done
    return 1
}
# A header change may change a record's layout, so every object depends on
# every header.
libs="base data labels construction sheet app_rules display hours layout calendar datasets master"
headers=$(for lib in $libs setup; do ls "$root/src/$lib"/*.h; done 2>/dev/null; ls "$root"/tests/fuzz/*.h)
# lib_sources FOLDER LIBRARY: the sources of one library, in the order its
# CMake list names them (of the installer only its portable rules: the rest
# is Windows code).
lib_sources() {
    sed -n "/kvr_add_library($2\$/,/)/p" "$root/src/$1/CMakeLists.txt" | grep -o '[A-Za-z0-9_]*\.cpp' |
        awk '!seen[$0]++'
}
# Most of a compile is the standard headers, parsed again for every source:
# the sources are compiled in the same batches of sixteen as the CMake trees
# compile them (whose internal names tools/check_batch_names.py keeps
# apart). A batch names its sources relative to the tree, so that a second
# clone writes the same batch and hits the same cache entries.
mkdir -p "$out/batches"
objs=""
pending=""
batch_size=16
for lib in $libs setup; do
    name=kvr_$lib
    [ "$lib" = setup ] && name=kvr_setup_rules
    index=0
    set -- $(lib_sources "$lib" "$name")
    while [ $# -gt 0 ]; do
        batch="$out/batches/${lib}_$index.cpp"
        content=""
        sources=""
        count=0
        while [ $# -gt 0 ] && [ $count -lt $batch_size ]; do
            content="$content#include \"src/$lib/$1\"
"
            sources="$sources $root/src/$lib/$1"
            count=$((count + 1))
            shift
        done
        # Rewritten only when its list changes, so that its object is not
        # rebuilt for nothing.
        [ "$(cat "$batch" 2>/dev/null)" = "$(printf '%s' "$content")" ] || printf '%s' "$content" >"$batch"
        obj="$out/batches/${lib}_$index.o"
        # shellcheck disable=SC2086
        if stale "$obj" "$batch" $sources $headers; then pending="$pending $batch $obj"; fi
        objs="$objs $obj"
        index=$((index + 1))
    done
done
obj="$out/fuzz_model.o"
# shellcheck disable=SC2086
if stale "$obj" "$root/tests/fuzz/fuzz_model.cpp" $headers; then pending="$pending $root/tests/fuzz/fuzz_model.cpp $obj"; fi
objs="$objs $obj"
if [ -n "$pending" ]; then
    # shellcheck disable=SC2086,SC2016
    printf '%s %s\n' $pending | xargs -n 2 -P "$jobs" sh -c '
        extra=""
        case "$0" in */fuzz_model.cpp) extra=$model_flags ;; esac
        exec $cxx $flags $extra -c "$0" -o "$1"'
fi
# An archive lets each target link only the objects it needs.
lib="$out/libkvr_fuzz.a"
# shellcheck disable=SC2086
if stale "$lib" $objs; then
    rm -f "$lib"
    # shellcheck disable=SC2086
    ar rcs "$lib" $objs
fi
names=""
pending=""
for target in "$root"/tests/fuzz/fuzz_*.cpp; do
    name=$(basename "$target" .cpp)
    [ "$name" = fuzz_model ] && continue
    names="$names $name"
    # shellcheck disable=SC2086
    if stale "$out/$name" "$target" "$lib" $headers; then pending="$pending $target $out/$name"; fi
    # A target names its seed files on a "// Seed files:" line.
    seed="$out/seed-$name"
    rm -rf "$seed"
    mkdir -p "$seed" "$out/corpus-$name"
    # shellcheck disable=SC2013
    for file in $(sed -n 's|^// Seed files: ||p' "$target"); do
        for sample in junior-high high-school seeds; do
            if [ -f "$root/samples/$sample/$file" ]; then
                cp "$root/samples/$sample/$file" "$seed/$sample-$file"
            fi
        done
    done
    if [ -d "$root/tests/fuzz/seeds/$name" ]; then
        cp "$root/tests/fuzz/seeds/$name"/* "$seed/"
    fi
done
if [ -n "$pending" ]; then
    # LLVM's linker, where it is installed, links a target in half the time.
    link_flags=""
    command -v ld.lld >/dev/null && link_flags="-fuse-ld=lld"
    export lib link_flags
    # shellcheck disable=SC2086,SC2016
    printf '%s %s\n' $pending |
        xargs -n 2 -P "$jobs" sh -c '$cxx $flags -c "$0" -o "$1.o" &&
            exec clang++ $flags $link_flags -fsanitize=fuzzer "$1.o" "$lib" -o "$1"'
fi
# The targets run side by side; each keeps its scratch folders under the
# output folder, and its findings there too.
scratch="$out/scratch"
rm -rf "$scratch"
mkdir -p "$scratch"
export out limit scratch
# shellcheck disable=SC2086,SC2016
printf '%s\n' $names | xargs -n 1 -P "$jobs" sh -c '
    rm -f "$out/$0.failed"
    TMPDIR="$scratch" "$out/$0" "$limit" -max_len=8192 -print_final_stats=0 \
        -artifact_prefix="$out/$0-" "$out/corpus-$0" "$out/seed-$0" >"$out/$0.log" 2>&1 ||
        touch "$out/$0.failed"'
status=0
for name in $names; do
    echo "== $name"
    if [ -f "$out/$name.failed" ]; then
        tail -40 "$out/$name.log"
        status=1
    fi
done
rm -rf "$scratch"
exit $status
