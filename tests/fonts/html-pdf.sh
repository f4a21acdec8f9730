# Sourced by the font tests that have headless Chromium print a page.
# html_pdf PROGRAM HTML PDF WORK [FLAG ...] prints file://HTML to PDF with a
# fresh profile under WORK (also its HOME) and the flags given; on failure it
# shows the log (convert.log beside the PDF) and ends the test. The sandbox
# cannot start as root, so only then is it turned off.
html_pdf() {
  local program=$1 html=$2 pdf=$3 work=$4
  shift 4
  local log sandbox=()
  log=$(dirname "$pdf")/convert.log
  [ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
  HOME=$work timeout 180 "$program" --headless "${sandbox[@]}" --disable-gpu --disable-dev-shm-usage --no-pdf-header-footer \
    "$@" --user-data-dir="$work/profile" --print-to-pdf="$pdf" "file://$html" >"$log" 2>&1 ||
    { cat "$log"; echo "Chromium did not print the page"; exit 1; }
}
