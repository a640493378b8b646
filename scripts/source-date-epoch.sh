#!/bin/sh
# Prints the time every build of these sources stamps on what it makes, in seconds since 1970:
# SOURCE_DATE_EPOCH when set; else, in the sources of a release, the time of its commit, kept in
# the file source-date-epoch; else the time of the last commit.
set -e
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    echo "$SOURCE_DATE_EPOCH"
    exit 0
fi
here=$(cd "$(dirname "$0")/.." && pwd)
if [ -f "$here/source-date-epoch" ]; then
    cat "$here/source-date-epoch"
elif git -C "$here" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$here" log -1 --format=%ct
else
    echo "$0: no SOURCE_DATE_EPOCH, no source-date-epoch file and no git history" >&2
    exit 1
fi
