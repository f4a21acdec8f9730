#!/usr/bin/env bash
# Builds the Debian packages from the tracked files (as they are in the work
# tree) in a scratch folder, holds them and the .changes file to lintian's bar
# (no error, no warning, only the info tags the README lists), then unpacks
# them with dpkg -x into a scratch root, runs the unpacked stavewise there and
# builds tests/install/consumer against the unpacked libstavewise-dev.
# Usage: packages.sh [SCRATCH_DIR]   (default: build/packages; emptied first)
# Needs build-essential, dpkg-dev, debhelper, lintian, cmake and ninja-build (README).
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
scratch=${1:-$source/build/packages}
rm -rf "$scratch" && mkdir -p "$scratch/src"
scratch=$(cd "$scratch" && pwd)
expected=$(printf '\xc3\xab\x41\x42\x43\x20\xc3\xae\nABC')
fail() { echo "packages: $*" >&2; exit 1; }

# Info tags kept (extended regular expressions), each with its reason in the
# README ("Install and packages").
allowed_info='stavewise: hardening-no-fortify-functions \[usr/bin/stavewise\]
stavewise-dbgsym: cannot-check-whether-usr-share-doc-symlink-points-to-foreign-package
fonts-stavewise: font-outside-font-dir \[usr/share/stavewise/webfonts/[A-Za-z0-9]+\.woff2\]
python3-stavewise: hardening-no-fortify-functions \[usr/lib/python3/dist-packages/stavewise/_native\.[a-z0-9_-]+\.so\]
python3-stavewise-dbgsym: cannot-check-whether-usr-share-doc-symlink-points-to-foreign-package'

echo "== dpkg-buildpackage -us -uc -b (in $scratch/src)"
# git stash create records tracked changes without touching the work tree.
tree=$(git -C "$source" stash create)
git -C "$source" archive "${tree:-HEAD}" | tar -x -C "$scratch/src"
(cd "$scratch/src" && dpkg-buildpackage -us -uc -b) >"$scratch/build.log" 2>&1 ||
    { tail -40 "$scratch/build.log"; fail "dpkg-buildpackage failed (log: $scratch/build.log)"; }
changes=$(ls "$scratch"/*.changes)
debs=("$scratch"/*.deb)
printf '%s\n' "${debs[@]##*/}" "${changes##*/}"

echo "== lintian"
tags=$scratch/lintian.txt
for artefact in "${debs[@]}" "$changes"; do
    echo "-- lintian ${artefact##*/}"
    lintian --allow-root --display-info --pedantic --display-experimental "$artefact" ||
        echo "E: lintian exited with status $? on ${artefact##*/}"
done | tee "$tags"
# Pedantic and experimental tags are held to the same bar as warnings.
if grep -E '^[EWPX]: ' "$tags"; then
    fail "lintian reports errors or warnings"
fi
unexpected=$(grep '^I: ' "$tags" | sed 's/^I: //' | sort -u | grep -vxE "$allowed_info" || true)
[ -z "$unexpected" ] || fail "info tags the README does not list: $unexpected"
echo "lintian: 0 errors, 0 warnings, info tags only of the $(grep '^I: ' "$tags" | awk '{print $3}' | sort -u | wc -l) kinds the README lists"

echo "== unpacked packages"
root=$scratch/root
for deb in "${debs[@]}"; do dpkg -x "$deb" "$root"; done
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for f in usr/bin/stavewise usr/share/man/man1/stavewise.1.gz \
         usr/share/bash-completion/completions/stavewise usr/share/doc/stavewise/copyright \
         usr/include/stavewise/code128/Code128A.h usr/lib/"$multiarch"/libstavewise.a \
         usr/lib/"$multiarch"/cmake/stavewise/stavewiseConfig.cmake \
         usr/lib/"$multiarch"/cmake/stavewise/stavewiseConfigVersion.cmake; do
    [ -f "$root/$f" ] || fail "no package holds $f"
done
stavewise=$root/usr/bin/stavewise
[ "$("$stavewise" Code128A_ALL ABC)" = "$expected" ] || fail "the packaged stavewise prints other output"
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
[ "$("$stavewise" --version)" = "stavewise ${version%-*}" ] || fail "the packaged stavewise is not version ${version%-*}"
# Dynamically linked against libc, with libstdc++ and libgcc linked in.
readelf -l "$stavewise" | grep -q 'program interpreter' || fail "the packaged stavewise is statically linked"
needed=$(readelf -d "$stavewise" | awk '/\(NEEDED\)/ {print $NF}' | tr -d '[]' | paste -sd' ')
[[ " $needed " == *" libc.so.6 "* && $needed != *libstdc++* && $needed != *libgcc_s* ]] ||
    fail "the packaged stavewise needs $needed"
zcat "$root/usr/share/man/man1/stavewise.1.gz" | grep -Eq "^\.TH STAVEWISE 1 \"[0-9-]+\" \"stavewise ${version%-*}\" " ||
    fail "the packaged man page is not of version ${version%-*}"
echo "stavewise ${version%-*} runs from $root, needing $needed"

# fonts-stavewise: every kept TrueType font where fontconfig looks, and no other
# file under /usr/share/fonts (the licences are in its copyright file).
fontdir=$root/usr/share/fonts/truetype/stavewise
[ "$(ls "$fontdir")" = "$(cd "$source/fonts/ttf" && ls ./*.ttf | sed 's|^\./||')" ] ||
    fail "fonts-stavewise does not hold exactly the fonts of fonts/ttf"
others=$(find "$root/usr/share/fonts" -type f ! -name '*.ttf')
[ -z "$others" ] || fail "not fonts, under /usr/share/fonts: $others"
echo "fonts-stavewise: $(ls "$fontdir" | wc -l) fonts in /usr/share/fonts/truetype/stavewise"

echo "== tests/install/consumer against the unpacked libstavewise-dev"
consumer=$scratch/consumer
cmake -S "$source/tests/install/consumer" -B "$consumer" -G Ninja -DCMAKE_PREFIX_PATH="$root/usr" >/dev/null
found=$(sed -n 's/^stavewise_DIR:PATH=//p' "$consumer/CMakeCache.txt")
[ "$found" = "$root/usr/lib/$multiarch/cmake/stavewise" ] || fail "find_package(stavewise) found $found"
cmake --build "$consumer" >/dev/null
[ "$("$consumer/consumer")" = "$expected" ] || fail "the consumer prints other output"
echo "consumer built with find_package(stavewise) from $found"
echo "packages: all checks passed"
