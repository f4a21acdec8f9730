#!/usr/bin/env bash
# The installed shared library as a C program sees it: built as C99 with
# warnings as errors through pkg-config, it must print the command's bytes for
# the whole corpus, record by record and many at once; and the library must
# export the C interface alone, under its SONAME. examples/encode.c and the
# README's program (examples/first.c, which must be the README's copy) print
# what the command prints.
# Usage: c-client.sh BUILD_DIR SOURCE_DIR (after install.install and corpus.expected)
# Exits 77 (skipped) when pkg-config is not installed.
set -euo pipefail
build=$1 source=$2
if ! command -v pkg-config >/dev/null 2>&1; then
  exec bash "$source/tests/support/skip.sh" api.c_client "pkg-config not found (apt-get install pkgconf)"
fi
prefix=$build/install-check
work=$build/c-client
rm -rf "$work" && mkdir -p "$work"
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
bash "$source/tests/install/exports.sh" "$prefix/lib/libstavewise.so.1"

# ${CC:-cc}, as a C program's build would; CFLAGS/LDFLAGS carry a sanitizer build's flags.
${CC:-cc} -std=c99 -Wall -Wextra -pedantic -Werror ${CFLAGS:-} "$source/tests/api/corpus_client.c" \
  $(pkg-config --cflags stavewise) $(pkg-config --libs stavewise) ${LDFLAGS:-} -o "$work/corpus_client"
for example in encode first; do
  ${CC:-cc} -std=c99 -Wall -Wextra -pedantic -Werror ${CFLAGS:-} "$source/examples/$example.c" \
    $(pkg-config --cflags stavewise) $(pkg-config --libs stavewise) ${LDFLAGS:-} -o "$work/$example"
done
export LD_LIBRARY_PATH=$prefix/lib
for how in single many; do
  "$work/corpus_client" $how "$source/tests/corpus/records.tsv" > "$work/$how.txt"
  cmp "$work/$how.txt" "$build/corpus-expected.txt" ||
    { echo "the C interface ($how) differs from the command:"; diff "$work/$how.txt" "$build/corpus-expected.txt" | head; exit 1; }
done
[ "$("$work/encode" UCCEAN_ALL '(01)12345678901231(10)ABC' 1)" = "$("$build/stavewise" UCCEAN_ALL '(01)12345678901231(10)ABC' 1)" ] ||
  { echo "examples/encode.c differs from the command"; exit 1; }
awk '/^```c$/ {on = 1; next} on && /^```$/ {exit} on' "$source/README.md" | cmp -s - "$source/examples/first.c" ||
  { echo "examples/first.c is not the README's C program"; exit 1; }
[ "$("$work/first")" = "$("$build/stavewise" EAN13_ALL 400638133393 0)" ] ||
  { echo "the README's C program (examples/first.c) differs from the command"; exit 1; }
echo "C interface: $(wc -l < "$work/single.txt") records, one call each and many at once, as the command prints them"
