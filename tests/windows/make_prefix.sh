#!/bin/sh
# Makes the Wine prefix the tests' own prefixes are copied from, unless it is there.
# Usage: make_prefix.sh PREFIX
set -eu
prefix=$1
[ -f "$prefix/.complete" ] && exit 0
rm -rf "$prefix" "$prefix.partial"
mkdir -p "$prefix.partial"
export WINEPREFIX="$prefix.partial" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
wineboot -i
wineserver -w
touch "$prefix.partial/.complete"
mv "$prefix.partial" "$prefix"
