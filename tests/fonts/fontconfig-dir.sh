# shellcheck shell=bash
# Sourced by the font test scripts: use_font_dir WORK_DIR FONT_DIR points
# fontconfig (and every program started after it) at the system's
# configuration plus FONT_DIR, with a cache of its own in WORK_DIR first so that
# nothing outside the build tree is written. Stavewise fonts installed anywhere
# else (the user's or the system's folders) are rejected, so that only
# FONT_DIR's are found.
use_font_dir() {
  export FONTCONFIG_FILE=$1/fonts.conf
  cat >"$FONTCONFIG_FILE" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$1/fontconfig-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$2</dir>
  <selectfont>
    <rejectfont><glob>*/Stavewise*</glob></rejectfont>
    <acceptfont><glob>$2/*</glob></acceptfont>
  </selectfont>
</fontconfig>
CONF
}
