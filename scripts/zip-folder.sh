#!/bin/sh
# Zips FOLDER into ZIP, the folder's name at the top, so that the same files give the same zip
# whoever makes it, wherever and whenever: the entries in byte order of their names, folders
# 755 and files 644, each dated SOURCE_DATE_EPOCH in UTC, without the owners or the extra time
# fields. The folder itself is left as it is (a copy is zipped).
#
#   scripts/zip-folder.sh ZIP FOLDER [LEFT-OUT ...]
#
# LEFT-OUT names files of FOLDER, from it, that stay out of the zip.
set -e
if [ $# -lt 2 ] || [ ! -d "$2" ]; then
    echo "usage: $0 ZIP FOLDER [LEFT-OUT ...]" >&2
    exit 2
fi
zip_dir=$(cd "$(dirname "$1")" && pwd)
zip="$zip_dir/$(basename "$1")"
folder=$2
shift 2
epoch=$("$(dirname "$0")/source-date-epoch.sh")
name=$(basename "$folder")
work="$zip.files"
rm -rf "$work"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"
cp -R "$folder" "$work/$name"
for left_out in "$@"; do
    rm -f "$work/$name/$left_out"
done
find "$work/$name" -type d -exec chmod 755 {} +
find "$work/$name" -type f -exec chmod 644 {} +
find "$work/$name" -exec touch -h -d "@$epoch" {} +
rm -f "$zip"
(cd "$work" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -9 -@ "$zip")
