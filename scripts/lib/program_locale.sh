# The locale the program and its installer start in: the Japanese one of
# their users' Windows. Under it the system's own dialogs and message boxes
# speak Japanese and the ANSI code page is Shift-JIS, which the shell links
# keep the installation folder's name in. One the system lacks is compiled
# into the build tree once. Sourced by scripts/run and by the test that runs
# the installer so.
#
#   kvr_program_locale   sets the array kvr_program_env (assignments for env);
#                        1, and the array empty, when there is no such locale

kvr_program_locale() {
    kvr_program_env=(LC_ALL=ja_JP.UTF-8)
    locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8' && return 0
    local root localedir made
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    localedir="$root/build/locale"
    if [ ! -d "$localedir/ja_JP.UTF-8" ]; then
        # Made aside and moved in whole: runs in parallel lanes may both make it.
        mkdir -p "$localedir" && made=$(mktemp -d "$localedir/.making.XXXXXX") || made=""
        if [ -n "$made" ] && localedef -i ja_JP -f UTF-8 "$made/ja_JP.UTF-8" >/dev/null 2>&1; then
            mv -T "$made/ja_JP.UTF-8" "$localedir/ja_JP.UTF-8" 2>/dev/null
        fi
        [ -n "$made" ] && rm -rf "$made"
    fi
    if [ -d "$localedir/ja_JP.UTF-8" ]; then
        kvr_program_env+=(LOCPATH="$localedir")
        return 0
    fi
    kvr_program_env=()
    return 1
}
