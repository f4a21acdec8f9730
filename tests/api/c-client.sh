#!/usr/bin/env bash
# The installed shared library as a C program sees it: built as C99 with
# warnings as errors through pkg-config, it must print the command's bytes for
# the whole corpus, record by record and many at once; and the library must
# export the C interface alone, under its SONAME.
# Usage: c-client.sh BUILD_DIR SOURCE_DIR (after install.install and corpus.expected)
set -euo pipefail
build=$1 source=$2
prefix=$build/install-check
work=$build/c-client
rm -rf "$work" && mkdir -p "$work"
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
bash "$source/tests/install/exports.sh" "$prefix/lib/libstavewise.so.1"

# ${CC:-cc}, as a C program's build would; CFLAGS/LDFLAGS carry a sanitizer build's flags.
${CC:-cc} -std=c99 -Wall -Wextra -pedantic -Werror ${CFLAGS:-} "$source/tests/api/corpus_client.c" \
  $(pkg-config --cflags stavewise) $(pkg-config --libs stavewise) ${LDFLAGS:-} -o "$work/corpus_client"
${CC:-cc} -std=c99 -Wall -Wextra -pedantic -Werror ${CFLAGS:-} "$source/examples/encode.c" \
  $(pkg-config --cflags stavewise) $(pkg-config --libs stavewise) ${LDFLAGS:-} -o "$work/encode"
export LD_LIBRARY_PATH=$prefix/lib
for how in single many; do
  "$work/corpus_client" $how "$source/tests/corpus/records.tsv" > "$work/$how.txt"
  cmp "$work/$how.txt" "$build/corpus-expected.txt" ||
    { echo "the C interface ($how) differs from the command:"; diff "$work/$how.txt" "$build/corpus-expected.txt" | head; exit 1; }
done
[ "$("$work/encode" UCCEAN_ALL '(01)12345678901231(10)ABC' 1)" = "$("$build/stavewise" UCCEAN_ALL '(01)12345678901231(10)ABC' 1)" ] ||
  { echo "the README's example program differs from the command"; exit 1; }
echo "C interface: $(wc -l < "$work/single.txt") records, one call each and many at once, as the command prints them"
