#!/usr/bin/env bash
# Start-up of the editor: the Linux build against the Windows build under Wine, on the
# same private X server. A run is the time from starting the program to its main window
# being shown; Esc then ends it. Under Wine the first run also starts Wine itself (its
# wineserver and services), so it is given apart; the others find Wine running, as a
# Windows program finds Windows.
# Usage: bench/windows_startup.sh LINUX_EDITOR WINDOWS_EDITOR_EXE WINE_PREFIX_TEMPLATE [RUNS]
set -euo pipefail
linux_editor=$1 windows_editor=$2 template=$3 runs=${4:-5}
work=$(mktemp -d)
title='Quendril Ostravane编辑器 '
Xvfb :91 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
"$(dirname "$0")/../tests/windows/copy_prefix.sh" "$template" "$WINEPREFIX"
export DISPLAY=:91 LANGUAGE= LC_ALL= LC_MESSAGES= LANG=zh_CN.UTF-8
sleep 1

# Milliseconds from the start of "$@" to its main window; then Esc, and the program ends.
one_run() {
  local start end window pid
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
  end=$(date +%s%N)
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --window "$window" Escape 2>/dev/null
  wait "$pid" || true
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

linux=$(for _ in $(seq "$runs"); do one_run env QT_QPA_PLATFORM=xcb "$linux_editor"; done | median)
wine=$(command -v /usr/lib/wine/wine64 wine64 wine | head -n 1)
cold=$(one_run "$wine" "$windows_editor")
warm=$(for _ in $(seq "$runs"); do one_run "$wine" "$windows_editor"; done | median)
echo "Linux build:              ${linux} ms (median of $runs)"
echo "Windows build under Wine: ${warm} ms (median of $runs, Wine running); first start with Wine's own: ${cold} ms"
