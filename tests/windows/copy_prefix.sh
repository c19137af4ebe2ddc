#!/bin/sh
# A test's own Wine prefix, fresh: a copy of the build's template (make_prefix.sh), after
# the test's earlier prefix and whatever still runs in it are gone.
# Wine's DLL stores (system32 and winsxs, 670 MB of a 700 MB prefix) are the same in
# every prefix, and nothing run here writes to them: they are hard-linked to the
# template's where the file system allows, so that a prefix takes some 25 MB of disk and
# the tests' thirty-odd prefixes fit on a small CI disk. The registry, the user folders
# and the rest, which Wine and the programs write, are real copies.
# Usage: copy_prefix.sh TEMPLATE PREFIX
set -eu
template=$1 prefix=$2
if [ -d "$prefix" ]; then
  WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  rm -rf "$prefix"
fi
stores="drive_c/windows/system32 drive_c/windows/winsxs"
excludes=
for store in $stores; do excludes="$excludes --exclude=./$store"; done
mkdir -p "$prefix"
# shellcheck disable=SC2086 # the folder names have no spaces
(cd "$template" && tar -cf - $excludes .) | (cd "$prefix" && tar -xpf -)
for store in $stores; do
  cp -al "$template/$store" "$prefix/$store" 2>/dev/null || {
    rm -rf "${prefix:?}/$store"
    cp -a "$template/$store" "$prefix/$store"
  }
done
