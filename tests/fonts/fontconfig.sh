#!/usr/bin/env bash
# After an install, fontconfig finds every stavewise family with the pattern
# the README gives for it (its name, or the escaped form the README lists for
# a name with a "-"), in the installed folder; the README's families are
# exactly the installed fonts. Usage: fontconfig.sh BUILD_DIR README
set -euo pipefail
build=$1 readme=$2
prefix=$build/fontconfig-check
fontdir=$prefix/share/fonts/truetype/stavewise

# file|family of every family, from the README's keyword table and its table
# of the Bars families; each also comes in two ink-spread variants, BWR10 and
# BWR20 after the file's stem and the family's name (and its pattern). Each of
# these has Bold, Italic and Bold Italic faces: -Bold, -Italic and
# -BoldItalic after the file's stem, the family's name as it is.
families=$(awk -F' *[|] *' '
    /^[|] keyword [|] options [|] font family [|] file [|]$/ { inside = 1; getline; next }
    /^[|] font family [|] file [|] for [|]$/ { bars = 1; getline; next }
    (inside || bars) && !/^[|]/ { inside = bars = 0 }
    inside { print $5 "|" $4 }
    bars { print $3 "|" $2 }' "$readme" | LC_ALL=C sort -u)
regular=$(while IFS='|' read -r file family; do
    echo "$file|$family"
    for variant in BWR10 BWR20; do echo "${file%.ttf}$variant.ttf|$family $variant"; done
done <<<"$families")
expected=$(while IFS='|' read -r file family; do
    echo "$file|$family"
    for face in Bold Italic BoldItalic; do echo "${file%.ttf}-$face.ttf|$family"; done
done <<<"$regular")
# family|pattern, from the README's pattern table; the pattern is in backticks.
patterns=$(awk -F' *[|] *' '
    /^[|] font family [|] fontconfig pattern [|]$/ { inside = 1; getline; next }
    inside && !/^[|]/ { exit }
    inside { gsub(/`/, "", $3); print $2 "|" $3 }' "$readme")
patterns=$(while IFS='|' read -r family pattern; do
    echo "$family|$pattern"
    for variant in BWR10 BWR20; do echo "$family $variant|$pattern $variant"; done
done <<<"$patterns")
[ -n "$families" ] || { echo "$readme has no keyword table"; exit 1; }

if ! command -v fc-list >/dev/null 2>&1 || ! command -v fc-match >/dev/null 2>&1; then
  echo "skipped: fc-list and fc-match not found (apt-get install fontconfig)"
  exit 77
fi

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
# shellcheck source=tests/fonts/fontconfig-dir.sh
source "$(dirname "$0")/fontconfig-dir.sh"
use_font_dir "$prefix" "$prefix/share/fonts"

found=$(fc-list --format '%{file}|%{family}\n' | grep -F "$fontdir/" | sed "s|^$fontdir/||" | LC_ALL=C sort)
if [ "$found" != "$(LC_ALL=C sort <<<"$expected")" ]; then
  echo "fc-list finds in $fontdir:"
  diff <(LC_ALL=C sort <<<"$expected") <(echo "$found") || true
  exit 1
fi
# The family's name finds its Regular face; asked for bold or italic, as a
# document or style sheet asks, its face of that style.
while IFS='|' read -r file family; do
  pattern=$(awk -F'|' -v f="$family" '$1 == f { print $2 }' <<<"$patterns")
  if [ -z "$pattern" ]; then
    # A hyphen in a fontconfig pattern starts a point size.
    case $family in *-*) echo "$readme gives no fontconfig pattern for \"$family\""; exit 1 ;; esac
    pattern=$family
  fi
  for face in "|" ":bold|-Bold" ":italic|-Italic" ":bold:italic|-BoldItalic"; do
    matched=$(fc-match --format '%{file}' "$pattern${face%|*}")
    want=$fontdir/${file%.ttf}${face#*|}.ttf
    if [ "$matched" != "$want" ]; then
      echo "fc-match \"$pattern${face%|*}\" gives $matched, not $want"
      exit 1
    fi
  done
done <<<"$regular"
echo "fontconfig finds all $(wc -l <<<"$regular") families and their bold and italic faces with the README's patterns in $fontdir"
