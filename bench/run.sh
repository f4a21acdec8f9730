#!/usr/bin/env bash
# Performance figures of stavewise (README, "Performance"):
#   0. encode() microbenchmarks of every class (Google Benchmark);
#   a. one-shot run against /bin/true, alternating, ratio of medians;
#   b. batch throughput per keyword family, records/s and ratio to cat;
#   c. peak memory of each batch run.
# Needs hyperfine and GNU time (README: benchmark prerequisites).
#
# Environment: STAVEWISE (binary; default: the bench preset's static build),
# ONESHOT_KEYWORD, ONESHOT_ROUNDS, ONESHOT_RUNS, BATCH_RECORDS, BATCH_RUNS,
# SKIP_BUILD=1 (use an existing build), SKIP_MICRO=1.
set -euo pipefail
cd "$(dirname "$0")/.."

STAVEWISE=${STAVEWISE:-build/bench/stavewise}
# The keyword of the one-shot figure.
ONESHOT_KEYWORD=${ONESHOT_KEYWORD:-Code128Auto}
ONESHOT_DATA=${ONESHOT_DATA:-Hello 12345678}
ONESHOT_ROUNDS=${ONESHOT_ROUNDS:-5}
ONESHOT_RUNS=${ONESHOT_RUNS:-500}
BATCH_RECORDS=${BATCH_RECORDS:-1000000}
BATCH_RUNS=${BATCH_RUNS:-5}
DATA_DIR=build/bench/data

for tool in hyperfine /usr/bin/time awk; do
    command -v "$tool" >/dev/null || { echo "bench: $tool is missing (README: benchmark prerequisites)" >&2; exit 1; }
done

if [[ ${SKIP_BUILD:-0} != 1 ]]; then
    cmake --workflow --preset bench >/dev/null
fi
echo "machine: $(uname -srm); $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo), $(nproc) cores"
echo "binary: $STAVEWISE ($(file -b "$STAVEWISE" 2>/dev/null | cut -d, -f1-4 || echo "?"))"

# True when the binary has this keyword (with its options).
has_keyword() {  # KEYWORD [OPTIONS...]
    "$STAVEWISE" "$1" 1 "${@:2}" >/dev/null 2>&1
}

# Median of one hyperfine CSV row's command, in seconds.
csv_median() {  # CSV-FILE ROW (1 = first command)
    awk -F, -v row="$2" 'NR == row + 1 {print $4}' "$1"
}

median_of() {  # numbers...
    printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# ---- 0. encode() microbenchmarks -----------------------------------------
if [[ ${SKIP_MICRO:-0} != 1 ]]; then
    echo
    echo "== encode(): NAME/short and NAME/limit build, encode and release an encoder (as batch mode does per record); NAME/encode is encode() alone"
    build/bench/bench/stavewise_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
        2>/dev/null | grep -E '^(Benchmark|-|.*_median)'
fi

# ---- a. one-shot run ------------------------------------------------------
oneshot() {
    local keyword=$ONESHOT_KEYWORD
    if ! has_keyword "$keyword"; then
        echo "($keyword is not built yet; using Code128B)"
        keyword=Code128B
    fi
    local command="$STAVEWISE $keyword '$ONESHOT_DATA'"
    local csv
    csv=$(mktemp)
    local trueMedians=() ourMedians=()
    # Alternate which command goes first, so that drift hits both alike.
    for ((round = 0; round < ONESHOT_ROUNDS; round++)); do
        if ((round % 2 == 0)); then
            hyperfine -N --style none --warmup 50 --runs "$ONESHOT_RUNS" --export-csv "$csv" /bin/true "$command" >/dev/null 2>&1
            trueMedians+=("$(csv_median "$csv" 1)") ourMedians+=("$(csv_median "$csv" 2)")
        else
            hyperfine -N --style none --warmup 50 --runs "$ONESHOT_RUNS" --export-csv "$csv" "$command" /bin/true >/dev/null 2>&1
            ourMedians+=("$(csv_median "$csv" 1)") trueMedians+=("$(csv_median "$csv" 2)")
        fi
    done
    rm -f "$csv"
    local t s
    t=$(median_of "${trueMedians[@]}")
    s=$(median_of "${ourMedians[@]}")
    echo
    echo "== one-shot: $command vs /bin/true ($ONESHOT_ROUNDS alternating rounds of $ONESHOT_RUNS runs)"
    awk -v t="$t" -v s="$s" 'BEGIN {printf "median /bin/true %.1f us, stavewise %.1f us, ratio %.2f (target <= 1.30)\n", t * 1e6, s * 1e6, s / t}'
}
oneshot

# ---- b. and c. batch mode ---------------------------------------------------
# Families: name | the arguments of `stavewise --batch KEYWORD OPTIONS... < FILE`
# (options as for a single run: EAN13's extended style, Code 39's check
# character, UCCEAN's strict flag) | record generator. Records are
# deterministic (Park-Miller generator, exact in awk's doubles): digits for
# EAN/UPC and 2 of 5, letters with digit runs for Code 128 Auto, bracketed AIs
# for GS1-128, upper-case text for Code 39.
FAMILIES=(
    "code128|Code128Auto|mixed"
    "gs1|UCCEAN 1|gs1"
    "eanupc|EAN13 0|digits12"
    "twoof5|I2of5 0|digits14"
    "code39|Code39 1|upper"
)

generate() {  # KIND COUNT FILE
    awk -v kind="$1" -v count="$2" '
        function next_random(n) { seed = (seed * 16807) % 2147483647; return seed % n }
        function digits(n,   s, i) { s = ""; for (i = 0; i < n; i++) s = s substr("0123456789", next_random(10) + 1, 1); return s }
        function from(alphabet, n,   s, i) { s = ""; for (i = 0; i < n; i++) s = s substr(alphabet, next_random(length(alphabet)) + 1, 1); return s }
        BEGIN {
            seed = 20240601
            letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
            upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -."
            for (r = 0; r < count; r++) {
                if (kind == "mixed") print from(letters, 1 + next_random(6)) digits(1 + next_random(12)) from(letters, next_random(4))
                else if (kind == "gs1") print "(01)" digits(14) "(10)" from("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 1 + next_random(8))
                else if (kind == "digits12") print digits(12)
                else if (kind == "digits14") print digits(14)
                else if (kind == "upper") print from(upper, 8 + next_random(12))
            }
        }' >"$3"
}

batch_supported() {
    local out
    out=$(printf 'A1\n' | "$STAVEWISE" --batch Code128B 2>/dev/null) && [[ -n $out ]]
}

# >>> BATCH MEASUREMENT: runs `stavewise --batch KEYWORD [OPTIONS] < FILE` per family.
batch_throughput() {  # FAMILY KEYWORD-AND-OPTIONS FILE
    local family=$1 keyword=$2 file=$3 csv
    csv=$(mktemp)
    # The shell's redirections are part of both commands; hyperfine subtracts
    # the shell's own start-up.
    hyperfine --style none --warmup 1 --runs "$BATCH_RUNS" --export-csv "$csv" \
        "$STAVEWISE --batch $keyword < $file > /dev/null" "cat $file > /dev/null" >/dev/null 2>&1
    local ours cat
    ours=$(csv_median "$csv" 1)
    cat=$(csv_median "$csv" 2)
    rm -f "$csv"
    local peak
    peak=$( { /usr/bin/time -v "$STAVEWISE" --batch $keyword <"$file" >/dev/null; } 2>&1 |
        awk -F': ' '/Maximum resident set size/ {print $2}')
    awk -v f="$family" -v k="$keyword" -v n="$BATCH_RECORDS" -v s="$ours" -v c="$cat" -v kb="$peak" 'BEGIN {
        printf "%-8s %-12s %6.0f ms  %10.0f records/s  %6.1fx cat (%.1f ms)  peak %.2f MiB\n",
               f, k, s * 1e3, n / s, s / c, c * 1e3, kb / 1024 }'
}
# <<< BATCH MEASUREMENT

echo
if ! batch_supported; then
    echo "== batch: skipped ($STAVEWISE has no --batch mode yet)"
    exit 0
fi
echo "== batch: $BATCH_RECORDS records per family, median of $BATCH_RUNS runs; peak memory by /usr/bin/time -v"
echo "   (targets: Code128Auto >= 3,000,000 records/s, EAN13 >= 5,000,000 records/s, peak < 8 MiB)"
mkdir -p "$DATA_DIR"
for entry in "${FAMILIES[@]}"; do
    IFS='|' read -r family keyword kind <<<"$entry"
    # shellcheck disable=SC2086 # keyword carries its options
    if ! has_keyword $keyword; then
        echo "$family: skipped (${keyword%% *} is not built yet)"
        continue
    fi
    file=$DATA_DIR/$kind-$BATCH_RECORDS.txt
    [[ -s $file ]] || generate "$kind" "$BATCH_RECORDS" "$file"
    batch_throughput "$family" "$keyword" "$file"
done
