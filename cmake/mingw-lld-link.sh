#!/usr/bin/env bash
# Links a Windows program with LLVM's linker in place of GNU ld.
#   mingw-lld-link.sh COMPILER [link arguments...]
# GNU ld takes seconds over each test program's tens of megabytes of objects,
# a good part of a cold Windows build on a small machine; ld.lld takes a
# tenth of a second. Debian's mingw-w64 compiler is built with its GNU ld
# fixed (it ignores -fuse-ld), so the compiler is asked what it would run
# (-###) and that very command line goes to ld.lld: the same start-up
# objects, libraries and options, in the same order. Without ld.lld, or
# when the compiler's plan cannot be read, the compiler links as it would.
set -uo pipefail
linker=${KVR_LLD:-ld.lld}
command -v "$linker" >/dev/null 2>&1 || exec "$@"
# CMake may hand objects and libraries over in response files (@FILE: the
# Makefile generators always do, Ninja on a long line). Given one, the
# compiler passes the objects on in a temporary response file of its own,
# which the plan names but which is gone once the compiler has answered; so
# the words of each response file go on the compiler's command line here,
# read as the compiler reads them (blanks between, quotes and backslashes).
link=()
for word in "$@"; do
    if [[ $word == @?* && -f ${word:1} ]]; then
        mapfile -d '' -t read_words < <(xargs -r -a "${word:1}" printf '%s\0')
        wait $! || exec "$@"
        link+=("${read_words[@]}")
    else
        link+=("$word")
    fi
done
plan=$("${link[@]}" -### 2>&1) || exec "$@"
line=$(grep -E '^ *"?[^ ]*/collect2"? ' <<<"$plan" | tail -n 1)
[ -n "$line" ] || exec "$@"
# The driver prints each word as the shell would read it, quoted where it
# must be.
eval "words=($line)" || exec "$@"
args=()
skip=0
for word in "${words[@]:1}"; do
    if [ "$skip" = 1 ]; then
        skip=0
        continue
    fi
    # The link-time optimisation plugin is GNU ld's; nothing here is built
    # for it.
    case $word in
    -plugin) skip=1 ;;
    -plugin-opt=*) ;;
    *) args+=("$word") ;;
    esac
done
# Where the two linkers' defaults differ, GNU ld's stand, so that a program
# links as it always did: its stack, the Windows version it asks for and
# the flags of its header. An option of the link itself comes later and wins.
defaults=(--stack 0x200000 --major-os-version 4 --minor-os-version 0
    --major-subsystem-version 5 --minor-subsystem-version 2 --disable-tsaware)
exec "$linker" "${defaults[@]}" "${args[@]}"
