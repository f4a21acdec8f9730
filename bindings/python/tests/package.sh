#!/usr/bin/env bash
# python3-stavewise as built by tests/install/packages.sh: what it holds, what
# it depends on, and that Debian's python3 imports it from the unpacked tree
# and encodes as the unpacked stavewise prints, with fonts-stavewise's fonts.
# Usage: package.sh SCRATCH_DIR (the folder packages.sh built in)
set -euo pipefail
scratch=$(cd "${1:?usage: package.sh SCRATCH_DIR}" && pwd)
fail() { echo "python3-stavewise: $*" >&2; exit 1; }
deb=$(ls "$scratch"/python3-stavewise_*.deb) || fail "not built in $scratch"
root=$scratch/python-root
rm -rf "$root" && mkdir -p "$root"
dpkg -x "$deb" "$root"
dpkg -x "$(ls "$scratch"/fonts-stavewise_*.deb)" "$root"
dpkg -x "$(ls "$scratch"/stavewise_*_*.deb | grep -v dbgsym)" "$root"

package=$root/usr/lib/python3/dist-packages/stavewise
for f in __init__.py dask.py _native.pyi py.typed; do
    [ -f "$package/$f" ] || fail "holds no $f"
done
module=$(ls "$package"/_native.cpython-*.so) || fail "holds no extension module"
[ ! -e "$package/fonts" ] || fail "carries fonts of its own; fonts-stavewise has them"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *"python3 (>="* && $depends == *"fonts-stavewise (= "* ]] || fail "depends on: $depends"
# The library is linked in (bindings/python/CMakeLists.txt says why).
needed=$(readelf -d "$module" | awk '/\(NEEDED\)/ {print $NF}' | tr -d '[]' | paste -sd' ')
[[ $needed != *libstavewise* ]] || fail "the module needs $needed"

expected=$("$root/usr/bin/stavewise" UCCEAN_ALL '(01)12345678901231(10)ABC' 1)
got=$(cd / && PYTHONPATH=$root/usr/lib/python3/dist-packages /usr/bin/python3 -c '
import sys, stavewise
assert stavewise.__file__.startswith(sys.argv[1]), stavewise.__file__
stavewise.FONT_DIRECTORIES.insert(0, sys.argv[1] + "/usr/share/fonts/truetype/stavewise")
assert stavewise.font_file("UCCEAN").startswith(sys.argv[1])
print(stavewise.encode("UCCEAN_ALL", "(01)12345678901231(10)ABC", 1))' "$root")
[ "$got" = "$expected" ] || fail "encodes other bytes than the packaged stavewise prints"
echo "python3-stavewise: imports from the unpacked package, needs $needed, encodes as stavewise prints"
