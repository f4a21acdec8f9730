#!/usr/bin/env bash
# Checks what users install: the install tree, the Debian package and the CMake
# package. Usage: check.sh install|deb|consumer|man|completion BUILD_DIR SOURCE_DIR
set -euo pipefail
what=$1 build=$2 source=$3
prefix=$build/install-check
expected=$(printf '\xc3\xab\x41\x42\x43\x20\xc3\xae\nABC')

case $what in
install)
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
  for f in bin/stavewise share/man/man1/stavewise.1 share/bash-completion/completions/stavewise \
           include/stavewise/code128/Code128A.h lib/cmake/stavewise/stavewiseConfig.cmake; do
    [ -f "$prefix/$f" ] || { echo "missing $f"; exit 1; }
  done
  [ "$("$prefix/bin/stavewise" Code128A_ALL ABC)" = "$expected" ] || { echo "installed binary output differs"; exit 1; }
  ;;
deb)
  work=$build/deb-check
  rm -rf "$work" && mkdir -p "$work"
  (cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
  deb=$(ls "$work"/out/*.deb)
  dpkg-deb -x "$deb" "$work/root"
  [ "$("$work/root/usr/bin/stavewise" Code128A_ALL ABC)" = "$expected" ] || { echo "packaged binary output differs"; exit 1; }
  [ -f "$work/root/usr/share/man/man1/stavewise.1" ] || { echo "package has no man page"; exit 1; }
  ;;
consumer)
  work=$build/consumer-check
  rm -rf "$work"
  cmake -S "$source/tests/install/consumer" -B "$work" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$work" >/dev/null
  [ "$("$work/consumer")" = "$expected" ] || { echo "consumer output differs"; exit 1; }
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
  [ "$(complete_at --e)" = "--exact" ] || { echo "the completion does not offer --exact"; exit 1; }
  [ "$(complete_at --exact --b)" = "--batch" ] || { echo "the completion does not offer --batch after --exact"; exit 1; }
  ;;
man)
  warnings=$(groff -man -ww -z "$source/docs/stavewise.1" 2>&1)
  [ -z "$warnings" ] || { echo "$warnings"; exit 1; }
  for k in $("$build/stavewise" --list | cut -d' ' -f1); do
    grep -Eq "^\.BI? $k( |$)" "$source/docs/stavewise.1" || { echo "the man page has no entry for $k"; exit 1; }
  done
  ;;
esac
