#!/usr/bin/env bash
# Performance figures of stavewise (docs/performance.md):
#   0. encode() microbenchmarks of every class (Google Benchmark);
#   a. one-shot run against /bin/true, alternating, ratio of medians;
#   b. one table of batch throughput: every keyword (and two _ALL forms) on
#      1,000,000 short records typical of its use, records/s, the ratio to
#      `cat FILE > /dev/null` of the same file in the same run, peak memory;
#   c. peak memory of a batch run over ten times the records;
#   d. callgrind instructions per record for Code128Auto, EAN13 0 and UCCEAN 1,
#      which repeat on any machine where timings do not;
#   e. the C interface's stavewise_encode_many over the same records as
#      `stavewise --batch`, in the same run;
#   f. the keywords libzint encodes against `zint --batch --dump` on the same
#      records, in the same run.
# Needs hyperfine, GNU time and valgrind (docs/performance.md: benchmark prerequisites).
#
# Environment: STAVEWISE (binary; default: the bench preset's static build),
# ONESHOT_ROUNDS, ONESHOT_RUNS, BATCH_RECORDS, BATCH_RUNS, CALLGRIND_RECORDS,
# ONLY (a regular expression: only keywords that match), SKIP_BUILD=1 (use an
# existing build), SKIP_MICRO=1, SKIP_ONESHOT=1, SKIP_CALLGRIND=1, SKIP_MANY=1,
# SKIP_LIBZINT=1.
set -euo pipefail
cd "$(dirname "$0")/.."

STAVEWISE=${STAVEWISE:-build/bench/stavewise}
ONESHOT_KEYWORD=Code128Auto
ONESHOT_DATA="Hello 12345678"
ONESHOT_ROUNDS=${ONESHOT_ROUNDS:-5}
ONESHOT_RUNS=${ONESHOT_RUNS:-500}
BATCH_RECORDS=${BATCH_RECORDS:-1000000}
BATCH_RUNS=${BATCH_RUNS:-5}
CALLGRIND_RECORDS=${CALLGRIND_RECORDS:-100000}
ONLY=${ONLY:-.}
DATA_DIR=build/bench/data

for tool in hyperfine /usr/bin/time awk valgrind; do
    command -v "$tool" >/dev/null || { echo "bench: $tool is missing (docs/performance.md: benchmark prerequisites)" >&2; exit 1; }
done

if [[ ${SKIP_BUILD:-0} != 1 ]]; then
    cmake --workflow --preset bench >/dev/null
fi
echo "machine: $(uname -srm); $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo), $(nproc) cores"
echo "binary: $STAVEWISE ($(file -b "$STAVEWISE" 2>/dev/null | cut -d, -f1-4 || echo "?"))"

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
    echo "== encode(): NAME/short and NAME/limit build, encode and release an encoder; NAME/encode is encode() alone"
    build/bench/bench/stavewise_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
        2>/dev/null | grep -E '^(Benchmark|-|.*_median)'
fi

# ---- a. one-shot run ------------------------------------------------------
oneshot() {
    local command="$STAVEWISE $ONESHOT_KEYWORD '$ONESHOT_DATA'"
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
    awk -v t="$t" -v s="$s" 'BEGIN {printf "median /bin/true %.1f us, stavewise %.1f us, ratio %.2f (target <= 1.00)\n", t * 1e6, s * 1e6, s / t}'
}
[[ ${SKIP_ONESHOT:-0} == 1 ]] || oneshot

# ---- b. batch throughput, one row per keyword -----------------------------
# Keyword and options as `stavewise --batch KEYWORD OPTIONS... < FILE` takes
# them | record kind. Options are those of a label run: check characters on
# where they are optional and usual (Code 39, Code 93, Modified Plessey, ITF-14
# on its 13 digits), off where the data already carries them (I2of5,
# Industrial2of5), normal EAN/UPC style, strict GS1 separators.
KEYWORDS=(
    "Codabar|codabar"
    "Code39 1|upper"
    "Code39ASCII 1|text"
    "Code93 1|text"
    "Code128A|upper"
    "Code128B|text"
    "Code128C|digits-even"
    "Code128Auto|mixed"
    "Code128Auto_ALL|mixed"
    "EXT2|digits2"
    "EXT5|digits5"
    "I2of5 0|digits14"
    "Industrial2of5 0|digits10"
    "ModifiedPlessy 1|digits-short"
    "UPCA 0|digits11"
    "UPCE 0|digits6"
    "EAN13 0|digits12"
    "EAN13_ALL 0|digits12"
    "EAN8 0|digits7"
    "POSTNET|zip"
    "GS1Databar14|digits13"
    "ITF14 1 0|digits13"
    "UCCEAN 1|gs1"
)

# Deterministic records (Park-Miller generator, exact in awk's doubles), one
# kind per file: what mail merges and label runs feed each symbology.
generate() {  # KIND COUNT FILE
    awk -v kind="$1" -v count="$2" '
        function next_random(n) { seed = (seed * 16807) % 2147483647; return seed % n }
        function digits(n,   s, i) { s = ""; for (i = 0; i < n; i++) s = s substr("0123456789", next_random(10) + 1, 1); return s }
        # GS1 check digit of 13 digits: weights 3, 1, 3... from the left.
        function check_digit(body,   sum, i) { sum = 0; for (i = 1; i <= 13; i++) sum += substr(body, i, 1) * (i % 2 ? 3 : 1); return (10 - sum % 10) % 10 }
        function from(alphabet, n,   s, i) { s = ""; for (i = 0; i < n; i++) s = s substr(alphabet, next_random(length(alphabet)) + 1, 1); return s }
        BEGIN {
            seed = 20240601
            letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
            upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -."
            text = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -./#,"
            for (r = 0; r < count; r++) {
                if (kind == "mixed") print from(letters, 1 + next_random(6)) digits(1 + next_random(12)) from(letters, next_random(4))
                else if (kind == "gs1") print "(01)" digits(14) "(10)" from("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 1 + next_random(8))
                else if (kind == "upper") print from(upper, 8 + next_random(12))
                else if (kind == "text") print from(text, 8 + next_random(12))
                else if (kind == "codabar") print from("ABCD", 1) digits(6 + next_random(8)) from("ABCD", 1)
                else if (kind == "digits-even") print digits(2 * (6 + next_random(5)))
                else if (kind == "digits-short") print digits(6 + next_random(5))
                else if (kind == "zip") print digits(next_random(2) ? 5 : 9)
                else if (kind ~ /^digits[0-9]+$/) print digits(substr(kind, 7) + 0)
                else if (kind == "imb") print "00" digits(1) digits(17) (next_random(4) ? "-" digits(next_random(2) ? 5 : 11) : "")
                else if (kind == "gs1-fresh") { gtin = "0" digits(12); print "(01)" gtin check_digit(gtin) "(3103)" digits(6) "(15)27" sprintf("%02d%02d", 1 + next_random(12), 1 + next_random(28)) }
                else if (kind == "gtin-limited") print next_random(2) digits(12)
            }
        }' >"$3"
}

data_file() {  # KIND -> path (generated once)
    local file=$DATA_DIR/$1-$BATCH_RECORDS.txt
    [[ -s $file ]] || generate "$1" "$BATCH_RECORDS" "$file"
    echo "$file"
}

# >>> BATCH MEASUREMENT: `stavewise --batch KEYWORD [OPTIONS] < FILE` against cat of the same file.
batch_row() {  # KEYWORD-AND-OPTIONS FILE
    local keyword=$1 file=$2 csv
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
    # shellcheck disable=SC2086 # keyword carries its options
    peak=$( { /usr/bin/time -v "$STAVEWISE" --batch $keyword <"$file" >/dev/null; } 2>&1 |
        awk -F': ' '/Maximum resident set size/ {print $2}')
    awk -v k="$keyword" -v n="$BATCH_RECORDS" -v s="$ours" -v c="$cat" -v kb="$peak" 'BEGIN {
        printf "| %-18s | %8.1f | %10.2f | %6.1fx | %6.1f | %5.2f |\n", k, s * 1e3, n / s / 1e6, s / c, c * 1e3, kb / 1024 }'
}
# <<< BATCH MEASUREMENT

echo
echo "== batch: $BATCH_RECORDS records per keyword, median of $BATCH_RUNS runs; peak memory by /usr/bin/time -v"
echo "   (targets: every keyword >= 6 M records/s; Code128Auto and EAN13 0 >= 12 M records/s and <= 10x cat; peak < 8 MiB)"
echo "| keyword            |    ms    | M records/s | x cat  | cat ms | MiB   |"
echo "|--------------------|----------|-------------|--------|--------|-------|"
mkdir -p "$DATA_DIR"
for entry in "${KEYWORDS[@]}"; do
    IFS='|' read -r keyword kind <<<"$entry"
    [[ $keyword =~ $ONLY ]] || continue
    batch_row "$keyword" "$(data_file "$kind")"
done

# ---- c. memory stays flat -------------------------------------------------
if [[ Code128Auto =~ $ONLY ]]; then
    file=$(data_file mixed)
    peak=$( { /usr/bin/time -v bash -c "for i in 1 2 3 4 5 6 7 8 9 10; do cat $file; done | $STAVEWISE --batch Code128Auto_ALL >/dev/null"; } 2>&1 |
        awk -F': ' '/Maximum resident set size/ {print $2}')
    echo
    awk -v n="$((10 * BATCH_RECORDS))" -v kb="$peak" 'BEGIN {printf "== peak memory of Code128Auto_ALL over %d piped records: %.2f MiB (target < 8)\n", n, kb / 1024}'
fi

# ---- d. callgrind instructions per record ---------------------------------
# The difference between a run over CALLGRIND_RECORDS records and a run over
# none, divided by the records: start-up does not count.
instructions() {  # KEYWORD-AND-OPTIONS FILE
    local out
    out=$(mktemp)
    # shellcheck disable=SC2086
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$STAVEWISE" --batch $1 <"$2" >/dev/null 2>"$out"
    awk '/Collected/ {print $NF}' "$out"
    rm -f "$out"
}

if [[ ${SKIP_CALLGRIND:-0} != 1 ]]; then
    echo
    echo "== callgrind: instructions per record over the first $CALLGRIND_RECORDS records of each file"
    echo "   (targets: Code128Auto <= 700, EAN13 0 <= 450, UCCEAN 1 <= 1100)"
    for entry in "Code128Auto|mixed" "EAN13 0|digits12" "UCCEAN 1|gs1"; do
        IFS='|' read -r keyword kind <<<"$entry"
        [[ $keyword =~ $ONLY ]] || continue
        sample=$(mktemp)
        head -n "$CALLGRIND_RECORDS" "$(data_file "$kind")" >"$sample"
        full=$(instructions "$keyword" "$sample")
        empty=$(instructions "$keyword" /dev/null)
        rm -f "$sample"
        awk -v k="$keyword" -v f="$full" -v e="$empty" -v n="$CALLGRIND_RECORDS" \
            'BEGIN {printf "%-12s %7.0f instructions/record\n", k, (f - e) / n}'
    done
fi

# ---- e. the many-records call ---------------------------------------------
# The column is read into memory before the clock starts, as a program that
# already holds its data would call it; the command reads and writes the file.
many_row() {  # KEYWORD-AND-OPTIONS FILE
    local keyword=${1%% *} options= csv
    [[ $1 == *" "* ]] && options=${1#* }
    csv=$(mktemp)
    hyperfine --style none --warmup 1 --runs "$BATCH_RUNS" --export-csv "$csv" \
        "$STAVEWISE --batch $1 < $2 > /dev/null" >/dev/null 2>&1
    local batch
    batch=$(csv_median "$csv" 1)
    rm -f "$csv"
    # shellcheck disable=SC2086 # options are words
    read -r many rate _ < <(build/bench/bench/stavewise_many "$keyword" "$2" "$BATCH_RUNS" $options)
    awk -v k="$1" -v n="$BATCH_RECORDS" -v b="$batch" -v m="$many" 'BEGIN {
        printf "| %-18s | %10.2f | %10.2f | %5.2fx |\n", k, n / m / 1e6, n / b / 1e6, b / m }'
}
if [[ ${SKIP_MANY:-0} != 1 ]]; then
    echo
    echo "== stavewise_encode_many against stavewise --batch: $BATCH_RECORDS records, median of $BATCH_RUNS runs (target >= 1.00x)"
    echo "| keyword            | many M rec/s | batch M rec/s | ratio |"
    echo "|--------------------|------------|------------|--------|"
    for entry in "Code128Auto|mixed" "Code128Auto_ALL|mixed" "EAN13 0|digits12" "UCCEAN 1|gs1" "Code39 1|upper" "GS1Databar14|digits13"; do
        IFS='|' read -r keyword kind <<<"$entry"
        [[ $keyword =~ $ONLY ]] || continue
        many_row "$keyword" "$(data_file "$kind")"
    done
fi

# ---- f. the keywords libzint encodes, against zint's own front end ---------
# The same records through `stavewise --batch KEYWORD` and through
# `zint --batch --dump` (zint's command, Debian package zint: the same
# libzint, its modules printed as hex), in the same run. zint's command is
# used only as a program to compare with, never linked.
LIBZINT_KEYWORDS=(
    "IntelligentMail|imb|-b 85"
    "GS1DatabarExpanded|gs1-fresh|-b 31 --gs1 --gs1parens"
    "GS1DatabarExpandedStacked 4|gs1-fresh|-b 81 --gs1 --gs1parens --cols=2"
    "GS1DatabarLimited|gtin-limited|-b 30"
)
if [[ ${SKIP_LIBZINT:-0} != 1 ]]; then
    echo
    echo "== libzint keywords: $BATCH_RECORDS records each, median of $BATCH_RUNS runs, against zint --batch --dump"
    echo "   (target: ahead of zint)"
    if ! command -v zint >/dev/null; then
        echo "   skipped: no zint command (apt-get install zint)"
    else
        echo "| keyword                       | stavewise ms | k records/s | zint ms | k records/s | zint / stavewise |"
        echo "|-------------------------------|--------------|-------------|---------|-------------|------------------|"
        for entry in "${LIBZINT_KEYWORDS[@]}"; do
            IFS='|' read -r keyword kind zint_args <<<"$entry"
            [[ $keyword =~ $ONLY ]] || continue
            file=$(data_file "$kind")
            csv=$(mktemp)
            hyperfine --style none --warmup 1 --runs "$BATCH_RUNS" --export-csv "$csv" \
                "$STAVEWISE --batch $keyword < $file > /dev/null" "zint $zint_args --batch --dump -i - < $file > /dev/null" \
                >/dev/null 2>&1
            ours=$(csv_median "$csv" 1)
            theirs=$(csv_median "$csv" 2)
            rm -f "$csv"
            awk -v k="$keyword" -v n="$BATCH_RECORDS" -v s="$ours" -v z="$theirs" 'BEGIN {
                printf "| %-29s | %12.1f | %11.1f | %7.1f | %11.1f | %15.2fx |\n", k, s * 1e3, n / s / 1e3, z * 1e3, n / z / 1e3, z / s }'
        done
    fi
fi
