# A private print server for a test run: cupsd with its files and socket in
# the run's temporary folder and one cups-pdf queue as the default printer,
# reached through CUPS_SERVER (never the machine's own server). The PDFs land
# in $KVR_PDF_DIR. Stopped by process id. Sourced by wine-harness.sh.
#
#   kvr_cups_start DIR   exports CUPS_SERVER, KVR_PDF_DIR, KVR_PRINTER,
#                        KVR_REFUSING_PRINTER
#   kvr_cups_stop

kvr_cups_dir=""
kvr_cups_pid=""
kvr_cups_queue_conf=""

# kvr_cups_missing: why this machine cannot run the print server; nothing
# when it can.
kvr_cups_missing() {
    command -v cupsd >/dev/null 2>&1 || { echo "cupsd is not installed"; return; }
    [ -x /usr/lib/cups/backend/cups-pdf ] || { echo "cups-pdf is not installed"; return; }
    # cups-pdf reads a queue's settings only from /etc/cups, and cupsd runs
    # its jobs as lp: both need root.
    [ "$(id -u)" -eq 0 ] && [ -w /etc/cups ] || echo "the print server needs root"
}

kvr_cups_start() {
    local missing
    missing=$(kvr_cups_missing)
    if [ -n "$missing" ]; then
        # The printing tests then skip, or fail in a CI run.
        echo "No PDF printer for this run: $missing." >&2
        return 0
    fi
    kvr_cups_dir="$1/cups"
    local d="$kvr_cups_dir"
    mkdir -p "$d/etc/ppd" "$d/spool/tmp" "$d/cache" "$d/state" "$d/log" "$d/pdf" "$d/pdfspool"
    chmod 755 "$1" "$d"
    # cupsd refuses to run its jobs as root.
    chown -R lp "$d/spool" "$d/cache" "$d/state" "$d/log" 2>/dev/null
    cat >"$d/etc/cupsd.conf" <<CONF
Listen $d/cups.sock
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$d/etc/cups-files.conf" <<CONF
User lp
Group lp
SystemGroup root
ServerRoot $d/etc
RequestRoot $d/spool
TempDir $d/spool/tmp
CacheDir $d/cache
StateDir $d/state
ErrorLog $d/log/error_log
AccessLog $d/log/access_log
PageLog $d/log/page_log
CONF
    cupsd -f -c "$d/etc/cupsd.conf" -s "$d/etc/cups-files.conf" >/dev/null 2>&1 &
    kvr_cups_pid=$!
    export CUPS_SERVER="$d/cups.sock"
    local i
    for i in $(seq 1 50); do
        [ -S "$d/cups.sock" ] && break
        sleep 0.1
    done
    # cups-pdf reads a queue's settings only from its fixed folder: the
    # queue is named for this run, and its file goes with the run.
    # $$ is the same in every subshell: lanes of one run need names of their own.
    export KVR_PRINTER="kvrpdf${BASHPID:-$$}"
    kvr_cups_queue_conf="/etc/cups/cups-pdf-$KVR_PRINTER.conf"
    cat >"$kvr_cups_queue_conf" <<CONF
Out $d/pdf
AnonDirName $d/pdf
Spool $d/pdfspool
Log $d/log
UserUMask 0022
CONF
    lpadmin -p "$KVR_PRINTER" -v "cups-pdf:/$KVR_PRINTER" \
        -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E >/dev/null 2>&1
    lpadmin -d "$KVR_PRINTER" >/dev/null 2>&1
    # A second queue that refuses every job, the server running: the
    # printer a teacher chose that no longer takes prints.
    export KVR_REFUSING_PRINTER="${KVR_PRINTER}off"
    lpadmin -p "$KVR_REFUSING_PRINTER" -v "cups-pdf:/$KVR_PRINTER" \
        -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E >/dev/null 2>&1
    cupsreject "$KVR_REFUSING_PRINTER" >/dev/null 2>&1
    export KVR_PDF_DIR="$d/pdf"
}

kvr_cups_stop() {
    if [ -n "$kvr_cups_pid" ]; then
        kill "$kvr_cups_pid" 2>/dev/null
        wait "$kvr_cups_pid" 2>/dev/null
    fi
    [ -n "$kvr_cups_queue_conf" ] && rm -f "$kvr_cups_queue_conf"
    kvr_cups_dir=""
    kvr_cups_pid=""
    kvr_cups_queue_conf=""
    unset CUPS_SERVER KVR_PDF_DIR KVR_PRINTER KVR_REFUSING_PRINTER
}
