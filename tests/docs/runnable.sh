#!/usr/bin/env bash
# Runs the shell blocks that a Markdown page marks runnable, in order, in one
# shell, as a newcomer would type them in a fresh clone: a scratch folder with
# the tree's fonts and docs, the built program as build/release/stavewise and a
# home folder of its own. A block is marked by the line "<!-- runnable -->"
# before its ```sh fence; a ```text block marked "<!-- output -->" that follows
# it is what the block must print (standard output and standard error, as a
# terminal shows them).
# Usage: runnable.sh SOURCE_DIR STAVEWISE SCRATCH PAGE.md...
set -euo pipefail
source=$1 binary=$2 scratch=$3
shift 3

rm -rf "$scratch"
mkdir -p "$scratch/clone/build/release" "$scratch/home" "$scratch/blocks"
ln -s "$source/fonts" "$source/docs" "$scratch/clone/"
ln -s "$binary" "$scratch/clone/build/release/stavewise"

# Splits a page into blocks/N.sh and, where given, blocks/N.expected.
split() {
    awk -v dir="$scratch/blocks" -v page="$1" -v first="$2" '
        function fail(msg) { printf "%s:%d: %s\n", page, NR, msg > "/dev/stderr"; bad = 1; exit 1 }
        state == "" && /^<!-- runnable -->$/ { state = "fence"; next }
        state == "" && /^<!-- output -->$/ {
            if (!last) fail("output block without a runnable block before it")
            state = "outfence"; next }
        state == "fence" { if ($0 != "```sh") fail("a runnable block must be a ```sh block"); n++; file = dir "/" first + n ".sh"; state = "code"; last = 1; printf "" > file; next }
        state == "outfence" { if ($0 != "```text") fail("an output block must be a ```text block"); file = dir "/" first + n ".expected"; state = "code"; last = 0; printf "" > file; next }
        state == "code" && /^```$/ { close(file); state = ""; next }
        state == "code" { print > file; next }
        /^```/ { last = 0 }
        END { if (!bad && state != "") fail("unclosed block"); print n + 0 }
    ' "$1"
}

count=0
for page in "$@"; do
    found=$(split "$page" "$count")
    [ "$found" -gt 0 ] || { echo "$page marks no block runnable"; exit 1; }
    count=$((count + found))
done

# One shell for all blocks, so that what one sets (PATH) holds for the next.
script=$scratch/all.sh
{
    echo 'set -euo pipefail'
    echo "cd '$scratch/clone'"
    for i in $(seq 1 "$count"); do
        echo "echo $i > '$scratch/current'"
        echo "{"
        cat "$scratch/blocks/$i.sh"
        echo "} > '$scratch/blocks/$i.out' 2>&1"
    done
    echo "echo done > '$scratch/current'"
} > "$script"

status=0
env -i PATH="/usr/local/bin:/usr/bin:/bin" HOME="$scratch/home" LANG=C.UTF-8 TERM=dumb \
    timeout 60 bash "$script" || status=$?
current=$(cat "$scratch/current" 2>/dev/null || echo 1)
if [ "$current" != done ]; then
    echo "block $current failed with status $status:"
    sed 's/^/    /' "$scratch/blocks/$current.sh"
    echo "its output:"
    sed 's/^/    /' "$scratch/blocks/$current.out" 2>/dev/null || true
    exit 1
fi
failed=0
for i in $(seq 1 "$count"); do
    [ -f "$scratch/blocks/$i.expected" ] || continue
    if ! diff -u "$scratch/blocks/$i.expected" "$scratch/blocks/$i.out" > "$scratch/blocks/$i.diff"; then
        echo "block $i does not print what the page shows:"
        sed 's/^/    /' "$scratch/blocks/$i.sh"
        cat "$scratch/blocks/$i.diff"
        failed=1
    fi
done
[ "$failed" = 0 ] || exit 1
echo "$count runnable blocks ran as shown in $*"
