#!/usr/bin/env bash
# Every fenced block of the pages either runs here or says why not. The
# runnable ones run in page order, in one shell, as a newcomer types them
# into a fresh clone: a copy of the tree's files in a scratch folder, with the
# build standing in for build/release, a home folder of its own, a python3
# that is not Debian's first on PATH (the caller's own, such as pyenv's, or a
# venv that sees none of Debian's packages), and neither a package index nor
# npm's registry to reach. They run twice: as root and as an unprivileged
# user (nobody), each in a clone of its own; a half that cannot run here says
# why. Afterwards the clone must be as clean as it was: what the pages make
# goes to ignored places (build/) or outside the clone.
#
# What marks a block (the comment lines just before its fence):
#   <!-- runnable -->            a ```sh block: run it
#   <!-- runnable with CMD -->   any block: run CMD with the block as its
#                                standard input (~/venv/bin/python -, cat > F)
#   <!-- output -->              a ```text block after a runnable one: what
#                                it prints, standard output and error together
#   <!-- file PATH -->           the block is the file PATH of the tree
#   <!-- not run: REASON -->     any block that cannot run here, and why
#
# Usage: runnable.sh SOURCE_DIR BUILD_DIR SCRATCH PAGE.md...
set -euo pipefail
source=$(cd "$1" && pwd) build=$(cd "$2" && pwd) scratch=$3
shift 3
[ -x "$build/stavewise" ] || { echo "no stavewise in $build"; exit 1; }

# The pages' blocks use the whole set of packages CI installs (the README's
# list for every test) and the web package the build lays out.
missing=()
for tool in cc pkg-config git node npm chromium pdftoppm zbarimg ZXingReader setpriv flock; do
    command -v "$tool" > /dev/null || missing+=("$tool")
done
[ -f "$build/web/stavewise/stavewise.wasm" ] || missing+=("the npm package in $build/web/stavewise")
/usr/bin/python3 -c 'import skbuild, pybind11, pandas' 2> /dev/null || missing+=("python3-skbuild, pybind11, pandas")
if [ ${#missing[@]} -gt 0 ]; then
    reason="needs ${missing[*]} (the README's packages for every test)"
    echo "SKIP: $reason"
    echo "<CTestLabel>skipped docs.runnable: $reason</CTestLabel>"
    exit 77
fi

rm -rf "$scratch"
mkdir -p "$scratch/blocks"
scratch=$(cd "$scratch" && pwd)
blocks=$scratch/blocks

# Splits a page into blocks/N.sh (with blocks/N.expected where it shows the
# output), and blocks/N.file (the block a file must equal, its path first).
# Prints how many blocks it numbered.
split() {
    awk -v dir="$blocks" -v page="$1" -v first="$2" '
        function fail(msg) { printf "%s:%d: %s\n", page, NR, msg > "/dev/stderr"; bad = 1; exit 1 }
        function out(name) { return dir "/" (first + n) name }
        state == "code" && /^```/ {
            if (kind == "stdin") print "STAVEWISE_BLOCK_END" > file
            close(file); state = ""; marks = ""; next }
        state == "code" { print > file; next }
        /^<!-- .* -->$/ { marks = marks "\n" substr($0, 6, length($0) - 9); next }
        /^```/ {
            runnable = ""; expected = 0; reason = ""; path = ""; cmd = ""
            m = split(substr(marks, 2), mark, "\n")
            for (i = 1; i <= m; i++) {
                if (mark[i] == "runnable") runnable = "sh"
                else if (mark[i] ~ /^runnable with ./) { runnable = "stdin"; cmd = substr(mark[i], 15) }
                else if (mark[i] == "output") expected = 1
                else if (mark[i] ~ /^not run: ./) reason = substr(mark[i], 10)
                else if (mark[i] ~ /^file ./) path = substr(mark[i], 6)
            }
            if (expected) {
                if ($0 != "```text") fail("an output block must be a ```text block")
                if (!last) fail("an output block must follow a runnable block")
                file = out(".expected"); kind = "text"; last = 0
            } else if (runnable == "sh") {
                if ($0 != "```sh") fail("a runnable block must be a ```sh block")
                n++; file = out(".sh"); kind = "sh"; last = 1
            } else if (runnable == "stdin") {
                n++; file = out(".sh"); kind = "stdin"; last = 1
                print cmd " <<'\''STAVEWISE_BLOCK_END'\''" > file
            } else if (path != "") {
                files++; file = dir "/file-" page_id "-" files; kind = "file"; last = 0
                print path > file
            } else if (reason != "") {
                file = "/dev/null"; kind = "skip"; last = 0
            } else {
                fail("a block that neither runs nor says why not: mark it <!-- runnable --> or <!-- not run: REASON -->")
            }
            if (kind == "sh" || kind == "text") printf "" > file
            state = "code"; next
        }
        { marks = "" }
        END { if (!bad && state != "") fail("unclosed block"); print n + 0 }
    ' page_id="$3" "$1"
}

count=0
pages=()
for page in "$@"; do
    found=$(split "$page" "$count" "${#pages[@]}")
    pages+=("$page:$count:$found")
    count=$((count + found))
done
echo "$count runnable blocks in $# pages"

# Blocks that are a file of the tree, byte for byte.
for f in "$blocks"/file-*; do
    [ -e "$f" ] || continue
    path=$(head -n 1 "$f")
    if ! diff -u "$source/$path" <(tail -n +2 "$f") > "$f.diff"; then
        echo "a block marked as $path is not that file:"; cat "$f.diff"; exit 1
    fi
done

# One shell for all blocks, so that what one sets (PATH, exports, the folder
# it changes to) holds for the next; each page starts in the clone.
{
    echo 'set -euo pipefail'
    echo 'clone=$PWD'
    for entry in "${pages[@]}"; do
        page=${entry%%:*} rest=${entry#*:}
        first=${rest%%:*} found=${rest#*:}
        echo "cd \"\$clone\""
        for i in $(seq $((first + 1)) $((first + found))); do
            echo "echo $i > \"\$STAVEWISE_RESULTS/current\""
            echo "{"
            cat "$blocks/$i.sh"
            echo "} > \"\$STAVEWISE_RESULTS/$i.out\" 2>&1"
        done
    done
    echo "echo done > \"\$STAVEWISE_RESULTS/current\""
} > "$scratch/all.sh"

# A python3 other than Debian's, for PATH: the caller's own if there is one
# that user can run, else a venv of Debian's that sees none of its packages.
odd_python() {  # HALF [setpriv arguments...]
    local half=$1; shift
    local found
    found=$(python3 -c 'import sys; print(sys.executable)' 2>/dev/null || true)
    case $(readlink -f "$found" 2>/dev/null) in
        ""|/usr/*|/bin/*) found= ;;
    esac
    if [ -n "$found" ] && "$@" "$found" -c '' 2>/dev/null; then
        dirname "$found"
        return
    fi
    /usr/bin/python3 -m venv --without-pip "$scratch/$half/odd-python"
    echo "$scratch/$half/odd-python/bin"
}

# The clone: the tree's files as git has them (tracked and new, not ignored),
# its own repository to tell what the pages leave behind.
make_clone() {  # DIR
    mkdir -p "$1"
    if git -C "$source" rev-parse --show-toplevel > /dev/null 2>&1; then
        git -C "$source" ls-files -z -co --exclude-standard |
            tar -C "$source" --null -T - --ignore-failed-read -cf - 2> /dev/null | tar -C "$1" -xf -
    else
        tar -C "$source" --exclude=./build --exclude=./.git --exclude=node_modules -cf - . | tar -C "$1" -xf -
    fi
    git -C "$1" init -q
    git -C "$1" add -A
    git -C "$1" -c user.name=test -c user.email=test@localhost commit -qm clone
    mkdir -p "$1/build"
    ln -s "$build" "$1/build/release"
}

# The README's server listens on a fixed port: one run at a time on a machine.
exec 9> "${TMPDIR:-/tmp}/stavewise-docs-runnable.lock"
flock -w 900 9

run_half() {  # HALF [setpriv arguments...]
    local half=$1; shift
    local dir=$scratch/$half
    mkdir -p "$dir/home" "$dir/results"
    make_clone "$dir/clone"
    local pybin
    pybin=$(odd_python "$half" "$@")
    [ $# -eq 0 ] || chown -R nobody:nogroup "$dir"
    local status=0
    (cd "$dir/clone" && exec "$@" env -i PATH="$pybin:/usr/local/bin:/usr/bin:/bin" HOME="$dir/home" \
        LANG=C.UTF-8 TERM=dumb STAVEWISE_RESULTS="$dir/results" \
        PIP_NO_INDEX=1 PIP_DISABLE_PIP_VERSION_CHECK=1 CMAKE_BUILD_PARALLEL_LEVEL=2 \
        npm_config_offline=true npm_config_update_notifier=false \
        timeout 300 bash "$scratch/all.sh") &
    local pid=$!
    wait "$pid" || status=$?
    # Whatever a failed block left running (its server) goes with its group.
    kill -TERM -- "-$pid" 2> /dev/null || true
    local current
    current=$(cat "$dir/results/current" 2> /dev/null || echo 1)
    if [ "$current" != done ]; then
        echo "$half: block $current failed with status $status (python3 first on PATH: $pybin/python3):"
        sed 's/^/    /' "$blocks/$current.sh"
        echo "its output:"
        sed 's/^/    /' "$dir/results/$current.out" 2> /dev/null || true
        return 1
    fi
    local failed=0
    for i in $(seq 1 "$count"); do
        [ -f "$blocks/$i.expected" ] || continue
        if ! diff -u "$blocks/$i.expected" "$dir/results/$i.out" > "$dir/results/$i.diff"; then
            echo "$half: block $i does not print what the page shows:"
            sed 's/^/    /' "$blocks/$i.sh"
            cat "$dir/results/$i.diff"
            failed=1
        fi
    done
    local left
    left=$(git -c safe.directory="$dir/clone" -C "$dir/clone" status --porcelain --untracked-files=all)
    if [ -n "$left" ]; then
        echo "$half: the pages leave the clone changed:"
        echo "$left"
        failed=1
    fi
    [ "$failed" = 0 ] || return 1
    echo "$half: $count blocks ran as shown (python3 first on PATH: $pybin/python3)"
}

manifest=$build/install_manifest.txt
restore_manifest() { [ -e "$manifest" ] && chmod 644 "$manifest" || true; }
if [ "$(id -u)" = 0 ]; then
    run_half root
    # The build tree stands for the user's own, where cmake --install writes
    # its manifest; the rest of it the user only reads.
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    if ! "${as_user[@]}" test -x "$build/stavewise"; then
        echo "user: not run: nobody cannot run $build/stavewise"
    else
        touch "$manifest" && chmod 666 "$manifest"
        trap restore_manifest EXIT
        run_half user "${as_user[@]}"
    fi
else
    echo "root: not run: this test runs as $(id -un); CI runs it as root"
    run_half user
fi
