#!/usr/bin/env bash
# After an install, fontconfig finds every stavewise family by its name, in the
# installed folder. Usage: fontconfig.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$build/fontconfig-check
fontdir=$prefix/share/fonts/truetype/stavewise

# file|family of every base font the project installs; each also comes in two
# ink-spread variants, BWR10 and BWR20 after the file's stem and the family.
base='StavewiseCodabar.ttf|Stavewise Codabar
StavewiseCode128.ttf|Stavewise Code 128
StavewiseCode39.ttf|Stavewise Code 39
StavewiseCode93.ttf|Stavewise Code 93
StavewiseDataBar.ttf|Stavewise DataBar
StavewiseEAN.ttf|Stavewise EAN
StavewiseEANBars.ttf|Stavewise EAN Bars
StavewiseEANAddOn.ttf|Stavewise EAN Add-on
StavewiseI2of5.ttf|Stavewise Interleaved 2 of 5
StavewiseITF14.ttf|Stavewise ITF-14
StavewiseIndustrial2of5.ttf|Stavewise Industrial 2 of 5
StavewisePOSTNET.ttf|Stavewise POSTNET
StavewisePlessey.ttf|Stavewise Modified Plessey
StavewiseUPCA.ttf|Stavewise UPC-A
StavewiseUPCABars.ttf|Stavewise UPC-A Bars'
expected=$(while IFS='|' read -r file family; do
  echo "$file|$family"
  for variant in BWR10 BWR20; do echo "${file%.ttf}$variant.ttf|$family $variant"; done
done <<<"$base")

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
while IFS='|' read -r file family; do
  # A hyphen in a fontconfig pattern starts a point size: escape it.
  matched=$(fc-match --format '%{file}' "${family//-/\\-}")
  if [ "$matched" != "$fontdir/$file" ]; then
    echo "fc-match \"$family\" gives $matched, not $fontdir/$file"
    exit 1
  fi
done <<<"$expected"
echo "fontconfig finds all $(wc -l <<<"$expected") families by name in $fontdir"
