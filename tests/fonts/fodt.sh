# Sourced by the font tests that have Writer print a flat ODF text document.
# fodt_head WIDTH HEIGHT TOP BOTTOM LEFT RIGHT prints the document's opening
# up to the page layout; the caller adds its paragraph styles, then closes
# office:automatic-styles.
fodt_head() {
  cat <<HEAD
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
  xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
  xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
  office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:automatic-styles>
<style:page-layout style:name="page"><style:page-layout-properties fo:page-width="$1"
  fo:page-height="$2" fo:margin-top="$3" fo:margin-bottom="$4" fo:margin-left="$5" fo:margin-right="$6"/></style:page-layout>
HEAD
}

# fodt_pdf PROGRAM DIR NAME PROFILE has Writer (soffice) convert DIR/NAME.fodt
# to DIR/NAME.pdf with the user profile PROFILE; on failure it shows the log
# (DIR/convert.log) and ends the test.
fodt_pdf() {
  local program=$1 dir=$2 name=$3 profile=$4
  (cd "$dir" && timeout 180 "$program" --headless --norestore "-env:UserInstallation=file://$profile" \
    --convert-to pdf --outdir "$dir" "$name.fodt" >"$dir/convert.log" 2>&1) ||
    { cat "$dir/convert.log"; echo "LibreOffice did not convert the document"; exit 1; }
}
