#!/usr/bin/env bash
# Runs a test of the npm package in the build tree, or reports it skipped
# (exit 77) when what it needs is missing here: the staged package (the
# WebAssembly toolchain), node 18 or later, and for the browser test Chromium,
# puppeteer-core (npm ci in bindings/web) and the decoders.
# Usage: run.sh node|browser BUILD_DIR SOURCE_DIR TEST_FILE
set -euo pipefail
kind=$1 build=$2 source=$3 file=$4
skip() { exec bash "$source/tests/support/skip.sh" "web.$(basename "$file" .test.mjs)" "$@"; }

export STAVEWISE_PACKAGE=$build/web/stavewise
[ -f "$STAVEWISE_PACKAGE/stavewise.wasm" ] ||
  skip "no staged npm package in $STAVEWISE_PACKAGE: the WebAssembly toolchain or node is missing (docs/testing.md)"
command -v node > /dev/null || skip "node not found"
major=$(node -p 'process.versions.node.split(".")[0]')
[ "$major" -ge 18 ] || skip "node $major is older than 18"
case $file in *gs1.test.mjs|*zint.test.mjs)
  [ -f "$STAVEWISE_PACKAGE/stavewise-zint.wasm" ] ||
    skip "no zint module in $STAVEWISE_PACKAGE: zint's source was not there to build it from (docs/gs1.md, docs/web.md)";;
esac
if [ "$kind" = browser ]; then
  export STAVEWISE_CHROMIUM=${STAVEWISE_CHROMIUM:-/usr/bin/chromium}
  [ -x "$STAVEWISE_CHROMIUM" ] || skip "no Chromium at $STAVEWISE_CHROMIUM (apt-get install chromium)"
  [ -d "$source/bindings/web/node_modules/puppeteer-core" ] || skip "puppeteer-core not installed (cd bindings/web && npm ci)"
  for tool in zbarimg ZXingReader pdftoppm weasyprint; do
    command -v $tool > /dev/null || skip "$tool not found (apt-get install zbar-tools zxing-cpp-tools poppler-utils weasyprint)"
  done
fi
exec node --test "$file"
