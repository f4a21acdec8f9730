#!/usr/bin/env bash
# Builds the Debian packages from the tracked files (as they are in the work
# tree) in a scratch folder, holds them and the .changes file to lintian's bar
# (no error, no warning, only the info tags docs/packaging.md lists), then unpacks
# them with dpkg -x into a scratch root, runs the unpacked stavewise there,
# checks libstavewise1's edge against its symbols file, and builds
# examples/encode.c (through pkg-config) and tests/install/consumer (through CMake)
# against the unpacked libstavewise-dev, to print what the unpacked command
# prints.
# Usage: packages.sh [SCRATCH_DIR]   (default: build/packages; emptied first)
# Needs debian/control's Build-Depends (cmake, debhelper, ninja-build, dh-python,
# python3-dev, pybind11-dev, libreoffice-dev, libreoffice-dev-common) with
# build-essential and dpkg-dev, and lintian and pkgconf (docs/packaging.md).
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
scratch=${1:-$source/build/packages}
rm -rf "$scratch" && mkdir -p "$scratch/src"
scratch=$(cd "$scratch" && pwd)
expected=$(printf '\xc3\xab\x41\x42\x43\x20\xc3\xae\nABC')
fail() { echo "packages: $*" >&2; exit 1; }

# Info tags kept (extended regular expressions), each with its reason in
# docs/packaging.md ("lintian").
allowed_info='stavewise: hardening-no-fortify-functions \[usr/bin/stavewise\]
(stavewise|libstavewise1|python3-stavewise|libreoffice-stavewise)-dbgsym: cannot-check-whether-usr-share-doc-symlink-points-to-foreign-package
fonts-stavewise: font-outside-font-dir \[usr/share/stavewise/webfonts/[A-Za-z0-9-]+\.woff2\]
python3-stavewise: hardening-no-fortify-functions \[usr/lib/python3/dist-packages/stavewise/_native\.[a-z0-9_-]+\.so\]'

# As many jobs as the build presets at most: the machine may be building others.
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
echo "== dpkg-buildpackage -us -uc -b -J$jobs (in $scratch/src)"
# git stash create records tracked changes without touching the work tree.
tree=$(git -C "$source" stash create)
git -C "$source" archive "${tree:-HEAD}" | tar -x -C "$scratch/src"
(cd "$scratch/src" && dpkg-buildpackage -us -uc -b -J"$jobs") >"$scratch/build.log" 2>&1 ||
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
[ -z "$unexpected" ] || fail "info tags docs/packaging.md does not list: $unexpected"
echo "lintian: 0 errors, 0 warnings, info tags only of the $(grep '^I: ' "$tags" | awk '{print $3}' | sort -u | wc -l) kinds docs/packaging.md lists"

echo "== unpacked packages"
root=$scratch/root
for deb in "${debs[@]}"; do dpkg -x "$deb" "$root"; done
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for f in usr/bin/stavewise usr/share/man/man1/stavewise.1.gz \
         usr/share/bash-completion/completions/stavewise usr/share/doc/stavewise/copyright \
         usr/include/stavewise/stavewise.h usr/include/stavewise/version.h \
         usr/include/stavewise/code128/Code128A.h usr/lib/"$multiarch"/libstavewise.a \
         usr/lib/"$multiarch"/libstavewise.so.1 usr/lib/"$multiarch"/libstavewise.so \
         usr/lib/"$multiarch"/pkgconfig/stavewise.pc \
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

# libreoffice-stavewise: the extension unpacked where LibreOffice finds bundled
# extensions, loadable there: the add-in needs no library of its own.
extension=$root/usr/lib/libreoffice/share/extensions/stavewise
for f in description.xml META-INF/manifest.xml CalcAddIns.xcu stavewise.components stavewise.rdb \
         stavewise-calc.uno.so template/Barcodes/labels.ots; do
    [ -f "$extension/$f" ] || fail "libreoffice-stavewise holds no $f in its extension"
done
! readelf -d "$extension/stavewise-calc.uno.so" | grep -Eq 'RPATH|RUNPATH|libstavewise' ||
    fail "the packaged add-in has a search path or needs libstavewise"
# LibreOffice finds it where the package puts it, and it gives the command's bytes.
python3 "$source/tests/corpus/expected.py" "$stavewise" > "$scratch/corpus-expected.txt"
calc=0
/usr/bin/python3 "$source/bindings/calc/tests/calc_test.py" functions --extension "${extension%/*}" \
    --stavewise "$stavewise" --corpus "$source/tests/corpus/records.tsv" --expected "$scratch/corpus-expected.txt" \
    --fonts "$root/usr/share/fonts/truetype/stavewise" --work "$scratch/calc" || calc=$?
[ "$calc" = 0 ] || [ "$calc" = 77 ] || fail "the packaged Calc add-in differs from the command"
echo "libreoffice-stavewise: the extension in /usr/lib/libreoffice/share/extensions/stavewise"

echo "== libstavewise1 and libstavewise-dev"
lib=$root/usr/lib/$multiarch
held=$(dpkg-deb -c "$scratch/libstavewise1_${version}_"*.deb | awk '{print $6}' | grep '^\./usr/lib/.*[^/]$' | sort | paste -sd' ')
[ "$held" = "./usr/lib/$multiarch/libstavewise.so.1 ./usr/lib/$multiarch/libstavewise.so.1.0.0" ] ||
    fail "libstavewise1 holds $held, not the library and its SONAME link alone"
bash "$source/tests/install/exports.sh" "$lib/libstavewise.so.1" || fail "libstavewise1 exports more than it should"
# nm -D lists the version node bare; the symbols file names it as dpkg-gensymbols does.
exported=$(nm -D --defined-only "$lib/libstavewise.so.1" | awk '{print $3}' | sed 's/@@/@/; s/^STAVEWISE_1$/&@&/' | sort)
listed=$(sed -n 's/^ \([^ ]*\) .*/\1/p' "$source/debian/libstavewise1.symbols" | sort)
[ "$exported" = "$listed" ] ||
    fail "debian/libstavewise1.symbols does not list what the library exports: $(diff <(echo "$listed") <(echo "$exported") | grep '^[<>]' | paste -sd' ')"
dev_depends=$(dpkg-deb -f "$scratch/libstavewise-dev_${version}_"*.deb Depends)
[[ ", $dev_depends," == *", libstavewise1 (= $version),"* ]] || fail "libstavewise-dev depends on $dev_depends"
# The command links the static library, so it needs no libstavewise1.
[[ $(dpkg-deb -f "$scratch/stavewise_${version}_"*.deb Depends) != *libstavewise* ]] || fail "stavewise depends on libstavewise1"
echo "libstavewise.so.1 exports the $(echo "$listed" | wc -l) symbols of debian/libstavewise1.symbols"

# The unpacked command's bytes are the reference: a few keywords, each mode and options.
runs=("Code128A_ALL|ABC" "UCCEAN_ALL|(01)12345678901231(10)ABC|1" "EAN13_HRT|590123412345|1"
      "ITF14|1234567890123|1|1" "Code39|HELLO world|1")
same_bytes() {  # PROGRAM WHAT: PROGRAM prints what the unpacked command prints for every run
    for run in "${runs[@]}"; do
        IFS='|' read -r -a args <<<"$run"
        cmp -s <("$1" "${args[@]}") <("$stavewise" "${args[@]}") || fail "$2 prints other bytes for ${args[*]}"
    done
}
loads_from() {  # PROGRAM DIR [ENV...]: the libstavewise.so.1 PROGRAM loads lies in DIR
    local program=$1 dir=$2; shift 2
    local loaded
    loaded=$(env "$@" ldd "$program" | awk '$1 == "libstavewise.so.1" {print $3}')
    [ "$loaded" = "$dir/libstavewise.so.1" ] || fail "${program##*/} loads libstavewise.so.1 from '$loaded', not $dir"
}

echo "== examples/encode.c through pkg-config, against the unpacked packages"
pc() { PKG_CONFIG_PATH=$lib/pkgconfig pkg-config "$@" stavewise; }
[ "$(realpath "$(pc --variable=includedir)")" = "$root/usr/include" ] &&
    [ "$(realpath "$(pc --variable=libdir)")" = "$lib" ] || fail "stavewise.pc does not point into the unpacked tree"
encode=$scratch/encode
cc -std=c99 -Wall -Wextra -pedantic -Werror "$source/examples/encode.c" $(pc --cflags --libs) -o "$encode"
loads_from "$encode" "$lib" LD_LIBRARY_PATH="$lib"
export LD_LIBRARY_PATH=$lib
same_bytes "$encode" "examples/encode.c"
unset LD_LIBRARY_PATH
echo "examples/encode.c, built with pkg-config --cflags --libs stavewise, prints the command's bytes for ${#runs[@]} runs"

echo "== tests/install/consumer through find_package, against the unpacked packages"
consumer=$scratch/consumer
cmake -S "$source/tests/install/consumer" -B "$consumer" -G Ninja -DCMAKE_PREFIX_PATH="$root/usr" >/dev/null
found=$(sed -n 's/^stavewise_DIR:PATH=//p' "$consumer/CMakeCache.txt")
[ "$found" = "$root/usr/lib/$multiarch/cmake/stavewise" ] || fail "find_package(stavewise) found $found"
cmake --build "$consumer" >/dev/null
[ "$("$consumer/consumer")" = "$expected" ] || fail "the consumer (stavewise::stavewise_static) prints other output"
loads_from "$consumer/encode" "$lib"
same_bytes "$consumer/encode" "the consumer's C program (stavewise::stavewise)"
echo "consumer built with find_package(stavewise) from $found: stavewise::stavewise_static and stavewise::stavewise"
echo "packages: all checks passed"
