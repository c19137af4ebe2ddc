#!/bin/sh
# One step of the fake Qt build: writes its name to $FAKE_QT_LOG as it starts, so that a
# test counts which steps ran, then makes its output. FAKE_QT_FAIL_AT names a step that
# fails, FAKE_QT_HANG_AT one that waits to be killed, as a build stopped by a time limit;
# it leaves its process id in $FAKE_QT_LOG.hanging, since ninja runs each command in a
# process group of its own, which a kill of the build's group does not reach.
# Usage: step.sh NAME OUTPUT
set -eu
name=$1 output=$2
echo "$name" >>"$FAKE_QT_LOG"
if [ "${FAKE_QT_FAIL_AT:-}" = "$name" ]; then
  echo "fake_qt: step $name fails" >&2
  exit 1
fi
if [ "${FAKE_QT_HANG_AT:-}" = "$name" ]; then
  echo "$$" >"$FAKE_QT_LOG.hanging.new" && mv "$FAKE_QT_LOG.hanging.new" "$FAKE_QT_LOG.hanging"
  exec sleep 300
fi
echo "$name" >"$output"
