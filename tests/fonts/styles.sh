#!/usr/bin/env bash
# Bold and italic symbols print as Regular ones: every family (with its BWR10
# and BWR20 variants) set Regular, Bold, Italic and Bold Italic by LibreOffice
# Writer (PDF export, the fonts found by fontconfig) or headless Chromium
# (print to PDF, the fonts loaded by the npm package's style sheet, each
# family's class), the PDF rasterised at 300 dpi and every symbol compared
# with its Regular by stavewise_style_check: the same decoded data with
# ZXing-C++ and zbar, bars as wide and upright. The PDF must embed every
# face, by its own name: a synthesised bold or italic embeds the Regular.
# Usage: styles.sh libreoffice|chromium STAVEWISE SOURCE_DIR WORK_DIR STYLE_CHECK [PACKAGE_DIR]
# Exits 77 (skipped) when the program or pdftoppm is not installed.
set -euo pipefail
engine=$1 stavewise=$2 source=$3 work=$4 check=$5 package=${6:-}

case $engine in
  libreoffice) program=$(command -v soffice || true) package_name=libreoffice-writer-nogui ;;
  chromium) program=$(command -v chromium-headless-shell || command -v chromium || true) package_name=chromium-headless-shell ;;
  *) echo "unknown engine $engine"; exit 2 ;;
esac
if [ -z "$program" ] || ! command -v pdftoppm >/dev/null 2>&1; then
  exec bash "$source/tests/support/skip.sh" "fonts.styles.$engine" "$engine or pdftoppm not found (apt-get install $package_name poppler-utils)"
fi
if [ "$engine" = chromium ] && [ ! -f "$package/stavewise.css" ]; then
  echo "no style sheet in the staged npm package ${package:-(none given)}"
  exit 1
fi

[ -z "$package" ] || package=$(cd "$package" && pwd)
rm -rf "$work" && mkdir -p "$work"
# file stem|family|symbology for stavewise_style_check|stavewise arguments|an
# add-on's arguments, set after the main symbol in the family (the main
# symbol then in Stavewise EAN). Each base family also as BWR10 and BWR20.
base='StavewiseCode128|Stavewise Code 128|Code128|Code128Auto Stavewise 12345678|
StavewiseCode39|Stavewise Code 39|Code39|Code39 CODE39 1|
StavewiseCode93|Stavewise Code 93|Code93|Code93 CODE93 1|
StavewiseCodabar|Stavewise Codabar|Codabar|Codabar A40156B|
StavewisePlessey|Stavewise Modified Plessey|-|ModifiedPlessy 1234567 1|
StavewisePOSTNET|Stavewise POSTNET|-|POSTNET 12345|
StavewiseI2of5|Stavewise Interleaved 2 of 5|Interleaved|I2of5 1234567 1|
StavewiseITF14|Stavewise ITF-14|Interleaved|ITF14 1540014128876 1 1|
StavewiseIndustrial2of5|Stavewise Industrial 2 of 5|-|Industrial2of5 123456 1|
StavewiseEAN|Stavewise EAN|EAN13|EAN13 590123412345 1|
StavewiseUPCA|Stavewise UPC-A|UPCA|UPCA 03600029145 1|
StavewiseEANBars|Stavewise EAN Bars|EAN13|EAN13 590123412345 0|
StavewiseUPCABars|Stavewise UPC-A Bars|UPCA|UPCA 03600029145 0|
StavewiseEANAddOn|Stavewise EAN Add-on|EAN13+|EAN13 400638133393 0|EXT5 52495
StavewiseDataBar|Stavewise DataBar|DataBar|GS1Databar14 0950110153000|
StavewiseDataBarExpanded|Stavewise DataBar Expanded|DataBarExpanded|GS1DatabarExpanded (01)09501101530003(3103)000123|'
symbols=$(while IFS='|' read -r stem family kind args addon; do
  for variant in "" BWR10 BWR20; do
    echo "$stem$variant|$family${variant:+ $variant}|$kind|$args|$addon"
  done
done <<<"$base")
cut -d'|' -f2,3 <<<"$symbols" >"$work/groups"
faces='normal normal
bold normal
normal italic
bold italic'
size=12pt

escape() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g'; }
font_string() {
  local args
  read -ra args <<<"$1"
  "$stavewise" "${args[@]}" | escape
}

if [ "$engine" = libreoffice ]; then
  # shellcheck source=tests/fonts/fontconfig-dir.sh
  source "$(dirname "$0")/fontconfig-dir.sh"
  # shellcheck source=tests/fonts/fodt.sh
  source "$(dirname "$0")/fodt.sh"
  use_font_dir "$work" "$source/fonts/ttf"
  {
    fodt_head "210mm" "297mm" "10mm" "10mm" "10mm" "10mm"
    i=0
    while IFS='|' read -r _ family _ _ addon; do
      while read -r weight style; do
        i=$((i + 1))
        main=$family
        if [ -n "$addon" ]; then main="Stavewise EAN${family#Stavewise EAN Add-on}"; fi
        echo "<style:style style:name=\"P$i\" style:family=\"paragraph\"><style:paragraph-properties fo:margin-bottom=\"3mm\"/><style:text-properties fo:font-family=\"'$main'\" fo:font-size=\"$size\" fo:font-weight=\"$weight\" fo:font-style=\"$style\"/></style:style>"
        echo "<style:style style:name=\"T$i\" style:family=\"text\"><style:text-properties fo:font-family=\"'$family'\" fo:font-size=\"$size\" fo:font-weight=\"$weight\" fo:font-style=\"$style\"/></style:style>"
      done <<<"$faces"
    done <<<"$symbols"
    echo '</office:automatic-styles>'
    echo '<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="page"/></office:master-styles>'
    echo '<office:body><office:text>'
    i=0
    while IFS='|' read -r _ _ _ args addon; do
      for _ in 1 2 3 4; do
        i=$((i + 1))
        text=$(font_string "$args")
        if [ -n "$addon" ]; then text="$text<text:span text:style-name=\"T$i\">$(font_string "$addon")</text:span>"; fi
        echo "<text:p text:style-name=\"P$i\">$text</text:p>"
      done
    done <<<"$symbols"
    echo '</office:text></office:body></office:document>'
  } >"$work/symbols.fodt"
  fodt_pdf "$program" "$work" symbols "$work/profile"
else
  # shellcheck source=tests/fonts/html-pdf.sh
  source "$(dirname "$0")/html-pdf.sh"
  class() { local stem=${1#Stavewise}; echo "stavewise-${stem,,}"; }
  {
    echo '<!DOCTYPE html><html><head><meta charset="utf-8">'
    echo "<link rel=\"stylesheet\" href=\"file://$package/stavewise.css\">"
    # No padding of its own: the style sheet's keeps a line first on a page
    # from leaving a sliver of its top at the foot of the page before, which
    # would be a symbol too many here.
    echo "<style>@page { size: A4; margin: 10mm; } body { margin: 0; } p { margin: 0 0 3mm 0; font-size: $size; text-rendering: geometricPrecision; }</style>"
    echo '</head><body>'
    while IFS='|' read -r stem family _ args addon; do
      while read -r weight style; do
        face="font-weight: $weight; font-style: $style"
        if [ -n "$addon" ]; then
          echo "<p class=\"$(class "StavewiseEAN${stem#StavewiseEANAddOn}")\" style=\"$face\">$(font_string "$args")<span class=\"$(class "$stem")\">$(font_string "$addon")</span></p>"
        else
          echo "<p class=\"$(class "$stem")\" style=\"$face\">$(font_string "$args")</p>"
        fi
      done <<<"$faces"
    done <<<"$symbols"
    echo '</body></html>'
  } >"$work/symbols.html"
  html_pdf "$program" "$work/symbols.html" "$work/symbols.pdf" "$work" --allow-file-access-from-files
fi

[ -s "$work/symbols.pdf" ] || { cat "$work/convert.log"; echo "no PDF from $engine"; exit 1; }
# Each face embedded under its own name, and nothing else but these fonts.
embedded=$(pdffonts "$work/symbols.pdf" | tail -n +3 | awk '{print $1}' | sed 's/^[A-Z]*+//' | LC_ALL=C sort -u)
wanted=$(while IFS='|' read -r stem _ _ _ addon; do
  for face in Regular Bold Italic BoldItalic; do
    echo "$stem-$face"
    if [ -n "$addon" ]; then echo "StavewiseEAN${stem#StavewiseEANAddOn}-$face"; fi
  done
done <<<"$symbols" | LC_ALL=C sort -u)
if [ "$embedded" != "$wanted" ]; then
  echo "the PDF embeds other fonts than every face of every family:"
  diff <(echo "$wanted") <(echo "$embedded") || true
  exit 1
fi
timeout 120 pdftoppm -r 300 -gray "$work/symbols.pdf" "$work/page"
"$check" "$work/groups" "$work"/page-*.pgm
