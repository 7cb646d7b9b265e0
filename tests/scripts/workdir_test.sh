#!/usr/bin/env bash
# The working folder keeps the user's settings files whatever case their
# names are in: the program writes "kvrdefs8.ENV" over "kvrdefs8.env" and
# Windows users may rename "Kavelo.ini"; a second preparation adds no default
# beside them.
set -u
here=$(cd "$(dirname "$0")" && pwd)
workdir="$here/../../scripts/lib/workdir.sh"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

bash "$workdir" "$folder" junior-high || fail "first preparation"
[ -f "$folder/kvrdefs8.env" ] || fail "no environment file"
mv "$folder/kvrdefs8.env" "$folder/kvrdefs8.ENV"
mv "$folder/Kavelo.ini" "$folder/KAVELO.INI"
printf '[WIZARD]=3\r\n' >>"$folder/kvrdefs8.ENV"
bash "$workdir" "$folder" junior-high || fail "second preparation"
# The shipped print templates (".DAT.ORG"), the seeds of a new data set
# ("*S0.DAT"), their help texts and the export's style sheets stand beside
# them and are no settings of the user's.
for seed in KVRLCOS0.DAT KVRCODS0.DAT KVREVTS0.DAT Kvrylns0.DAT Kvrndata.msg; do
    cmp -s "$folder/$seed" "$here/../../samples/seeds/$seed" || fail "seed $seed not copied"
done
cmp -s "$folder/format_v.xsl" "$here/../../res/export/format_v.xsl" || fail "style sheet not copied"
names=$(cd "$folder" && ls -1 | grep -v '\.DAT\.ORG$' | grep -v -i -e 's0\.DAT$' -e '^Kvrndata\.msg$' \
    -e '\.xsl$' -e '^style\.css$' |
    tr '\n' ' ')
[ "$names" = "KAVELO.INI data kvrdefs8.ENV " ] || fail "files after the second preparation: $names"
tail -c 12 "$folder/kvrdefs8.ENV" | grep -q 'WIZARD\]=3' || fail "the user's settings were replaced"
echo "ok"
