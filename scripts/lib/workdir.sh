# Prepares a working folder as the installer leaves one: the program settings
# file "Kavelo.ini", the environment file "kvrdefs8.env" naming the data set,
# the shipped print templates, the seed files of a new data set, and a copy of a bundled sample data set to work on (the program saves into
# it, so the samples themselves stay as they are). Sourced by scripts/run;
# tests run it as a script.
#
#   kvr_prepare_workdir FOLDER SAMPLE   SAMPLE: junior-high or high-school
#
# What an earlier run left is kept: the user's changes to the data set and
# to the settings (the wizard's step, the fonts) are not thrown away.

# The file of folder named name in any case (the program keeps the case a
# file had, Windows ignores it), or nothing.
kvr_find_any_case() {
    find "$1" -maxdepth 1 -type f -iname "$2" -print -quit 2>/dev/null
}

kvr_prepare_workdir() {
    local folder=$1 sample=$2
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    local source="$root/samples/$sample"
    [ -d "$source" ] || { echo "No sample data set \"$sample\"." >&2; return 1; }
    mkdir -p "$folder" || return 1
    folder=$(cd "$folder" && pwd)
    if [ ! -d "$folder/data" ]; then
        mkdir -p "$folder/data" || return 1
        find "$source" -maxdepth 1 -type f ! -name '*.py' -exec cp {} "$folder/data/" \; || return 1
    fi
    local shipped name
    while IFS= read -r shipped; do
        name=${shipped##*/}
        case "$shipped" in */KVRPRN*) name="$name.ORG" ;; esac
        [ -n "$(kvr_find_any_case "$folder" "$name")" ] || cp "$shipped" "$folder/$name" || return 1
    done < <(kvr_shipped_files "$sample")
    local edition=2 company="みどり市立みどり高等学校"
    [ "$sample" = "junior-high" ] && edition=3 company="みどり市立みどり中学校"
    # Wine's drive Z: is the root of the Linux file system.
    local data="Z:${folder//\//\\}\\data"
    [ -n "$(kvr_find_any_case "$folder" Kavelo.ini)" ] || {
        printf '[Kavelo]\r\nCompany=%s\r\nMode=0\r\nEdition=%s\r\n' "$company" "$edition"
    } | iconv -f UTF-8 -t CP932 >"$folder/Kavelo.ini" || return 1
    [ -n "$(kvr_find_any_case "$folder" kvrdefs8.env)" ] && return 0
    kvr_environment_file "$data" >"$folder/kvrdefs8.env" || return 1
}

# What ships beside the program, one source file a line: the standard print
# templates (installed as "*.DAT.ORG"; at start the program puts missing ones
# into the data set), and the seed files and help texts a new data set starts
# from, and the style sheets an XML export copies beside its file. The
# installation medium ships the same.
kvr_shipped_files() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    local file
    for file in "$root/samples/$1"/KVRPRN*-*.DAT "$root"/samples/seeds/* "$root"/res/export/*; do
        [ -f "$file" ] || continue
        case "$file" in *.py) continue ;; esac
        printf '%s\n' "$file"
    done
}

# The environment file naming the data-set folder DATA (empty: the program
# asks for one), in Shift-JIS.
kvr_environment_file() {
    {
        printf '[PATH]=%s\r\n' "$1"
        printf '[FONTNAME]=ＭＳ ゴシック\r\n[FONTSIZE]=9\r\n[UPDATE]=TRUE\r\n[MODE]=KVG\r\n'
        printf '[PFONT]=0\r\n[PSIZE]=3\r\n[PCOLOR]=0\r\n[SLEN]=8\r\n[SEX]=0\r\n'
        printf '[DISPFONTMODE]=0\r\n[FONTNAMECHG]=ＭＳ ゴシック\r\n[FONTSIZECHG]=9\r\n'
        printf '[SEQENTIAL]=-1\r\n[WIZARD]=0\r\n'
    } | iconv -f UTF-8 -t CP932
}

# Run as a script: scripts/lib/workdir.sh FOLDER SAMPLE
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    kvr_prepare_workdir "$@"
fi
