#!/usr/bin/env bash
# Gives apt the source packages of the archive the machine already uses, so
# that `apt-get source zint` works (the WebAssembly zint module is built from
# zint's backend). Debian's images list binary packages only. Run as root,
# then apt-get update; does nothing where a deb-src entry exists.
set -euo pipefail
lists=(/etc/apt/sources.list /etc/apt/sources.list.d/*)
if grep -Eqs '^(Types:.*deb-src|deb-src )' "${lists[@]}"; then
    exit 0
fi
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    # deb822: the same entries with source types.
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >/etc/apt/sources.list.d/debian-src.sources
elif [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/debian-src.list
else
    echo "deb-src.sh: no apt sources found to add source packages to" >&2
    exit 1
fi
echo "deb-src.sh: added the archive's source packages; run apt-get update"
