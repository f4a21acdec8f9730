#!/usr/bin/env bash
# Two-dimensional batch throughput: `stavewise --batch QRCode 0 0` on 1, 2, 4
# and 8 threads and on every processor (STAVEWISE_THREADS), against libzint's
# own ZBarcode_Encode in a loop over the same records on one core, and
# `zint --batch --dump` where zint is installed. The records: 20,000 URLs of
# 40 bytes. Usage: bench/matrix.sh STAVEWISE (a release build).
set -euo pipefail
stavewise=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in $(seq 0 19999); do printf 'https://example.com/item/%06d?batch=%04d\n' "$i" $((i * 7919 % 9000 + 1000)); done >"$work/records.txt"
cat >"$work/loop.c" <<'C'
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <zint.h>
static char lines[20000][80];
int main(int argc, char** argv) {
    FILE* f = fopen(argv[1], "r");
    int n = 0;
    while (n < 20000 && fgets(lines[n], 80, f)) lines[n][strcspn(lines[n], "\n")] = 0, n++;
    struct timespec a, b;
    clock_gettime(CLOCK_MONOTONIC, &a);
    for (int i = 0; i < n; i++) {
        struct zint_symbol* s = ZBarcode_Create();
        s->symbology = BARCODE_QRCODE;
        s->input_mode = UNICODE_MODE;
        s->option_1 = 2; /* M, as stavewise's ECC level 0 */
        ZBarcode_Encode(s, (unsigned char*)lines[i], (int)strlen(lines[i]));
        ZBarcode_Delete(s);
    }
    clock_gettime(CLOCK_MONOTONIC, &b);
    printf("%.0f\n", n / ((b.tv_sec - a.tv_sec) + (b.tv_nsec - a.tv_nsec) / 1e9));
    return argc > 2;
}
C
cc -O2 "$work/loop.c" -o "$work/loop" -lzint
rate() {  # records/s of a command reading the records
  local s e
  s=$(date +%s.%N)
  "$@" <"$work/records.txt" >/dev/null 2>&1
  e=$(date +%s.%N)
  echo "20000 / ($e - $s)" | bc -l | xargs printf '%.0f\n'
}
zint=$("$work/loop" "$work/records.txt")
echo "ZBarcode_Encode in a loop, 1 core: $zint records/s"
if command -v zint >/dev/null; then
  echo "zint --batch --dump: $(rate zint --batch --dump -b 58 --secure=2 -i -) records/s"
fi
cores=$(nproc)
for threads in 1 2 4 8 "$cores"; do
  got=$(rate env STAVEWISE_THREADS="$threads" "$stavewise" --batch QRCode 0 0)
  echo "stavewise --batch QRCode, $threads threads: $got records/s ($(echo "$got / ($zint * $threads)" | bc -l | xargs printf '%.2f') x ZBarcode_Encode x threads)"
done
