#!/usr/bin/env bash
# Esc ends the editor at once while the live check is still reading: the pasted text
# repeats a mapping through 40 levels of merged aliases, followed by a few megabytes of
# items, so the read is long. The editor ends with code 0 and its kept work's lock is
# gone with it.
# Usage: end_during_read.sh EDITOR FORMS_TABLE
EDITOR=$1 FORMS=$2
source "$(dirname "$0")/lib.sh"

export EDITOR_DATA_HOME="$work/data"
kept_dir="$EDITOR_DATA_HOME/ostravane-editor/kept"

text='a1: &a1 {x: 1}'$'\n'
for level in $(seq 2 40); do
  text+="a$level: &a$level {<<: [*a$((level - 1)), *a$((level - 1))]}"$'\n'
done
text+=$(seq 1 60000 | awk '{ printf "item%d:\n  Id: STONE\n  Display: '\''name %d'\''\n", $1, $1 }')

# The live check's own thread ("output check") has spent processor time reading.
check_is_reading() {
  local task stat
  for task in /proc/"$editor_pid"/task/*; do
    [ "$(cat "$task/comm" 2>/dev/null)" = "output check" ] || continue
    stat=$(cat "$task/stat" 2>/dev/null) || continue
    stat=${stat##*) }
    read -r -a fields <<<"$stat"
    [ "${fields[11]}" -gt 0 ] && return 0 # utime, in clock ticks
  done
  return 1
}
lock_held() { [ -n "$(find "$kept_dir" -maxdepth 1 -name '*.lock' 2>/dev/null)" ]; }
# The pasted text is kept whole (a kept file at least its size), so ending asks nothing.
text_bytes=$(printf '%s' "$text" | wc -c)
text_kept() { [ -n "$(find "$kept_dir" -maxdepth 1 -name '*.kept' -size +"${text_bytes}"c 2>/dev/null)" ]; }

start_x
start_editor
click main 编辑框1
paste_text "$text"
wait_until 10 "the kept work's lock" lock_held
wait_until 10 "the pasted text to be kept" text_kept
wait_until 10 "the live check to read the pasted text" check_is_reading
pressed=$(date +%s%N)
key Escape
expect_editor_exit "after Esc during a read"
note "Esc during a read ended the editor with exit code 0, within $((($(date +%s%N) - pressed) / 1000000)) ms"
lock_held && fail "the kept work's lock outlived the editor: $(find "$kept_dir" -name '*.lock')"
note "the kept work's lock is gone"
