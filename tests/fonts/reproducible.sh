#!/usr/bin/env bash
# The fonts kept in the repository are exactly what their tables generate.
# Usage: reproducible.sh PYTHON SOURCE_DIR BUILD_DIR
# Exits 77 (skipped) when the font tool chain is not installed.
set -euo pipefail
python=$1 source=$2 build=$3
generator=$source/fonts/build_fonts.py
fresh=$build/fonts-regenerated

if ! command -v "$python" >/dev/null 2>&1; then
  exec bash "$source/tests/support/skip.sh" fonts.reproducible \
    "no python3 to regenerate the fonts (apt-get install python3 python3-fonttools python3-brotli fonts-ocr-b)"
fi
status=0
message=$("$python" "$generator" --check) || status=$?
if [ "$status" -eq 77 ]; then
  exec bash "$source/tests/support/skip.sh" fonts.reproducible "$message"
elif [ "$status" -ne 0 ]; then
  echo "$message"
  exit "$status"
fi

rm -rf "$fresh"
"$python" "$generator" "$fresh"
for kind in ttf woff2; do
  kept=$(cd "$source/fonts/$kind" && ls)
  made=$(cd "$fresh/$kind" && ls)
  if [ "$kept" != "$made" ]; then
    echo "fonts/$kind holds other files than a fresh build:"
    diff <(echo "$kept") <(echo "$made") || true
    exit 1
  fi
  for f in $kept; do
    if ! cmp -s "$source/fonts/$kind/$f" "$fresh/$kind/$f"; then
      echo "fonts/$kind/$f differs from a fresh build ($fresh/$kind/$f); regenerate with: cmake --build $build --target fonts"
      exit 1
    fi
  done
done
echo "all $(ls "$fresh"/ttf "$fresh"/woff2 | grep -c '\.') kept font files equal a fresh build"
