#!/usr/bin/env bash
# The output box's text kept on disk between runs, as a person meets it, all runs sharing
# one data folder: work killed with kill -9 is offered back at the next start, still after
# typing and clicking there, and one click restores it whole after the new work; work ended
# with Esc right after the last click is kept whole too; two
# editors running at once keep their texts in separate files; a kept file that was damaged
# is reported as not restorable and left exactly as it was. The offer's words are read as a
# screen reader hears them over AT-SPI, the restored text from the clipboard (一键复制).
# Usage: kept_work.sh EDITOR FORMS_TABLE
EDITOR=$1 FORMS=$2
source "$(dirname "$0")/lib.sh"

export EDITOR_DATA_HOME="$work/shared"
kept_dir="$EDITOR_DATA_HOME/ostravane-editor/kept"
crlf=$'\r\n'
problems=()

# The offer (按钮14, in the verdict row; not in the form table), "left top width height"
# in the main window's client area.
readonly OFFER="616 416 208 28"

click_offer() {
  local left top width height wx wy
  read -r left top width height <<<"$OFFER"
  read -r wx wy _ _ <<<"$(geometry "${window[main]}")"
  click_at $((wx + left + width / 2)) $((wy + top + height / 2))
}

# The lines of a text as a person counts them: a break ending the text ends its last line.
line_count() {
  local breaks=${1//[^$'\n']/}
  if [[ $1 == *$'\n' || -z $1 ]]; then echo "${#breaks}"; else echo $((${#breaks} + 1)); fi
}

# The kept files, one a line.
kept_files() { find "$kept_dir" -maxdepth 1 -name '*.kept' -type f 2>/dev/null | sort; }

# A kept file whose header tells the text's size and hash and whose text is exactly the
# one given (bytes); prints its path.
kept_file_holding() {
  printf '%s' "$1" >"$work/wanted"
  local size hash file magic version fsize fhash
  size=$(wc -c <"$work/wanted")
  hash=$(sha256sum "$work/wanted" | cut -d' ' -f1)
  for file in $(kept_files); do
    read -r magic version fsize fhash _ < <(head -n 1 "$file")
    [ "$magic $version $fsize $fhash" = "ostravane-kept 1 $size $hash" ] || continue
    tail -n +2 "$file" | cmp -s - "$work/wanted" && { echo "$file"; return 0; }
  done
  return 1
}

expect_kept() {
  local deadline=$((SECONDS + 10)) file
  until kept_file_holding "$2"; do
    [ "$SECONDS" -lt "$deadline" ] && { sleep 0.05; continue; }
    for file in $(find "$EDITOR_DATA_HOME" -type f); do
      note "in the data folder: $file:"
      od -A d -c "$file" | head -20 >&2
    done
    fail "after 10s, no kept file holds the $1 text"
  done
}

# Kills the editor as a crash would: nothing runs at its end.
kill_editor() {
  kill -9 "$editor_pid"
  wait "$editor_pid" 2>/dev/null || true
  editor_pid=""
}

# The offer is heard with the kept text's line count; a wrong count is noted and the test
# goes on, so that the rest is still checked.
expect_offer() {
  local lines heard
  lines=$(line_count "$1")
  if heard=$(timeout 30 "$e2e_dir/accessible.py" expect "$editor_pid" 恢复上次的内容 name is \
    "恢复上次的内容（$lines 行）" 10); then
    note "a screen reader hears the offer: $heard"
  else
    problems+=("the offer of a $lines-line text was not heard as 恢复上次的内容（$lines 行）")
    expect_accessible 恢复上次的内容 name starts 恢复上次的内容（ >/dev/null
  fi
}

# The text 添加 and 添加Lore标识 append for an item with the code and id and no display name.
# Sets the variable named first to it (a command substitution would drop the final break).
item() { printf -v "$1" '%s' "$2: ${crlf}  Id: $3${crlf}  Display: ''${crlf}  Lore:${crlf}"; }

build_item() { # code id, then 添加 and 添加Lore标识
  click main 编辑框2
  key ctrl+a
  type_text "$1"
  click main 编辑框3
  key ctrl+a
  type_text "$2"
  click main 按钮1
  click main 按钮2
}

start_x 1920x1080
start_session_bus

# 1. Work killed with kill -9 is offered back, also once new work is typed and kept, and
# restored whole after it.
start_editor QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
build_item blade STONE
item first blade STONE
kept=$(expect_kept first "$first")
note "the box's text was kept in $(basename "$kept")"
kill_editor
start_editor QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
expect_offer "$first"
build_item axe IRON_AXE
item axe axe IRON_AXE
expect_kept axe "$axe" >/dev/null
expect_offer "$first"
[ "$(kept_file_holding "$first")" = "$kept" ] || fail "typing before restoring removed the crashed run's kept file"
click_offer
click main 按钮12
expect_clipboard "$axe$first"
note "after kill -9, the next start offered the text through typing and one click restored it whole"

# 2. Esc right after the last click: everything is kept.
click main 按钮2
second="$axe$first  Lore:$crlf"
expect_exit_on_esc
start_editor QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
expect_offer "$second"
click_offer
click main 按钮12
expect_clipboard "$second"
note "Esc kept the text up to the last click"
expect_exit_on_esc

# 3. Two editors at once, side by side: each keeps its own text in its own file.
start_editor QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
first_pid=$editor_pid first_window=${window[main]}
helper_pids+=("$first_pid")
xdo windowmove "$first_window" 0 0
start_editor QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
second_pid=$editor_pid second_window=${window[main]}
xdo windowmove "$second_window" 900 0
at_left() { [ "$(geometry "$1" | cut -d' ' -f1)" = "$2" ]; }
wait_until 5 "the two windows to stand side by side" eval 'at_left "$first_window" 0 && at_left "$second_window" 900'
use_editor() { # pid window: the editor driven from now on
  editor_pid=$1 window[main]=$2
  xdo windowfocus --sync "$2"
  wait_for_focus main
}
use_editor "$first_pid" "$first_window"
build_item alpha DIRT
use_editor "$second_pid" "$second_window"
build_item beta SAND
item alpha_text alpha DIRT
item beta_text beta SAND
alpha_file=$(expect_kept alpha "$alpha_text")
beta_file=$(expect_kept beta "$beta_text")
[ "$alpha_file" != "$beta_file" ] || fail "both editors' texts in one file $alpha_file"
note "two editors at once kept their texts in $(basename "$alpha_file") and $(basename "$beta_file")"
expect_exit_on_esc
use_editor "$first_pid" "$first_window"
expect_exit_on_esc
others=()
for pid in "${helper_pids[@]}"; do [ "$pid" = "$first_pid" ] || others+=("$pid"); done
helper_pids=("${others[@]}")
[ "$(kept_file_holding "$alpha_text")" = "$alpha_file" ] && [ "$(kept_file_holding "$beta_text")" = "$beta_file" ] \
  || fail "after Esc, the two kept files no longer hold each editor's text: $(kept_files | tr '\n' ' ')"

# 4. A damaged kept file: the newest cannot be restored, the button says so, and the file
# stays as it was.
damaged_start() {
  local file=$1 how=$2 before
  cp "$file" "$work/damaged"
  before=$(kept_files)
  start_editor QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  expect_accessible 上次的内容 name is 上次的内容无法恢复 >/dev/null
  click_offer # nothing to restore: nothing happens
  expect_exit_on_esc
  cmp -s "$file" "$work/damaged" || fail "the kept file with $how was changed or removed"
  # The box never changed, so this run kept nothing of its own.
  [ "$(kept_files)" = "$before" ] || fail "a kept file with $how: the run wrote or removed kept files:"\
" before $(tr '\n' ' ' <<<"$before"), after $(kept_files | tr '\n' ' ')"
  note "a kept file with $how is reported as not restorable and left as it was"
}
# The alpha file is made the newest (the beta file's time set a minute back), then one
# letter of its text changed: size and UTF-8 hold, the hash does not; then its end cut off.
touch -d '-1 minute' "$beta_file"
header=$(head -n 1 "$alpha_file")
printf 'A' | dd of="$alpha_file" bs=1 seek=$((${#header} + 1)) conv=notrunc status=none
damaged_start "$alpha_file" "a changed letter"
truncate -s -3 "$alpha_file"
damaged_start "$alpha_file" "its end cut off"

[ "${#problems[@]}" -eq 0 ] || fail "$(printf '%s; ' "${problems[@]}")"
