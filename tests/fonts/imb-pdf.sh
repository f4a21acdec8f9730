#!/usr/bin/env bash
# Intelligent Mail as it prints: USPS-B-3200's four worked examples set at
# 12 pt in Stavewise Intelligent Mail by LibreOffice Writer (PDF export, the
# fonts found by fontconfig) or headless Chromium (print to PDF, the web
# font), the PDF rasterised at 1200 dpi without anti-aliasing and every bar
# measured by stavewise_imb_geometry: pitch, widths, the four states' heights
# and the states themselves.
# Usage: imb-pdf.sh libreoffice|chromium STAVEWISE SOURCE_DIR WORK_DIR IMB_GEOMETRY
# Exits 77 (skipped) when the program or pdftoppm is not installed.
set -euo pipefail
engine=$1 stavewise=$2 source=$3 work=$4 geometry=$5

case $engine in
  libreoffice) program=$(command -v soffice || true) package=libreoffice-writer-nogui ;;
  chromium) program=$(command -v chromium-headless-shell || command -v chromium || true) package=chromium-headless-shell ;;
  *) echo "unknown engine $engine"; exit 2 ;;
esac
if [ -z "$program" ] || ! command -v pdftoppm >/dev/null 2>&1; then
  exec bash "$source/tests/support/skip.sh" "fonts.imb.$engine" "$engine or pdftoppm not found (apt-get install $package poppler-utils)"
fi
if ! "$stavewise" IntelligentMail 01234567094987654321 >/dev/null 2>&1; then
  exec bash "$source/tests/support/skip.sh" "fonts.imb.$engine" "stavewise cannot encode Intelligent Mail here (no libzint: apt-get install libzint2.11)"
fi

rm -rf "$work" && mkdir -p "$work"
# USPS-B-3200 Rev H, Appendix C, examples 1 to 4.
data='01234567094987654321
01234567094987654321-01234
01234567094987654321-012345678
01234567094987654321-01234567891'
bars=()
while read -r d; do bars+=("$("$stavewise" IntelligentMail "$d")"); done <<<"$data"

if [ "$engine" = libreoffice ]; then
  # shellcheck source=tests/fonts/fontconfig-dir.sh
  source "$(dirname "$0")/fontconfig-dir.sh"
  # shellcheck source=tests/fonts/fodt.sh
  source "$(dirname "$0")/fodt.sh"
  use_font_dir "$work" "$source/fonts/ttf"
  {
    fodt_head "120mm" "80mm" "5mm" "5mm" "5mm" "5mm"
    cat <<HEAD
<style:style style:name="P1" style:family="paragraph"><style:paragraph-properties fo:margin-bottom="3mm"/><style:text-properties fo:font-family="'Stavewise Intelligent Mail'" fo:font-size="12pt"/></style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="page"/></office:master-styles>
<office:body><office:text>
HEAD
    for b in "${bars[@]}"; do echo "<text:p text:style-name=\"P1\">$b</text:p>"; done
    echo '</office:text></office:body></office:document>'
  } >"$work/imb.fodt"
  fodt_pdf "$program" "$work" imb "$work/profile"
else
  # shellcheck source=tests/fonts/html-pdf.sh
  source "$(dirname "$0")/html-pdf.sh"
  {
    echo '<!DOCTYPE html><html><head><meta charset="utf-8"><style>'
    echo '@page { size: 120mm 80mm; margin: 5mm; }'
    echo "@font-face { font-family: \"Stavewise Intelligent Mail\"; src: url(\"file://$source/fonts/woff2/StavewiseIntelligentMail.woff2\") format(\"woff2\"); }"
    echo 'body { margin: 0; } p { margin: 0 0 3mm 0; font: 12pt "Stavewise Intelligent Mail"; white-space: pre; text-rendering: geometricPrecision; }'
    echo '</style></head><body>'
    for b in "${bars[@]}"; do echo "<p>$b</p>"; done
    echo '</body></html>'
  } >"$work/imb.html"
  html_pdf "$program" "$work/imb.html" "$work/imb.pdf" "$work"
fi
[ -s "$work/imb.pdf" ] || { cat "$work/convert.log"; echo "no PDF from $engine"; exit 1; }
if pdffonts "$work/imb.pdf" 2>/dev/null | tail -n +3 | awk '{print $(NF-4)}' | grep -qv yes; then
  pdffonts "$work/imb.pdf"
  echo "a font is not embedded"
  exit 1
fi
timeout 120 pdftoppm -r 1200 -mono -aa no -aaVector no -f 1 -l 1 "$work/imb.pdf" "$work/page"
"$geometry" "$work"/page-1.pbm 1200 "${bars[@]}"
