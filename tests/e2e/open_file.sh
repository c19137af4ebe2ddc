#!/usr/bin/env bash
# A file named on the command line is opened at the start: the title names it, and
# 一键复制 copies its text with CR LF breaks. A file dragged from another program onto
# the output box is opened in its place. Ctrl+S writes the box back to the open file in
# its own line breaks. Esc ends the editor with exit code 0.
# Usage: open_file.sh EDITOR FORMS_TABLE DRAG_SOURCE
EDITOR=$1 FORMS=$2 DRAG_SOURCE=$3
source "$(dirname "$0")/lib.sh"

printf 'sword:\n  Id: DIAMOND_SWORD\n  Display: %s\n' "'&b神剑'" >"$work/items.yml"
printf 'shield:\r\n  Id: SHIELD\r\n' >"$work/dropped.yml"

start_x
editor_args=("$work/items.yml")
MAIN_TITLE="items.yml - $MAIN_TITLE"
form_title=${MAIN_TITLE#items.yml - }
start_editor
click main 按钮12
expect_clipboard $'sword:\r\n  Id: DIAMOND_SWORD\r\n  Display: \'&b神剑\'\r\n'
note "the file named on the command line is open, its title shown"

# Dragged from the stand-in file manager at the screen's corner onto the output box.
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$DRAG_SOURCE" "$work/dropped.yml" >"$work/drag.log" 2>"$work/drag.err" &
helper_pids+=("$!")
wait_until 10 "the drag source's window" eval 'xdotool search --onlyvisible --name "^drag source$" >/dev/null 2>&1'
read -r to_x to_y <<<"$(point_in main 编辑框1)"
xdo mousemove 60 60
xdo mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdo mousemove $((60 + (to_x - 60) * step / 8)) $((60 + (to_y - 60) * step / 8))
  sleep 0.05
done
sleep 0.2
xdo mouseup 1
wait_until 10 "the drag to end" grep -q . "$work/drag.log"
[ "$(cat "$work/drag.log")" = copied ] || fail "the drag ended with: $(cat "$work/drag.log")"
MAIN_TITLE="dropped.yml - $form_title"
wait_until 10 "the title to name the dropped file" has_window main
window[main]=$(find_window "$MAIN_TITLE")
click main 按钮12
expect_clipboard $'shield:\r\n  Id: SHIELD\r\n'
note "the dropped file is open, its title shown"

# A fragment added, then Ctrl+S: the file gets it in its own breaks (CR LF here).
click main 按钮2
click main 编辑框1
key ctrl+s
wait_until 10 "the dropped file to be saved" grep -q Lore "$work/dropped.yml"
expected=$'shield:\r\n  Id: SHIELD\r\n  Lore:\r\n'
[ "$(cat "$work/dropped.yml"; printf x)" = "${expected}x" ] || fail "the saved file holds: $(od -c "$work/dropped.yml")"
note "Ctrl+S wrote the box back to the dropped file"
expect_exit_on_esc
