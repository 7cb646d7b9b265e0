# Makes the installation medium of one edition: setup.exe, the medium's
# settings file, the copy list and the folder "files" with everything the
# installer copies. No data set: the user makes or chooses one.
#
#   scripts/lib/medium.sh FOLDER EDITION SETUP_EXE PROGRAM_EXE
#   EDITION: high-school or junior-high
#
# The manual and the file utility are not built here; a medium that has them
# gets their links when they are put into "files" and into the list.

source "$(dirname "${BASH_SOURCE[0]}")/workdir.sh"

kvr_make_medium() {
    local folder=$1 edition=$2 setup=$3 program=$4
    local number
    case "$edition" in
        high-school) number=2 ;;
        junior-high) number=3 ;;
        *) echo "No edition \"$edition\"." >&2; return 1 ;;
    esac
    rm -rf "$folder" && mkdir -p "$folder/files" || return 1
    cp "$setup" "$folder/setup.exe" || return 1
    cp "$program" "$folder/files/kvr2014.exe" || return 1
    # The uninstaller is the installer under another name.
    cp "$setup" "$folder/files/Uninstall.exe" || return 1
    kvr_environment_file "" >"$folder/files/kvrdefs8.env" || return 1
    local shipped name
    while IFS= read -r shipped; do
        name=${shipped##*/}
        case "$shipped" in */KVRPRN*) name="$name.ORG" ;; esac
        cp "$shipped" "$folder/files/$name" || return 1
    done < <(kvr_shipped_files "$edition")
    printf '[Kavelo]\r\nCompany=\r\nMode=0\r\nEdition=%s\r\nDir=\r\n' "$number" >"$folder/Kavelo.ini" ||
        return 1
    kvr_copy_list "$folder/files" >"$folder/Copy.ini"
}

# The copy list of every file in a folder: count, total size, "name,size".
kvr_copy_list() {
    local names count=0 total=0 size name
    names=$(cd "$1" && LC_ALL=C ls -1)
    while IFS= read -r name; do
        [ -n "$name" ] || continue
        size=$(stat -c %s "$1/$name")
        count=$((count + 1))
        total=$((total + size))
    done <<<"$names"
    printf '[FILE_NUM]\r\n%s\r\n[FILE_TOTAL_SIZE]\r\n%s\r\n[FILE_NAME]\r\n' "$count" "$total"
    while IFS= read -r name; do
        [ -n "$name" ] || continue
        printf '%s,%s\r\n' "$name" "$(stat -c %s "$1/$name")"
    done <<<"$names"
}

# Run as a script.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    kvr_make_medium "$@"
fi
