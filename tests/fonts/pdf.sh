#!/usr/bin/env bash
# No white hairline where glyphs meet: symbols set in the tree's fonts by
# LibreOffice Writer (PDF export) or headless Chromium (print to PDF), the PDF
# rasterised at 1200 dpi without anti-aliasing, and every bar row of every
# symbol searched for a white run narrower than any space (stavewise_hairlines).
# The ITF-14 symbols hold every join whose bars (the bearers) run across a
# glyph edge: start, pairs and stop, and the Rectangle frame's ends; the others
# show that no bar of the retail EAN/UPC layout or of the other families splits.
# Usage: pdf.sh libreoffice|chromium STAVEWISE SOURCE_DIR WORK_DIR HAIRLINES
# Exits 77 (skipped) when the program or pdftoppm is not installed.
set -euo pipefail
engine=$1 stavewise=$2 source=$3 work=$4 hairlines=$5

case $engine in
  libreoffice) program=$(command -v soffice || true) package=libreoffice-writer-nogui ;;
  chromium) program=$(command -v chromium-headless-shell || command -v chromium || true) package=chromium-headless-shell ;;
  *) echo "unknown engine $engine"; exit 2 ;;
esac
if [ -z "$program" ] || ! command -v pdftoppm >/dev/null 2>&1; then
  exec bash "$source/tests/support/skip.sh" "fonts.pdf.$engine" "$engine or pdftoppm not found (apt-get install $package poppler-utils)"
fi

rm -rf "$work" && mkdir -p "$work"
# family|file stem|point size|stavewise arguments. The ITF-14 sizes are ones
# where LibreOffice's rounding of glyph positions showed hairlines in bearers
# that ended at the glyph edges.
symbols='Stavewise ITF-14|StavewiseITF14|10|ITF14 1540014128876 1 0
Stavewise ITF-14|StavewiseITF14|10|ITF14 1540014128876 1 1
Stavewise ITF-14|StavewiseITF14|22.5|ITF14 1540014128876 1 0
Stavewise ITF-14|StavewiseITF14|22.5|ITF14 1540014128876 1 1
Stavewise ITF-14 BWR20|StavewiseITF14BWR20|17.9|ITF14 00012345678905 0 1
Stavewise EAN|StavewiseEAN|15|EAN13 400638133393 1
Stavewise UPC-A|StavewiseUPCA|15|UPCA 03600029145 1
Stavewise EAN|StavewiseEAN|15|UPCE 654321 1
Stavewise EAN BWR10|StavewiseEANBWR10|15|EAN8 9638507 0
Stavewise Code 128|StavewiseCode128|12|Code128Auto Stavewise12345678
Stavewise DataBar|StavewiseDataBar|12|GS1Databar14 0950110153000'
count=$(wc -l <<<"$symbols")
# In Writer, on a page of their own, DataBar Expanded Stacked symbols, whose
# separator rows and split bars run dark across glyph edges and whose lines
# meet, searched across and down the whole symbol: 2 and 4 segments a row,
# and odd numbers of rows (Chromium prints them through the npm package's
# style sheet: databar-chromium.py).
stacked='Stavewise DataBar Expanded|StavewiseDataBarExpanded|10|GS1DatabarExpandedStacked (01)09501101530003(3103)000123 2
Stavewise DataBar Expanded|StavewiseDataBarExpanded|10|GS1DatabarExpandedStacked (01)09501101530003(3103)000123 4
Stavewise DataBar Expanded|StavewiseDataBarExpanded|12|GS1DatabarExpandedStacked (01)09501101530003(15)271231(3922)1295 4
Stavewise DataBar Expanded|StavewiseDataBarExpanded|9.93|GS1DatabarExpandedStacked (01)09501101530003(3103)001750(3922)0899(17)270115(10)LOT42 2'
[ "$engine" = libreoffice ] || stacked=
stacked_count=$(wc -l <<<"$stacked")

escape() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g'; }
# The font string of each symbol, escaped for XML and HTML, its lines joined
# by the host's line break.
font_string() {
  local args
  read -ra args <<<"$1"
  "$stavewise" "${args[@]}" | escape |
    if [ "$engine" = libreoffice ]; then sed -e '$!s|$|<text:line-break/>|' | tr -d '\n'; else cat; fi
}

page_width=190mm page_height=250mm
# Page 1 the symbols, page 2 the stacked ones.
all=$symbols${stacked:+$'\n'$stacked}
if [ "$engine" = libreoffice ]; then
  # Writer finds the fonts through fontconfig.
  # shellcheck source=tests/fonts/fontconfig-dir.sh
  source "$(dirname "$0")/fontconfig-dir.sh"
  # shellcheck source=tests/fonts/fodt.sh
  source "$(dirname "$0")/fodt.sh"
  use_font_dir "$work" "$source/fonts/ttf"
  {
    fodt_head "$page_width" "$page_height" "5mm" "5mm" "5mm" "5mm"
    i=0
    while IFS='|' read -r family _ size _; do
      i=$((i + 1))
      brk=
      [ $i -eq $((count + 1)) ] && brk=' fo:break-before="page"'
      echo "<style:style style:name=\"P$i\" style:family=\"paragraph\"><style:paragraph-properties fo:margin-bottom=\"3mm\" fo:line-height=\"100%\"$brk/><style:text-properties style:font-name-complex=\"$family\" fo:font-family=\"'$family'\" fo:font-size=\"${size}pt\"/></style:style>"
    done <<<"$all"
    echo '</office:automatic-styles>'
    echo '<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="page"/></office:master-styles>'
    echo '<office:body><office:text>'
    i=0
    while IFS='|' read -r _ _ _ args; do
      i=$((i + 1))
      echo "<text:p text:style-name=\"P$i\">$(font_string "$args")</text:p>"
    done <<<"$all"
    echo '</office:text></office:body></office:document>'
  } >"$work/symbols.fodt"
  fodt_pdf "$program" "$work" symbols "$work/profile"
else
  # shellcheck source=tests/fonts/html-pdf.sh
  source "$(dirname "$0")/html-pdf.sh"
  {
    echo '<!DOCTYPE html><html><head><meta charset="utf-8"><style>'
    echo "@page { size: $page_width $page_height; margin: 5mm; }"
    echo 'body { margin: 0; } p { margin: 0 0 3mm 0; white-space: pre; line-height: normal; text-rendering: geometricPrecision; }'
    # The web fonts as a page loads them, under their families' names.
    while IFS='|' read -r family stem; do
      echo "@font-face { font-family: \"$family\"; src: url(\"file://$source/fonts/woff2/$stem.woff2\") format(\"woff2\"); }"
    done < <(cut -d'|' -f1,2 <<<"$all" | sort -u)
    echo '</style></head><body>'
    i=0
    while IFS='|' read -r family _ size args; do
      i=$((i + 1))
      brk=
      [ $i -eq $((count + 1)) ] && brk='break-before: page; '
      echo "<p style=\"${brk}font-family: '$family'; font-size: ${size}pt\">$(font_string "$args")</p>"
    done <<<"$all"
    echo '</body></html>'
  } >"$work/symbols.html"
  html_pdf "$program" "$work/symbols.html" "$work/symbols.pdf" "$work"
fi

[ -s "$work/symbols.pdf" ] || { cat "$work/convert.log"; echo "no PDF from $engine"; exit 1; }
# Every font the page uses must be embedded: a substitute would prove nothing.
if pdffonts "$work/symbols.pdf" 2>/dev/null | tail -n +3 | awk '{print $(NF-4)}' | grep -qv yes; then
  pdffonts "$work/symbols.pdf"
  echo "a font is not embedded"
  exit 1
fi
timeout 120 pdftoppm -r 1200 -mono -aa no -aaVector no -f 1 -l 2 "$work/symbols.pdf" "$work/page"
# The narrowest space on the page is 1 X at 10 pt: 10.4 px at 1200 dpi; on
# the stacked page, 1 X at 9.93 pt, 11.8 px.
failed=0
"$hairlines" "$work"/page-1.pbm 5 "$count" || failed=1
if [ -n "$stacked" ]; then "$hairlines" "$work"/page-2.pbm 5 "$stacked_count" whole || failed=1; fi
exit $failed
