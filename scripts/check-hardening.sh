#!/bin/sh
# Checks the hardening of the programs a release hands out: every ELF file of the Debian package
# passes Debian's hardening-check on all its points; every program and DLL of the Windows zip
# (which the installer installs) is marked for ASLR with high-entropy addresses and for DEP,
# and keeps the relocations that ASLR needs. The installer's own program is NSIS's, as Debian
# builds it: it has no relocations and is left out.
#
#   scripts/check-hardening.sh PACKAGE.deb WINDOWS.zip
set -e
if [ $# -ne 2 ]; then
    echo "usage: $0 PACKAGE.deb WINDOWS.zip" >&2
    exit 2
fi
work=$(mktemp -d "$(dirname "$1")/hardening.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0

dpkg-deb -x "$1" "$work/deb"
elves=$(find "$work/deb" -type f -exec sh -c 'head -c 4 "$1" | grep -q "^.ELF"' sh {} \; -print)
if [ -z "$elves" ]; then
    echo "hardening: $1 holds no program" >&2
    failed=1
fi
for elf in $elves; do
    if ! hardening-check "$elf" >"$work/report" 2>&1; then
        sed "s|$work/deb||" "$work/report" >&2
        failed=1
    fi
done

unzip -q "$2" -d "$work/zip"
portables=$(find "$work/zip" -type f \( -iname '*.exe' -o -iname '*.dll' \) | sort)
if [ -z "$portables" ]; then
    echo "hardening: $2 holds no program" >&2
    failed=1
fi
for portable in $portables; do
    shown=$(echo "$portable" | sed "s|$work/zip/||")
    headers=$(x86_64-w64-mingw32-objdump -p "$portable")
    for mark in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
        if ! echo "$headers" | grep -q "^[[:space:]]*$mark\$"; then
            echo "hardening: $shown is not marked $mark" >&2
            failed=1
        fi
    done
    if echo "$headers" | grep -q "relocations stripped"; then
        echo "hardening: $shown has no relocations, so it cannot move (no ASLR)" >&2
        failed=1
    fi
done
exit $failed
