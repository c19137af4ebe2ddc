#!/bin/sh
# A test's own Wine prefix, fresh: a copy of the build's template (make_prefix.sh), after
# the test's earlier prefix and whatever still runs in it are gone.
# Usage: copy_prefix.sh TEMPLATE PREFIX
set -eu
template=$1 prefix=$2
if [ -d "$prefix" ]; then
  WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  rm -rf "$prefix"
fi
cp -a "$template" "$prefix"
