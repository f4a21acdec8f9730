#!/usr/bin/env bash
# Two-dimensional batch throughput: `stavewise --batch QRCode 0 0` on 1, 2, 4
# and 8 threads and on every processor (STAVEWISE_THREADS), against libzint's
# own ZBarcode_Encode in a loop over the same records on one core, and
# `zint --batch --dump` where zint is installed. The records: 20,000 URLs of
# 40 bytes. Usage: bench/matrix.sh STAVEWISE (a release build).
#
# The ceiling: the same loop on N threads that take one record at a time, as
# stavewise's do, with no output. It is what this machine gives libzint
# itself on N cores (shared caches, memory, clock, and whatever else is
# running), so read the stavewise figure on N threads against it, not
# against N alone.
#
# Every figure is the median of RUNS (default 5) runs, the ceiling's and
# stavewise's taken in turn; a stavewise run is timed whole, start-up and
# reading included, the loop times its encoding alone.
set -euo pipefail
stavewise=$1
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in $(seq 0 19999); do printf 'https://example.com/item/%06d?batch=%04d\n' "$i" $((i * 7919 % 9000 + 1000)); done >"$work/records.txt"
cat >"$work/loop.c" <<'C'
/* loop RECORDS [THREADS]: records/s of ZBarcode_Encode over the records, on
   THREADS threads (default 1) that take one record at a time. */
#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <zint.h>
static char lines[20000][80];
static int n;
static atomic_int next;
static void* encode(void* unused) {
    for (int i; (i = atomic_fetch_add(&next, 1)) < n;) {
        struct zint_symbol* s = ZBarcode_Create();
        s->symbology = BARCODE_QRCODE;
        s->input_mode = UNICODE_MODE;
        s->option_1 = 2; /* M, as stavewise's ECC level 0 */
        ZBarcode_Encode(s, (unsigned char*)lines[i], (int)strlen(lines[i]));
        ZBarcode_Delete(s);
    }
    return unused;
}
int main(int argc, char** argv) {
    FILE* f = fopen(argv[1], "r");
    while (n < 20000 && fgets(lines[n], 80, f)) lines[n][strcspn(lines[n], "\n")] = 0, n++;
    int threads = argc > 2 ? atoi(argv[2]) : 1;
    if (threads < 1 || threads > 256) threads = threads < 1 ? 1 : 256;
    pthread_t pool[256];
    struct timespec a, b;
    clock_gettime(CLOCK_MONOTONIC, &a);
    for (int t = 1; t < threads; t++) pthread_create(&pool[t], NULL, encode, NULL);
    encode(NULL);
    for (int t = 1; t < threads; t++) pthread_join(pool[t], NULL);
    clock_gettime(CLOCK_MONOTONIC, &b);
    printf("%.0f\n", n / ((b.tv_sec - a.tv_sec) + (b.tv_nsec - a.tv_nsec) / 1e9));
    return 0;
}
C
cc -O2 -pthread "$work/loop.c" -o "$work/loop" -lzint
ratio() { echo "$1 / ($2)" | bc -l | xargs printf '%.2f'; }
once() {  # records/s of one run of a command reading the records
  local s=$EPOCHREALTIME
  "$@" <"$work/records.txt" >/dev/null 2>&1
  echo "20000 / ($EPOCHREALTIME - $s)" | bc -l | xargs printf '%.0f\n'
}
median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }
zint=$(for _ in $(seq "$runs"); do "$work/loop" "$work/records.txt"; done | median)
echo "ZBarcode_Encode in a loop, 1 core: $zint records/s"
if command -v zint >/dev/null; then
  echo "zint --batch --dump: $(for _ in $(seq "$runs"); do once zint --batch --dump -b 58 --secure=2 -i -; done | median) records/s"
fi
cores=$(nproc)
for threads in 1 2 4 8 "$cores"; do
  # In turn, so that both see the same load on a shared machine.
  for _ in $(seq "$runs"); do
    echo "c $("$work/loop" "$work/records.txt" "$threads")"
    echo "s $(once env STAVEWISE_THREADS="$threads" "$stavewise" --batch QRCode 0 0)"
  done >"$work/pairs"
  top=$(sed -n 's/^c //p' "$work/pairs" | median)
  got=$(sed -n 's/^s //p' "$work/pairs" | median)
  echo "$threads threads: ZBarcode_Encode loop on $threads threads $top records/s ($(ratio "$top" "$zint * $threads") x 1 core x $threads);" \
    "stavewise --batch QRCode $got records/s ($(ratio "$got" "$zint * $threads") x 1 core x $threads, $(ratio "$got" "$top") x the loop on as many threads)"
done
