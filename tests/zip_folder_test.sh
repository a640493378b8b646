#!/bin/sh
# scripts/zip-folder.sh: two folders of the same files, made in the opposite order with other
# umasks and dates, zip to the same bytes, in another time zone too; the zip holds the folder
# under its name, its entries sorted, 755 and 644, dated SOURCE_DATE_EPOCH in UTC; the files
# left out are not in it, and the folder zipped is left as it was.
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "zip-folder: $*" >&2
    exit 1
}
SOURCE_DATE_EPOCH=$(date -u -d '2026-12-24 13:45:10' +%s)
export SOURCE_DATE_EPOCH

# make_folder FOLDER UMASK DATE FILES...: the files, in that order, with that umask and date.
make_folder() {
    folder=$1 mask=$2 day=$3
    shift 3
    (
        umask "$mask"
        mkdir -p "$folder/game"
        for file in "$@"; do
            mkdir -p "$(dirname "$folder/game/$file")"
            echo "$file" >"$folder/game/$file"
        done
        find "$folder/game" -exec touch -d "$day" {} +
    )
}
make_folder "$work/a" 022 2001-01-01 README.txt data/B.TXT data/a.bmp files.nsh Z.exe
make_folder "$work/b" 077 2030-06-30 Z.exe files.nsh data/a.bmp data/B.TXT README.txt
chmod 755 "$work/b/game/Z.exe"
before=$(ls -l --time-style=+%s -R "$work/a/game")

TZ=UTC "$here/scripts/zip-folder.sh" "$work/a.zip" "$work/a/game" files.nsh
TZ=LINT-14 "$here/scripts/zip-folder.sh" "$work/b.zip" "$work/b/game" files.nsh
cmp "$work/a.zip" "$work/b.zip" || fail "the same files gave two zips"
[ "$(ls -l --time-style=+%s -R "$work/a/game")" = "$before" ] || fail "the folder zipped changed"

names=$(unzip -Z1 "$work/a.zip" | tr '\n' ' ')
[ "$names" = "game/ game/README.txt game/Z.exe game/data/ game/data/B.TXT game/data/a.bmp " ] ||
    fail "the entries are: $names"
modes=$(unzip -Z "$work/a.zip" | awk '/^[d-]/ { print $1 }' | sort | uniq -c | tr -s ' \n' '  ')
[ "$modes" = " 4 -rw-r--r-- 2 drwxr-xr-x " ] || fail "the modes are: $modes"
# Zip's times are in steps of two seconds.
times=$(unzip -Z -T "$work/a.zip" | awk '/^[d-]/ { print $7 }' | sort -u)
[ "$times" = "20261224.134510" ] || fail "the times are: $times"
if "$here/scripts/zip-folder.sh" "$work/c.zip" "$work/none" 2>/dev/null; then
    fail "a missing folder was zipped"
fi
echo "zip-folder: the same files gave the same zip"
