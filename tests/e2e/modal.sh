#!/usr/bin/env bash
# While the skill window is open, the main window takes no clicks and no keys, yet stays
# drawn as it was (not greyed as a disabled window is); while the note window is open over
# it, the skill window takes none either. Closing each gives input back, and the main
# window's focus returns to 技能组合 (按钮10), which opened them. No window manager runs
# here: all of this is the program's own doing (window_manager.sh has the part a window
# manager plays: close requests, activation, frames).
# Usage: modal.sh EDITOR FORMS_TABLE
EDITOR=$1 FORMS=$2
source "$(dirname "$0")/lib.sh"

# The control's pixels on the screen, saved as a picture.
control_shot() {
  local form=$1 name=$2 file=$3 left top width height x y
  read -r left top width height _ <<<"$(control_box "$form" "$name")"
  read -r x y _ _ <<<"$(geometry "${window[$form]}")"
  timeout 10 import -window root \
    -crop "$((scale * width))x$((scale * height))+$((x + scale * left))+$((y + scale * top))" +repage "$file" \
    || fail "import could not take the pixels of $name"
}

same_pixels() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

# Wide enough to set the windows side by side, as a person would drag them apart
# (there is no window manager: xdotool moves them).
start_x 1920x1200
start_editor
xdo windowmove "${window[main]}" 0 0
click main 按钮2                 # the output box holds "  Lore:"
for control in 标签1 按钮13; do control_shot main "$control" "$work/$control-before.png"; done

# Clicks on the main window do nothing while the skill window is open.
click main 按钮10
wait_for_window skill
xdo windowmove "${window[skill]}" 840 0
# The blocked window looks as before: a label and a button keep their pixels.
for control in 标签1 按钮13; do
  unchanged() { control_shot main "$control" "$work/$control-blocked.png" && same_pixels "$work/$control"-{before,blocked}.png; }
  wait_until 5 "the blocked main window's $control to look as before" unchanged
done
note "the blocked main window is drawn as before, not greyed"
click main 按钮9
click main 按钮13
# Nor do clicks on the skill window while the note window is open over both.
click skill 按钮1
wait_for_window note
click skill 按钮2
click main 按钮9
key Escape
wait_for_window_gone note skill
key Escape
wait_for_window_gone skill main
# The focus is back on 按钮10: Space presses it and the skill window opens again.
key space
wait_for_window skill
key Escape
wait_for_window_gone skill main
click main 按钮12
expect_clipboard "  Lore:"$'\r\n'
note "no click reached a window under a modal one"

# Keys typed while pointing at the blocked main window stay with the skill window.
click main 按钮10
wait_for_window skill
xdo windowmove "${window[skill]}" 840 0
click skill 编辑框1
click main 编辑框2
type_text typed
click skill 按钮2
key Escape
wait_for_window_gone skill main
click main 按钮1
click main 按钮12
expect_clipboard "  Lore:"$'\r\n'"  - skill{s=typed}: "$'\r\n'"  Id: "$'\r\n'"  Display: ''"$'\r\n'
note "keys went to the skill window, none to the main window's field"

expect_exit_on_esc
