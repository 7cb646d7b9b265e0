#!/usr/bin/env bash
# Runs a command (a Windows test under Wine) in the locale that scripts/run
# starts the program and its installer in.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/program_locale.sh"
kvr_program_locale || { echo "No Japanese locale could be made." >&2; exit 1; }
exec env "${kvr_program_env[@]}" "$@"
