#!/usr/bin/env bash
# Every text the windows mark for translation has its translation in each
# shipped .ts file, and no .ts file keeps a text the windows no longer have:
# lupdate is run over the window sources into a copy of each file, which must
# come out with no unfinished and no vanished entry.
#   translations-complete-test.sh LUPDATE INCLUDE_DIR TS_FILES... -- SOURCES...
set -euo pipefail
lupdate=$1
include=$2
shift 2
ts_files=()
while [[ $1 != -- ]]; do
    ts_files+=("$1")
    shift
done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "${ts_files[@]}"; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    "$lupdate" -silent -I "$include" -locations none \
        -tr-function-alias QT_TRANSLATE_NOOP+=RELINKOR_TR_NOOP,QT_TRANSLATE_N_NOOP+=RELINKOR_TR_N_NOOP \
        "$@" -ts "$copy"
    untranslated=$(grep -B3 'type="unfinished"' "$copy" | grep -o '<source>.*' || true)
    vanished=$(grep -B3 'type="vanished"\|type="obsolete"' "$copy" | grep -o '<source>.*' || true)
    if [[ -n $untranslated ]]; then
        echo "$(basename "$ts") has no translation of:" >&2
        echo "$untranslated" >&2
        status=1
    fi
    if [[ -n $vanished ]]; then
        echo "$(basename "$ts") translates texts the windows no longer have:" >&2
        echo "$vanished" >&2
        status=1
    fi
done
exit $status
