#!/usr/bin/env bash
# The packages the README tells a developer to install for every test are the
# ones CI installs: the block after <!-- ci-packages --> in the README against
# .ci/run's one install line, and its npm lines (npm where missing, npm ci).
# Usage: ci-packages.sh SOURCE_DIR
set -euo pipefail
source=$1
packages() {  # the words after "install" of the first apt-get install command, less its options
  awk '/apt-get install/ {on = 1} on {print} on && !/\\$/ {exit}' | tr ' \\' '\n\n' |
    awk 'seen && NF && $0 !~ /^-/ {print} /^install$/ {seen = 1}' | sort
}
readme=$(awk '/<!-- ci-packages -->/ {marked = 1; next} marked && /^```/ {if (inside) exit; inside = 1; next} inside' "$source/README.md")
ci=$(packages < "$source/.ci/run")
listed=$(packages <<<"$readme")
[ -n "$ci" ] || { echo ".ci/run has no apt-get install line"; exit 1; }
[ "$ci" = "$listed" ] || { echo "the README's test packages differ from .ci/run's:"; diff <(echo "$listed") <(echo "$ci"); exit 1; }
npm=$(grep -E '^(command -v npm|npm ci)' "$source/.ci/run")
[ "$(grep -E '^(command -v npm|npm ci)' <<<"$readme")" = "$npm" ] || { echo "the README does not give .ci/run's npm lines:"; echo "$npm"; exit 1; }
echo "README and .ci/run install the same $(wc -l <<<"$ci") packages"
