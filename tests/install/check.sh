#!/usr/bin/env bash
# Checks what users install: the install tree and its headers, the CMake
# package, the man page, the completion and the release's version wherever it
# is written.
# Usage: check.sh install|headers|consumer|man|completion|version BUILD_DIR SOURCE_DIR
# (version also reads STAVEWISE_VERSION and STAVEWISE_RELEASE_DATE, set by CMake).
set -euo pipefail
what=$1 build=$2 source=$3
prefix=$build/install-check
expected=$(printf '\xc3\xab\x41\x42\x43\x20\xc3\xae\nABC')

case $what in
install)
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
  for f in bin/stavewise share/man/man1/stavewise.1 share/bash-completion/completions/stavewise \
           include/stavewise/stavewise.h include/stavewise/version.h include/stavewise/code128/Code128A.h \
           lib/libstavewise.so.1 lib/libstavewise.so lib/libstavewise.a lib/pkgconfig/stavewise.pc \
           lib/cmake/stavewise/stavewiseConfig.cmake; do
    [ -f "$prefix/$f" ] || { echo "missing $f"; exit 1; }
  done
  [ "$("$prefix/bin/stavewise" Code128A_ALL ABC)" = "$expected" ] || { echo "installed binary output differs"; exit 1; }
  ;;
headers)
  # The public headers are the C interface, one class per keyword of --list,
  # the UTF-8 conversion their UnicodeToUTF8 members forward to, and what those
  # include; a family's helpers, exactness checks and fast paths stay inside.
  include=$prefix/include/stavewise
  wanted=$(printf '%s\n' stavewise.h version.h common/UnicodeToUTF8.h
           for k in $("$build/stavewise" --list | cut -d' ' -f1); do
             (cd "$source/src" && ls ./*/"$k.h") | sed 's|^\./||'
           done | sort)
  # Quoted includes are found beside stavewise/ or in it, as the CMake package's
  # include path has them.
  while :; do
    more=$(for h in $wanted; do if [ -f "$include/$h" ]; then sed -n 's/^#include "\(.*\)"/\1/p' "$include/$h"; fi; done |
           sed 's|^stavewise/||')
    next=$(printf '%s\n' $wanted $more | sort -u)
    [ "$next" = "$wanted" ] && break
    wanted=$next
  done
  installed=$(cd "$include" && find . -type f | sed 's|^\./||' | sort)
  extra=$(comm -13 <(echo "$wanted") <(echo "$installed"))
  [ -z "$extra" ] || { echo "installed, though no public header needs them:"; echo "$extra"; exit 1; }
  missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
  [ -z "$missing" ] || { echo "public headers not installed:"; echo "$missing"; exit 1; }
  # Each compiles on its own, included as a user writes it: the C interface as
  # C99 and as C++17, the classes as the CMake package's include path has them.
  c="${CC:-cc} -std=c99 -Wall -Wextra -Wpedantic -Werror"
  cxx="${CXX:-c++} -std=c++17 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror"
  for h in $installed; do
    case $h in
      */*) builds=("$cxx -x c++ -I$prefix/include/stavewise") line="#include \"$h\"" ;;
      *) builds=("$c -x c" "$cxx -x c++") line="#include <stavewise/$h>" ;;
    esac
    for compile in "${builds[@]}"; do
      # The declaration keeps a header of macros alone from being an empty C unit.
      printf '%s\ntypedef int stavewise_header_check;\n' "$line" | $compile -I"$prefix/include" -fsyntax-only - ||
        { echo "$h does not compile on its own ($compile)"; exit 1; }
    done
  done
  ;;
consumer)
  # The C++ program links the static library, the C one the shared library.
  work=$build/consumer-check
  rm -rf "$work"
  cmake -S "$source/tests/install/consumer" -B "$work" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$work" >/dev/null
  [ "$("$work/consumer")" = "$expected" ] || { echo "consumer output differs"; exit 1; }
  [ "$("$work/encode" Code128A_ALL ABC)" = "$expected" ] || { echo "C consumer output differs"; exit 1; }
  needs() { readelf -d "$1" | grep -q '(NEEDED).*\[libstavewise\.so\.1\]'; }
  needs "$work/encode" || { echo "the C consumer does not link libstavewise.so.1"; exit 1; }
  ! needs "$work/consumer" || { echo "the C++ consumer links libstavewise.so.1, not the static library"; exit 1; }
  ;;
completion)
  # The completion lists its keywords itself; they must be the command's own,
  # first and after --batch and --exact.
  complete_at() {  # WORD... (the last one is being completed)
    bash -c 'source "$1"; shift; COMP_WORDS=(stavewise "$@"); COMP_CWORD=$#; _stavewise; printf "%s\n" "${COMPREPLY[@]}"' \
      _ "$source/completions/stavewise.bash" "$@"
  }
  listed=$("$build/stavewise" --list | cut -d' ' -f1 | while read -r k; do printf '%s\n%s_HRT\n%s_ALL\n' "$k" "$k" "$k"; done | sort)
  for words in "" "--batch|" "--exact|" "--exact|--batch|"; do
    IFS='|' read -r -a line <<<"$words|"
    offered=$(complete_at "${line[@]}" | { grep -v '^-' || true; } | sort)
    [ "$offered" = "$listed" ] || { echo "completion keywords after '$words' differ from --list"; diff <(echo "$offered") <(echo "$listed"); exit 1; }
  done
  # Its flags are a copy too: they must be those --help lists, -h included.
  offered=$(complete_at - | sort)
  helped=$({ "$build/stavewise" --help | sed -n '/^Options:$/,$p' | grep -oE '^stavewise --[a-z0-9]+' | cut -d' ' -f2; echo -h; } | sort)
  [ "$offered" = "$helped" ] || { echo "completion flags differ from --help"; diff <(echo "$offered") <(echo "$helped"); exit 1; }
  [ "$(complete_at --e)" = "--exact" ] || { echo "the completion does not offer --exact"; exit 1; }
  [ "$(complete_at --exact --b)" = "--batch" ] || { echo "the completion does not offer --batch after --exact"; exit 1; }
  ;;
man)
  # The kept page is read as it is (man -l docs/stavewise.1), the built one installed.
  for page in "$source/docs/stavewise.1" "$build/stavewise.1"; do
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
  done
  if grep -n '@[A-Za-z_]*@' "$source/docs/stavewise.1"; then
    echo "docs/stavewise.1 shows placeholders when read as it is"; exit 1
  fi
  for k in $("$build/stavewise" --list | cut -d' ' -f1); do
    grep -Eq "^\.BI? $k( |$)" "$source/docs/stavewise.1" || { echo "the man page has no entry for $k"; exit 1; }
  done
  ;;
version)
  # debian/changelog cannot be generated, so it is the one copy that is checked
  # against the project's version rather than filled in from it.
  version=$STAVEWISE_VERSION date=$STAVEWISE_RELEASE_DATE
  [ "$("$build/stavewise" --version)" = "stavewise $version" ] || { echo "--version is not $version"; exit 1; }
  header=$(grep '^\.TH ' "$build/stavewise.1")
  [ "$header" = ".TH STAVEWISE 1 \"$date\" \"stavewise $version\" \"User Commands\"" ] ||
    { echo "man page header is not version $version of $date: $header"; exit 1; }
  grep -qxF "set(PACKAGE_VERSION \"$version\")" "$build/stavewiseConfigVersion.cmake" ||
    { echo "the CMake package version is not $version"; exit 1; }
  changelog=$source/debian/changelog
  debian=$(dpkg-parsechangelog -l "$changelog" -S Version)
  upstream=${debian#*:} upstream=${upstream%-*}
  [ "$upstream" = "$version" ] || { echo "debian/changelog is at $debian, not $version"; exit 1; }
  # The release date is that of the first Debian revision of the release.
  released=$(dpkg-parsechangelog -l "$changelog" --all --format rfc822 |
             awk -v v="$version" '/^Version: / {s = $2; sub(/^[0-9]+:/, "", s); sub(/-[^-]*$/, "", s); same = (s == v)}
                                  /^Date: / && same {d = $3 " " $4 " " $5} END {print d}')
  [ -n "$released" ] && [ "$(date -d "$released" +%F)" = "$date" ] ||
    { echo "debian/changelog gives $version the date $released, not $date"; exit 1; }
  ;;
esac
