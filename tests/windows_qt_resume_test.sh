#!/usr/bin/env bash
# scripts/windows-qt resumes a Qt build that was stopped halfway, from any checkout: one
# killed while it built, from a copy of the checkout since deleted (a CI clone stopped by
# its time limit), finishes from another copy; one that failed finishes from the same
# checkout without starting over; one whose toolchain changed meanwhile starts afresh.
# The Qt built is a stand-in (tests/fake_qt, three counted steps), the cache a temporary
# folder, and the compiler, dpkg-query and apt-get are stand-ins on PATH: no real Qt is
# fetched or built, and ~/.cache is never touched.
# Usage: windows_qt_resume_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/ostravane-windows-qt.XXXXXX")
running=""
hanging=""
cleanup() {
  [ -z "$running" ] || kill -KILL -- "-$running" 2>/dev/null || true
  [ -z "$hanging" ] || kill -KILL "$hanging" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "windows_qt_resume_test: FAIL: $*" >&2
  [ ! -f "$tmp/err" ] || sed 's/^/  | /' "$tmp/err" >&2
  exit 1
}

bin="$tmp/bin"
mkdir -p "$bin"
printf '#!/bin/sh\necho "x86_64-w64-mingw32-g++-posix (GCC) 12-posix (stand-in)"\n' >"$bin/x86_64-w64-mingw32-g++-posix"
printf '#!/bin/sh\necho 6.4.2+dfsg-10\n' >"$bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get $*" >>"%s"\nexit 1\n' "$tmp/apt-get.called" >"$bin/apt-get"
chmod +x "$bin"/*
export PATH="$bin:$PATH"
export OSTRAVANE_WINDOWS_QT_SOURCE="$source_dir/tests/fake_qt"
unset FAKE_QT_FAIL_AT FAKE_QT_HANG_AT

# A checkout as windows-qt sees it: the script and the toolchain folder.
checkout() {
  mkdir -p "$tmp/$1/scripts" "$tmp/$1/cmake"
  cp "$source_dir/scripts/windows-qt" "$tmp/$1/scripts/"
  cp -R "$source_dir/cmake/toolchains" "$tmp/$1/cmake/"
}
# run CHECKOUT CACHE [VARIABLE=VALUE...]: windows-qt of that checkout into that cache,
# from the temporary folder; the fake build's steps are written to CACHE.steps.
run() {
  local checkout=$1 cache=$2
  shift 2
  (cd "$tmp" && env OSTRAVANE_WINDOWS_CACHE="$tmp/$cache" FAKE_QT_LOG="$tmp/$cache.steps" "$@" \
    "$tmp/$checkout/scripts/windows-qt") >"$tmp/out" 2>"$tmp/err"
}
ran() { grep -cx "$2" "$tmp/$1.steps" || true; }
work_kept() { compgen -G "$tmp/$1/work/qt-*/build" >/dev/null || fail "$2: no work folder left to resume from"; }
finished() {
  local cache=$1 prefix
  prefix=$(tail -n 1 "$tmp/out")
  case "$prefix" in "$tmp/$cache"/qt-6.4.2-mingw-w64-*) ;; *) fail "$cache: printed '$prefix', not a prefix in the cache" ;; esac
  [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ] || fail "$cache: $prefix has no Qt6Config.cmake"
  [ ! -e "$prefix.partial" ] || fail "$cache: $prefix.partial is left"
  [ -z "$(ls -A "$tmp/$cache/work")" ] || fail "$cache: the work folder is left after a whole build"
}

# Killed while it builds, as a CI time limit kills a job: nothing of the script runs after.
checkout a
(cd "$tmp" && exec setsid env OSTRAVANE_WINDOWS_CACHE="$tmp/killed" FAKE_QT_LOG="$tmp/killed.steps" \
  FAKE_QT_HANG_AT=two "$tmp/a/scripts/windows-qt") >"$tmp/out" 2>"$tmp/err" &
running=$!
for _ in $(seq 600); do
  [ ! -f "$tmp/killed.steps.hanging" ] || break
  kill -0 "$running" 2>/dev/null || fail "killed: windows-qt ended before its build reached step two"
  sleep 0.1
done
[ -f "$tmp/killed.steps.hanging" ] || fail "killed: the build never reached step two"
hanging=$(cat "$tmp/killed.steps.hanging")
kill -KILL -- "-$running"
kill -KILL "$hanging"
wait "$running" 2>/dev/null || true
running="" hanging=""
work_kept killed "after the kill"
rm -rf "${tmp:?}/a"
checkout b
run b killed || fail "killed: the build stopped from a deleted checkout does not finish from another"
finished killed
[ "$(ran killed one)" -eq 1 ] || fail "killed: step one ran again: the build started over instead of resuming"
[ "$(ran killed three)" -eq 1 ] || fail "killed: step three ran $(ran killed three) times"

# Failed, then run again from the same checkout: it resumes at the failed step.
checkout c
! run c failed FAKE_QT_FAIL_AT=two || fail "failed: a build whose step two fails succeeded"
grep -q "windows-qt: building Qt 6.4.2 for Windows FAILED at step 'build'; log: " "$tmp/err" ||
  fail "failed: the failure does not name the build step and its log"
work_kept failed "after the failure"
! compgen -G "$tmp/failed/qt-*" >/dev/null || fail "failed: a prefix was left: $(ls "$tmp/failed")"
run c failed || fail "failed: the run after the failure does not finish"
finished failed
[ "$(ran failed one)" -eq 1 ] || fail "failed: step one ran again: the build started over instead of resuming"
[ "$(ran failed two)" -eq 2 ] || fail "failed: step two ran $(ran failed two) times, not twice"

# The toolchain changed between the runs: the configure starts afresh, with the new one.
checkout d
! run d changed FAKE_QT_FAIL_AT=two || fail "changed: a build whose step two fails succeeded"
echo '# changed' >>"$tmp/d/cmake/toolchains/mingw-w64-x86_64.cmake"
run d changed || fail "changed: the run with a changed toolchain does not finish"
finished changed
grep -q "starting it afresh" "$tmp/err" || fail "changed: the run does not say it starts afresh"
[ "$(ran changed one)" -eq 2 ] || fail "changed: step one ran $(ran changed one) times: the build tree of the old toolchain was resumed"

[ ! -e "$tmp/apt-get.called" ] || fail "apt-get was called: $(cat "$tmp/apt-get.called")"
echo "windows_qt_resume_test: a stopped Qt build resumes from another checkout and from its own; a changed toolchain starts it afresh"
