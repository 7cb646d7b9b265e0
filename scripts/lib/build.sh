# Configures (once) and builds one of the three build trees under build/.
# Sourced by scripts/run and scripts/test.

kvr_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# Paths inside the tree are hashed relative to it, so a second clone of the
# project (CI's, a work tree beside this one) hits the same cache entries.
export CCACHE_BASEDIR="$kvr_root"
# The build folder's own path would otherwise enter every hash that carries
# debug information, and no second clone would ever hit.
export CCACHE_NOHASHDIR=1

# kvr_options_cached DIR [cmake options...]: whether every -DNAME=VALUE of
# the options already stands in the tree's cache.
kvr_options_cached() {
    local cache="$1/CMakeCache.txt"
    shift
    local option name value
    for option in "$@"; do
        case $option in
        -D*=*)
            name=${option#-D}
            value=${name#*=}
            name=${name%%=*}
            awk -v n="$name" -v v="$value" '
                { k = substr($0, 1, index($0, "=") - 1); sub(/:.*/, "", k) }
                k == n && substr($0, index($0, "=") + 1) == v { found = 1 }
                END { exit !found }' "$cache" 2>/dev/null || return 1
            ;;
        esac
    done
}

# kvr_build NAME [cmake options...]: build/NAME, configured when it has never
# been or when an option given here is not yet in its cache (a tree made
# before the option), so a second run rebuilds only what changed.
kvr_build() {
    local name=$1
    shift
    local dir="$kvr_root/build/$name"
    mkdir -p "$kvr_root/build"
    if [ ! -f "$dir/build.ninja" ] || ! kvr_options_cached "$dir" "$@"; then
        cmake -S "$kvr_root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" \
            >"$dir.configure.log" 2>&1 || {
            cat "$dir.configure.log"
            return 1
        }
    fi
    cmake --build "$dir" -- -j"$(nproc)" --quiet 2>&1 | grep -v -e '^ninja: no work to do' -e '^-- '
    return "${PIPESTATUS[0]}"
}

# The benchmarks build with the native tree, so that a change that breaks
# one fails the build (the test run runs none of them).
kvr_build_native() { kvr_build native -DKVR_BENCHMARKS=ON; }
kvr_build_sanitize() { kvr_build sanitize -DKVR_SANITIZE=ON; }
kvr_build_windows() { kvr_build windows -DCMAKE_TOOLCHAIN_FILE="$kvr_root/cmake/mingw-w64.cmake"; }

# kvr_cache_counts: the compiler cache's hits and misses so far, as "HITS
# MISSES" (nothing without ccache).
kvr_cache_counts() {
    command -v ccache >/dev/null 2>&1 || return 0
    ccache --print-stats 2>/dev/null | awk -F '\t' '
        $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { h += $2 }
        $1 == "cache_miss" { m += $2 }
        END { print h + 0, m + 0 }'
}

# kvr_cache_report BEFORE AFTER: how warm the compiler cache was between two
# kvr_cache_counts, as "cache warm: 598 of 612 compiles hit (98 %)"; cold
# when fewer than half hit.
kvr_cache_report() {
    [ -n "$1" ] && [ -n "$2" ] || return 0
    local h0 m0 h1 m1
    read -r h0 m0 <<<"$1"
    read -r h1 m1 <<<"$2"
    awk -v h=$((h1 - h0)) -v m=$((m1 - m0)) 'BEGIN {
        n = h + m
        if (n == 0) { print "cache: nothing compiled"; exit }
        printf "cache %s: %d of %d compiles hit (%d %%)\n", (2 * h >= n ? "warm" : "cold"), h, n, 100 * h / n }'
}
