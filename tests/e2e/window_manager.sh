#!/usr/bin/env bash
# The editor under a window manager (openbox), with a panel's 100 pixels at the top of a
# screen too short for the skill window:
# - each window's outer size, frame included, is its form's, centred on the available
#   area; the skill window, taller than that area, keeps its title bar at the area's top;
# - a window blocked by a modal one takes no clicks and no keys, and the window manager's
#   activation of it (as from a taskbar) goes to the modal window;
# - the window manager's close requests for a blocked window are refused: nothing
#   closes and the editor keeps running; closed in order, note, skill, main, the windows
#   do close and the editor ends with exit code 0.
# Usage: window_manager.sh EDITOR FORMS_TABLE
EDITOR=$1 FORMS=$2
source "$(dirname "$0")/lib.sh"
command -v xmessage >/dev/null || fail "xmessage is missing (scripts/setup installs it with x11-utils)"

expect_running() { running "$editor_pid" || fail "the editor ended: $1"; }
expect_open() {
  local form
  for form in "$@"; do has_window "$form" || fail "the $form window closed, though a modal window blocked it"; done
}

start_x 1920x830
start_wm 100
start_editor
expect_window_place main
click main 按钮2                 # the output box holds "  Lore:"
click main 按钮10
wait_for_window skill
expect_window_place skill
# Side by side, as a person drags them apart.
wm_move main 0 100
wm_move skill 1000 100

# Neither a click nor keys reach the blocked main window: 清空 would empty the box, and
# its item code field would make the item header below start with "typed".
click main 按钮13
click main 编辑框2
type_text typed

# Another program takes the activation; activating the blocked main window then
# activates the skill window, which gets the input focus.
xmessage -name ostravane_e2e_other -geometry +1500+700 'another program' >/dev/null 2>&1 &
other_pid=$!
helper_pids+=("$other_pid")
other_window() { xdotool search --onlyvisible --classname '^ostravane_e2e_other$' 2>/dev/null | head -n1; }
has_other() { [ -n "$(other_window)" ]; }
wait_until 10 "the other program's window to appear" has_other
other=$(other_window)
wm_activate "$other"
other_active() { [ "$(active_window)" = "$other" ]; }
wait_until 10 "the other program's window to be active" other_active
wm_activate "${window[main]}"
skill_active() { [ "$(active_window)" = "${window[skill]}" ] && focused skill; }
wait_until 10 "the skill window to be active, the main window having been activated" skill_active
note "activating the blocked main window activated the skill window"
kill "$other_pid"

# The main window's close is refused while the skill window is open. Requests reach
# the editor in order, so once the skill window has closed, the main window's was handled.
wm_close main
wm_close skill
wait_for_window_gone skill main
expect_open main
expect_running "after the window manager's close of the blocked main window"
note "the blocked main window stayed open; the skill window closed"
click main 按钮1
click main 按钮12
expect_clipboard "  Lore:"$'\r\n'": "$'\r\n'"  Id: "$'\r\n'"  Display: ''"$'\r\n'
note "no click and no key reached the blocked main window"

# With the note window open, neither the main nor the skill window closes.
click main 按钮10
wait_for_window skill
click skill 按钮1
wait_for_window note
expect_window_place note
wm_close main
wm_close skill
wm_close note
wait_for_window_gone note skill
expect_open main skill
expect_running "after the window manager's close of the blocked windows"
note "the blocked main and skill windows stayed open; the note window closed"

wm_close skill
wait_for_window_gone skill main
wm_close main
expect_editor_exit "after the window manager closed the main window"
note "closed through the window manager in order, the editor ended with exit code 0"
