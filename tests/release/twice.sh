#!/bin/sh
# The release, made twice from the commit checked out, must come out byte for byte the same:
# two clones at different paths (of different lengths), built with different umasks, time
# zones and locales. Their SHA256SUMS are compared; each file that differs is named, with the
# first lines of diffoscope's account of the difference when diffoscope is installed.
#
#   tests/release/twice.sh WORK JOBS WINDOWS_DEPENDENCIES
#
# Both take the Windows dependencies from the one cache of scripts/windows-dependencies.sh,
# built the first time. Each release is given 40 minutes.
set -e
if [ $# -ne 3 ]; then
    echo "usage: $0 WORK JOBS WINDOWS_DEPENDENCIES" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")/../.." && pwd)
jobs=$2
mkdir -p "$1" "$3"
work=$(cd "$1" && pwd)
dependencies=$(cd "$3" && pwd)
commit=$(git -C "$here" rev-parse HEAD)
first="$work/first"
second="$work/second/a/longer/path/levorne"
rm -rf "$first" "$work/second"

# release NAME FOLDER UMASK TZ LOCALE: a clone of the commit at FOLDER makes its release there.
release() {
    name=$1 folder=$2 mask=$3 zone=$4 locale=$5
    echo "release twice: the $name release, in $folder (umask $mask, TZ=$zone, LC_ALL=$locale)"
    started=$(date +%s)
    if ! (umask "$mask" && git clone -q "$here" "$folder" &&
        git -C "$folder" checkout -q --detach "$commit" && cd "$folder" &&
        TZ=$zone LC_ALL=$locale LANG=$locale \
            timeout -k 30 2400 make release JOBS="$jobs" WINDOWS_DEPENDENCIES="$dependencies") \
        >"$work/$name.log" 2>&1 </dev/null; then
        tail -n 60 "$work/$name.log"
        echo "release twice: the $name release failed; its whole log is $work/$name.log" >&2
        exit 1
    fi
    echo "release twice: the $name release took $(($(date +%s) - started)) s"
}

release first "$first" 022 UTC C.UTF-8
# Fourteen hours ahead of UTC, the farthest a clock can be: written so, it needs no zone files.
release second "$second" 077 LINT-14 POSIX

sums_first="$first/build/release/SHA256SUMS"
sums_second="$second/build/release/SHA256SUMS"
if cmp -s "$sums_first" "$sums_second"; then
    echo "release twice: the two releases are the same:"
    cat "$sums_first"
    exit 0
fi
echo "release twice: the two releases differ" >&2
diff "$sums_first" "$sums_second" >&2 || true
for file in $(awk '{ print $2 }' "$sums_first" "$sums_second" | sort -u); do
    a="$first/build/release/$file"
    b="$second/build/release/$file"
    if [ -f "$a" ] && [ -f "$b" ] && cmp -s "$a" "$b"; then
        continue
    fi
    echo "release twice: $file differs" >&2
    if command -v diffoscope >/dev/null 2>&1 && [ -f "$a" ] && [ -f "$b" ]; then
        timeout -k 10 600 diffoscope --text - "$a" "$b" 2>&1 | head -n 80 >&2 || true
    fi
done
exit 1
