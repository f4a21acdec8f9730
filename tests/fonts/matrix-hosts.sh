#!/usr/bin/env bash
# The two-dimensional keywords as a document sets them: each font string set
# in Stavewise Matrix, its lines joined by line breaks, by LibreOffice
# Writer (exported to PDF) or headless Chromium (printed to PDF with the WOFF2
# file), one symbol a page; the PDF rasterised at 300 dpi and, at the size
# stavewise --sizes 203 gives, at 203 dpi without anti-aliasing, and every page read by ZXingReader to the exact bytes
# and symbology identifier, and the QR Codes by zbarimg too. Writer's PDF at
# the sizes where its rounding of line and glyph positions showed light seams
# is searched at 1200 dpi without anti-aliasing for a white run inside the
# dark modules (HAIRLINES, stavewise_hairlines).
# Usage: matrix-hosts.sh libreoffice|chromium STAVEWISE SOURCE_DIR WORK_DIR HAIRLINES
# Exits 77 (skipped) when the program, pdftoppm or a reader is not installed.
set -euo pipefail
engine=$1 stavewise=$2 source=$3 work=$4 hairlines=$5

case $engine in
  libreoffice) program=$(command -v soffice || true) package=libreoffice-writer-nogui ;;
  chromium) program=$(command -v chromium-headless-shell || command -v chromium || true) package=chromium-headless-shell ;;
  *) echo "unknown engine $engine"; exit 2 ;;
esac
for tool in pdftoppm ZXingReader zbarimg python3; do
  command -v $tool >/dev/null 2>&1 || program=
done
if [ -z "$program" ]; then
  exec bash "$source/tests/support/skip.sh" "fonts.matrix.hosts.$engine" "$engine, pdftoppm, ZXingReader or zbarimg not found (apt-get install $package poppler-utils zxing-cpp-tools zbar-tools)"
fi

rm -rf "$work" && mkdir -p "$work"
# stavewise arguments|ZXing format|the bytes read, in hex|symbology identifier
gtin='(01)09506000134352(17)271231(10)ABC'
symbols="GS1DataMatrix $gtin 0 0|DataMatrix|$(printf '010950600013435217271231''10ABC' | xxd -p | tr -d '\n')|]d2
GS1QRCode $gtin 0 0|QRCode|$(printf '010950600013435217271231''10ABC' | xxd -p | tr -d '\n')|]Q3
GS1DigitalLinkQR $gtin 0 0|QRCode|$(printf 'https://id.gs1.org/01/09506000134352/10/ABC?17=271231' | xxd -p | tr -d '\n')|]Q1
GS1DigitalLinkDataMatrix $gtin 1 0|DataMatrix|$(printf 'https://id.gs1.org/01/09506000134352/10/ABC?17=271231' | xxd -p | tr -d '\n')|]d1
QRCode Hello,world 2 0|QRCode|$(printf 'Hello,world' | xxd -p)|]Q1
Aztec BoardingPass12A 0 0|Aztec|$(printf 'BoardingPass12A' | xxd -p)|]z0
PDF417 ShippingLabel0123456789 0 0|PDF417|$(printf 'ShippingLabel0123456789' | xxd -p | tr -d '\n')|]L2"
count=$(wc -l <<<"$symbols")

# The font string of a symbol, escaped for XML and HTML, its line feeds as
# the host's line breaks.
font_string() {
  local args
  read -ra args <<<"$1"
  "$stavewise" "${args[@]}" | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' |
    if [ "$engine" = libreoffice ]; then sed -e '$!s|$|<text:line-break/>|' | tr -d '\n'; else cat; fi
}

if [ "$engine" = libreoffice ]; then
  # shellcheck source=tests/fonts/fontconfig-dir.sh
  source "$(dirname "$0")/fontconfig-dir.sh"
  # shellcheck source=tests/fonts/fodt.sh
  source "$(dirname "$0")/fodt.sh"
  use_font_dir "$work" "$source/fonts/ttf"
else
  # shellcheck source=tests/fonts/html-pdf.sh
  source "$(dirname "$0")/html-pdf.sh"
fi

# One document of every symbol at a point size, as PDF, one symbol a page.
make_pdf() {
  local size=$1 dir=$2
  mkdir -p "$dir"
  if [ "$engine" = libreoffice ]; then
    {
      fodt_head "100mm" "100mm" "10mm" "5mm" "10mm" "5mm"
      cat <<HEAD
<style:style style:name="M" style:family="paragraph"><style:paragraph-properties fo:line-height="100%" fo:break-before="page"/>
  <style:text-properties style:font-name-complex="Stavewise Matrix" fo:font-family="'Stavewise Matrix'" fo:font-size="${size}pt"/></style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="page"/></office:master-styles>
<office:body><office:text>
HEAD
      while IFS='|' read -r args _; do
        echo "<text:p text:style-name=\"M\">$(font_string "$args")</text:p>"
      done <<<"$symbols"
      echo '</office:text></office:body></office:document>'
    } >"$dir/symbols.fodt"
    fodt_pdf "$program" "$dir" symbols "$work/profile"
  else
    {
      echo '<!DOCTYPE html><html><head><meta charset="utf-8"><style>'
      echo '@page { size: 100mm 100mm; margin: 10mm 5mm 5mm 10mm; }'
      echo "@font-face { font-family: \"Stavewise Matrix\"; src: url(\"file://$source/fonts/woff2/StavewiseMatrix.woff2\") format(\"woff2\"); }"
      echo "body { margin: 0; } div { break-after: page; white-space: pre; font: ${size}px/normal \"Stavewise Matrix\"; }"
      echo '</style></head><body>'
      while IFS='|' read -r args _; do
        echo "<div>$(font_string "$args")</div>"
      done <<<"$symbols"
      echo '</body></html>'
    } >"$dir/symbols.html"
    html_pdf "$program" "$dir/symbols.html" "$dir/symbols.pdf" "$work"
  fi
  [ -s "$dir/symbols.pdf" ] || { cat "$dir/convert.log"; echo "no PDF from $engine"; exit 1; }
  if pdffonts "$dir/symbols.pdf" 2>/dev/null | tail -n +3 | awk '{print $(NF-4)}' | grep -qv yes; then
    pdffonts "$dir/symbols.pdf"; echo "a font is not embedded"; exit 1
  fi
  local pages
  pages=$(pdfinfo "$dir/symbols.pdf" | awk '/^Pages:/ {print $2}')
  [ "$pages" = "$count" ] || { echo "$pages pages, not one per symbol ($count)"; exit 1; }
}

# Writer takes point sizes to two decimals: 10 pt, and 11.35 pt, where
# stavewise --sizes 203 gives a module of 4 dots. Chromium rounds the line
# height of line-height: normal and each glyph's advance to whole CSS pixels,
# so its sizes are multiples of 4 px (a glyph is 1/4 em wide, a line 1/2 em
# high): 12 px (9 pt) and 16 px (12 pt), and 24 px at 203 dpi.
if [ "$engine" = libreoffice ]; then renders="10 300 gray
11.35 203 mono
8 1200 seams
9.5 1200 seams"; else renders="12 300 gray
16 300 gray
24 203 mono"; fi

# A grey PGM cut to its ink and 40 white pixels round it.
trim() {
  python3 - "$1" "$2" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
fields, at = [], 0
while len(fields) < 4:
    while data[at:at + 1].isspace(): at += 1
    if data[at:at + 1] == b"#":
        at = data.index(b"\n", at)
        continue
    end = at
    while not data[end:end + 1].isspace(): end += 1
    fields.append(data[at:end]); at = end
width, height = int(fields[1]), int(fields[2])
pixels = data[at + 1:at + 1 + width * height]
rows = [y for y in range(height) if min(pixels[y * width:(y + 1) * width]) < 128]
cols = [x for x in range(width) if min(pixels[x::width]) < 128]
top, bottom, left, right = rows[0], rows[-1] + 1, cols[0], cols[-1] + 1
m = 40
w, h = right - left + 2 * m, bottom - top + 2 * m
out = bytearray(b"\xff" * (w * h))
for y in range(top, bottom):
    out[(y - top + m) * w + m:(y - top + m) * w + m + right - left] = pixels[y * width + left:y * width + right]
open(sys.argv[2], "wb").write(b"P5 %d %d 255\n" % (w, h) + bytes(out))
PY
}

failed=0
while read -r size dpi kind; do
  dir=$work/$size
  make_pdf "$size" "$dir"
  if [ "$kind" = seams ]; then
    # A light module is 10 dots or more at these sizes: a shorter white run
    # between dark ones is a seam.
    for page in $(seq "$count"); do
      timeout 120 pdftoppm -r "$dpi" -mono -aa no -aaVector no -f "$page" -l "$page" -singlefile \
        "$dir/symbols.pdf" "$dir/seams-$page"
      "$hairlines" "$dir/seams-$page.pbm" 5 1 whole >"$dir/seams-$page.txt" ||
        { echo "$engine, $size pt at $dpi dpi, page $page ($(sed -n "${page}p" <<<"$symbols" | cut -d'|' -f1)):"; cat "$dir/seams-$page.txt"; failed=1; }
      rm -f "$dir/seams-$page.pbm"
    done
    continue
  fi
  if [ "$kind" = mono ]; then
    timeout 120 pdftoppm -r "$dpi" -gray -aa no -aaVector no "$dir/symbols.pdf" "$dir/p"
  else
    timeout 120 pdftoppm -r "$dpi" -gray "$dir/symbols.pdf" "$dir/p"
  fi
  page=0
  while IFS='|' read -r args format bytes identifier; do
    page=$((page + 1))
    # Cut to the symbol and a margin, as a scanner aims at it: ZXing's Data
    # Matrix finder misses a symbol of a few hundred pixels on a whole page.
    image=$dir/s-$page.pgm
    trim "$(ls "$dir"/p-*"$page".pgm | head -1)" "$image"
    read=$(timeout 60 ZXingReader -format "$format" "$image" 2>&1 || true)
    got=$(sed -n 's/^Bytes: *//p' <<<"$read" | tr -d ' ' | tr 'A-F' 'a-f')
    got_id=$(sed -n 's/^Identifier: *//p' <<<"$read")
    if [ "$got" != "$bytes" ] || [ "$got_id" != "$identifier" ]; then
      echo "$engine, $size at $dpi dpi $kind, page $page ($args): ZXing read '$got' $got_id, not '$bytes' $identifier"
      failed=1
    fi
    if [ "$format" = QRCode ]; then
      zbar=$(timeout 60 zbarimg -q --raw -Sdisable -Sqrcode.enable "$image" 2>/dev/null | xxd -p | tr -d '\n' || true)
      # zbarimg ends the data with a line feed.
      if [ "$zbar" != "${bytes}0a" ]; then
        echo "$engine, $size at $dpi dpi $kind, page $page ($args): zbar read '$zbar'"
        failed=1
      fi
    fi
  done <<<"$symbols"
done <<<"$renders"
exit $failed
