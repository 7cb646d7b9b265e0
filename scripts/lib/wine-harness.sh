# The Wine harness: one throw-away prefix, one wineserver and (without a
# display of the user's own) one Xvfb per run; everything it started is
# stopped at the end (the server and the prefix's processes by wineserver -k,
# the rest by process id). Sourced by scripts/run and scripts/test.
#
#   kvr_wine_start [--headless]   sets WINEPREFIX, DISPLAY, WINEDEBUG
#   kvr_wine_stop

source "$(dirname "${BASH_SOURCE[0]}")/cups-harness.sh"

kvr_wine_dir=""
kvr_xvfb_pid=""
kvr_wine_home=""

# Writes the registry settings of the prefix as a .reg file (UTF-16, as
# regedit wants it for non-ASCII names).
kvr_wine_registry() {
    local multi
    multi() { printf '%s\0\0' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 | tr -s ' \n' ',' | sed 's/^,//;s/,$//'; }
    local link
    link=$(multi "VL-Gothic-Regular.ttf,VL Gothic")
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n'
        # The faces the program asks for resolve to VL Gothic, on screen and
        # on paper alike: every metric of the screens derives from it, and
        # its glyphs survive Wine's PostScript driver (the IPA fonts' vanish
        # from printed output).
        printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
        printf '"ＭＳ ゴシック"="VL Gothic"\r\n'
        printf '"ＭＳ Ｐゴシック"="VL PGothic"\r\n'
        printf '"ＭＳ 明朝"="VL Gothic"\r\n'
        printf '"ＭＳ Ｐ明朝"="VL PGothic"\r\n'
        printf '"MS P明朝"="VL PGothic"\r\n'
        printf '"MS Gothic"="VL Gothic"\r\n'
        printf '"MS PGothic"="VL PGothic"\r\n'
        printf '"MS Mincho"="VL Gothic"\r\n'
        printf '"MS UI Gothic"="VL PGothic"\r\n\r\n'
        # Japanese glyphs in controls that keep the system's own fonts.
        printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]\r\n'
        local face
        for face in "Tahoma" "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "Segoe UI" "System"; do
            printf '"%s"=hex(7):%s\r\n' "$face" "$link"
        done
        printf '\r\n'
        if [ -n "$kvr_xvfb_pid" ]; then
            # On Xvfb, a virtual desktop: no window manager is needed, windows
            # map and unmap at once, and the screen can be read back for pictures.
            printf '[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\r\n"Desktop"="Default"\r\n\r\n'
            printf '[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\r\n"Default"="1024x768"\r\n\r\n'
        fi
    } | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; }
}

# kvr_screen_picture FILE.png: what the X screen shows, as a PNG.
kvr_screen_picture() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/screen_shot.py" 2>/dev/null | pnmtopng >"$1" 2>/dev/null
}

kvr_wine_start() {
    kvr_wine_dir=$(mktemp -d /tmp/kvr-wine.XXXXXX)
    export WINEPREFIX="$kvr_wine_dir/prefix"
    export WINEARCH=win64
    export WINEDEBUG=-all
    # No Mono or Gecko installers: the program needs neither. No debugger
    # either: a crashing test must end, not wait for someone to attach.
    # No menu entries written into the user's home either.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d;winemenubuilder.exe=d"
    # The prefix links its desktop and documents folders to the home
    # folder: a home of the run's own keeps the links a test makes there.
    kvr_wine_home="${HOME:-}"
    export HOME="$kvr_wine_dir/home"
    mkdir -p "$HOME"
    # Wine reads command-line arguments in the locale's character set.
    export LC_ALL=C.UTF-8

    if [ "${1:-}" = "--headless" ] || [ -z "${DISPLAY:-}" ]; then
        # The server takes the first free display itself and says which once
        # it accepts connections: a number looked up beforehand could be
        # taken by another run starting at the same moment, which would then
        # share (and, stopping, end) this run's display.
        local numberFile="$kvr_wine_dir/display"
        Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
        kvr_xvfb_pid=$!
        local i
        for i in $(seq 1 300); do
            [ -s "$numberFile" ] && break
            sleep 0.1
        done
        export DISPLAY=":$(tr -d '[:space:]' <"$numberFile")"
    fi

    # Text in solid pixels, as the screens' pictures are checked: VL Gothic's
    # thin strokes would otherwise come out in greys only.
    cat >"$kvr_wine_dir/fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
CONF
    export FONTCONFIG_FILE="$kvr_wine_dir/fonts.conf"

    # Wine finds its printers when the prefix boots.
    kvr_cups_start "$kvr_wine_dir"
    # What wine-suite.sh found when Wine could not start a suite.
    export KVR_WINE_NOTES="$kvr_wine_dir/notes.log"

    kvr_wine_server
    wineboot -i >/dev/null 2>&1
    # The caption buttons' glyphs come from Marlett, which Wine does not find
    # in its own font folder here.
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null
    kvr_wine_registry >"$kvr_wine_dir/settings.reg"
    wine regedit /S "$(winepath -w "$kvr_wine_dir/settings.reg" 2>/dev/null)" >/dev/null 2>&1
    # Later programs pick up the settings once the boot-time processes are gone.
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
    kvr_wine_server
    # Wine's own background processes start with the first program and keep
    # its output open; started here, they cannot hold a test runner's pipes
    # open after its test has ended.
    wine cmd.exe /c exit >/dev/null 2>&1 </dev/null
}

# kvr_wine_server: the prefix's server, persistent, started before any
# program and ready when this returns (without -f it forks and its first
# process ends once the server listens). A program that found no server
# would start one of its own: Debian's wrapper gives it -p0, and it shuts
# down, ending every process of the prefix, as soon as one suite has ended
# and before the next has begun.
kvr_wine_server() {
    wineserver -p >/dev/null 2>&1 </dev/null
}

kvr_wine_stop() {
    if [ -n "$kvr_wine_dir" ]; then
        wineserver -k >/dev/null 2>&1
        wineserver -w >/dev/null 2>&1
    fi
    kvr_cups_stop
    if [ -n "$kvr_wine_dir" ]; then
        rm -rf "$kvr_wine_dir"
    fi
    if [ -n "$kvr_xvfb_pid" ]; then
        kill "$kvr_xvfb_pid" 2>/dev/null
        wait "$kvr_xvfb_pid" 2>/dev/null
    fi
    kvr_wine_dir=""
    kvr_xvfb_pid=""
    unset FONTCONFIG_FILE
    [ -n "$kvr_wine_home" ] && export HOME="$kvr_wine_home"
    kvr_wine_home=""
}
