#!/usr/bin/env bash
# Two-dimensional batch throughput: `stavewise --batch QRCode 0 0` on 1, 2, 4
# and 8 threads and on every processor (STAVEWISE_THREADS), against libzint's
# own ZBarcode_Encode in a loop over the same records on one core, and
# `zint --batch --dump` where zint is installed. The records: 20,000 URLs of
# 40 bytes. Usage: bench/matrix.sh STAVEWISE (a release build).
#
# The ceiling: the same loop run as N processes at once, each over all the
# records, their rates added up. It is what this machine gives libzint itself
# on N cores (shared caches, memory, clock, and whatever else is running), so
# read the stavewise figure on N threads against it, not against N alone.
#
# Each stavewise figure is the median of RUNS (default 5) whole-process runs,
# start-up and reading included; the loop times its encoding alone.
set -euo pipefail
stavewise=$1
runs=${RUNS:-5}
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
ratio() { echo "$1 / ($2)" | bc -l | xargs printf '%.2f'; }
once() {  # records/s of one run of a command reading the records
  local s=$EPOCHREALTIME
  "$@" <"$work/records.txt" >/dev/null 2>&1
  echo "20000 / ($EPOCHREALTIME - $s)" | bc -l | xargs printf '%.0f\n'
}
rate() {  # the median of $runs runs
  for _ in $(seq "$runs"); do once "$@"; done | sort -n | sed -n "$(((runs + 1) / 2))p"
}
zint=$("$work/loop" "$work/records.txt")
echo "ZBarcode_Encode in a loop, 1 core: $zint records/s"
if command -v zint >/dev/null; then
  echo "zint --batch --dump: $(rate zint --batch --dump -b 58 --secure=2 -i -) records/s"
fi
cores=$(nproc)
for threads in 1 2 4 8 "$cores"; do
  ceiling=$(for _ in $(seq "$threads"); do "$work/loop" "$work/records.txt" & done | awk '{ s += $1 } END { print s }')
  got=$(rate env STAVEWISE_THREADS="$threads" "$stavewise" --batch QRCode 0 0)
  echo "$threads threads: ZBarcode_Encode loop x $threads processes $ceiling records/s ($(ratio "$ceiling" "$zint * $threads") x 1 core x $threads);" \
    "stavewise --batch QRCode $got records/s ($(ratio "$got" "$zint * $threads") x 1 core x $threads, $(ratio "$got" "$ceiling") x the processes)"
done
