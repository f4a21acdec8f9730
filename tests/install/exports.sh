#!/usr/bin/env bash
# The shared library's edge, wherever it is installed: its SONAME carries the
# major version and it exports the C interface alone, under its version node.
# Usage: exports.sh LIBRARY
set -euo pipefail
library=$1
soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[ "$soname" = libstavewise.so.1 ] || { echo "SONAME is '$soname', not libstavewise.so.1"; exit 1; }
others=$(nm -D --defined-only "$library" | awk '{print $3}' | sed 's/@.*//' | grep -v -e '^stavewise_' -e '^STAVEWISE_1$' || true)
[ -z "$others" ] || { echo "libstavewise.so.1 exports more than the C interface:"; echo "$others"; exit 1; }
unversioned=$(nm -D --defined-only "$library" | awk '$3 ~ /^stavewise_/ && $3 !~ /@@STAVEWISE_1$/ {print $3}')
[ -z "$unversioned" ] || { echo "exported outside the STAVEWISE_1 node:"; echo "$unversioned"; exit 1; }
