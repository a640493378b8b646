#!/bin/sh
# Makes the release of the commit checked out, every file of it in RELEASE_FOLDER: the sources
# from git (levorne-VERSION.tar.xz), the Debian package, the Windows zip and installer, the
# browser build's folder as a zip, and SHA256SUMS. Everything is built from the sources of the
# tar.xz, unpacked, so that they are shown to hold what a build needs, and anyone who builds
# the same commit so gets the same files, byte for byte.
#
#   scripts/release.sh RELEASE_FOLDER JOBS WINDOWS_DEPENDENCIES
#
# WINDOWS_DEPENDENCIES is the cache of scripts/windows-dependencies.sh, kept between releases.
set -e
if [ $# -ne 3 ]; then
    echo "usage: $0 RELEASE_FOLDER JOBS WINDOWS_DEPENDENCIES" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$2
mkdir -p "$1" "$3"
release=$(cd "$1" && pwd)
dependencies=$(cd "$3" && pwd)
case "$here/" in
"$release/"*)
    echo "release: $release holds the sources; the release folder is emptied first" >&2
    exit 2
    ;;
esac
cd "$here"
if ! git rev-parse --verify -q HEAD >/dev/null 2>&1; then
    echo "release: the release is made from a git commit, and $here has none" >&2
    exit 1
fi

# Nothing of the machine's own settings reaches the files: new files are 644 and folders 755,
# times are written in UTC, tools speak as in the C locale, and every time stamped on a file is
# the commit's.
umask 022
export TZ=UTC LC_ALL=C.UTF-8
unset LANGUAGE
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct HEAD)
export SOURCE_DATE_EPOCH
version=$(cat VERSION)
name="levorne-$version"
commit=$(git rev-parse HEAD)
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "release: the changes not committed are left out: the release is commit $commit" >&2
fi

./scripts/setup-debian.sh release

work="$release.work"
rm -rf "$release" "$work"
mkdir -p "$release" "$work"
# The sources as git holds them, and the commit's time for the builds made from them; the
# archive's modes and line ends are git's own, whatever the builder's git is set to.
echo "$SOURCE_DATE_EPOCH" >"$work/source-date-epoch"
git -c tar.umask=022 -c core.autocrlf=false -c core.eol=lf archive --format=tar \
    --prefix="$name/" --add-file="$work/source-date-epoch" HEAD | xz -9 -T1 >"$release/$name.tar.xz"
tar -xJf "$release/$name.tar.xz" -C "$work"

echo "release: building $name (commit $commit) in $work/$name"
# Git cannot see this folder's history from there: the unpacked sources build on their own.
GIT_CEILING_DIRECTORIES="$work" make -C "$work/$name" package windows web JOBS="$jobs" \
    WINDOWS_DEPENDENCIES="$dependencies"

cp "$work/$name/build-package/levorne_${version}_amd64.deb" "$release/"
windows="$work/$name/build/windows"
cp "$windows/$name-win64.zip" "$windows/$name-win64-setup.exe" "$release/"
# The browser build's folder, under the name it is unpacked as.
cp -R "$work/$name/build/web" "$work/$name-web"
./scripts/zip-folder.sh "$release/$name-web.zip" "$work/$name-web"

./scripts/check-hardening.sh "$release/levorne_${version}_amd64.deb" "$release/$name-win64.zip"

cd "$release"
sha256sum "$name.tar.xz" "levorne_${version}_amd64.deb" "$name-win64.zip" \
    "$name-win64-setup.exe" "$name-web.zip" >SHA256SUMS
rm -rf "$work"
echo "release: $release"
cat SHA256SUMS
