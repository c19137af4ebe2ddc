# Helpers of the end-to-end tests, sourced by each test script: a private X server, the
# editor started on it with the real xcb platform, and a person's actions driven from
# outside with xdotool (clicks at the controls' places, typing, pasting, picking list
# items); the clipboard is read from another process with xclip.
#
# A test script sets EDITOR (the built program) and FORMS (tests/data/forms.json, the table
# of every window's title, outer size and controls' places) before sourcing this file.
# Every wait is bounded; a failure prints what was expected and what came, the editor's
# own output, and saves a screenshot of the whole screen next to the test's log.
# Everything started here is ended by process id when the script ends.
#
# The X server runs no window manager unless the test starts one (start_wm): windows then
# have no frame, and nobody gives a window the input focus but the test itself.

set -euo pipefail

# The windows' titles in the language the editor speaks: Chinese unless a test starts it
# in English (editor_language en) before start_editor.
MAIN_TITLE='Quendril Ostravane编辑器 '
SKILL_TITLE='技能组合'
NOTE_TITLE='综合目标'
editor_locale=(LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8)
editor_language() {
  case $1 in
    en)
      editor_locale=(LANGUAGE= LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8)
      MAIN_TITLE='Quendril Ostravane Editor'
      SKILL_TITLE='Skill Builder'
      NOTE_TITLE='Compound Targets'
      ;;
    *) fail "no language $1" ;;
  esac
}

test_name=$(basename "$0" .sh)
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/ostravane-e2e.XXXXXX")
scale=1          # device pixels per form pixel; 2 under QT_SCALE_FACTOR=2
xvfb_pid=""
wm_pid=""
editor_pid=""
helper_pids=()
declare -A window  # main, skill, note: X window ids of the open windows
editor_args=()     # the editor's command-line arguments

note() { printf '%s: %s\n' "$test_name" "$*"; }
fail() { printf '%s: FAIL: %s\n' "$test_name" "$*" >&2; exit 1; }

# The ids of processes this script started, clients before the X server they use.
stop_all() {
  local pid
  for pid in "${helper_pids[@]}" $editor_pid $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${helper_pids[@]}" $editor_pid $wm_pid $xvfb_pid; do
    wait "$pid" 2>/dev/null || true
  done
}

on_exit() {
  local status=$?
  if [ "$status" -ne 0 ] && [ -n "${DISPLAY:-}" ] && [ -n "$xvfb_pid" ]; then
    local shot="$PWD/$test_name-failure.png"
    timeout 10 import -window root "$shot" 2>/dev/null && note "screen at the failure: $shot"
    if [ -s "$work/editor.log" ]; then
      note "the editor's output:"
      sed 's/^/    /' "$work/editor.log"
    fi
    if [ -s "$work/openbox.log" ]; then
      note "the window manager's output:"
      sed 's/^/    /' "$work/openbox.log"
    fi
  fi
  stop_all
  rm -rf "$work"
  exit "$status"
}
trap on_exit EXIT
trap 'exit 130' INT TERM
rm -f "$PWD/$test_name-failure.png" # left by an earlier run

for tool in Xvfb xdotool xclip xwininfo xdpyinfo xprop jq import; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

# xdotool, never left hanging.
xdo() { timeout 10 xdotool "$@" || fail "xdotool $* failed or hung"; }

# Runs the command every 50 ms until it succeeds; fails after the given seconds.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  local tries=$((seconds * 20))
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "gave up after ${seconds}s waiting for: $what"
    sleep 0.05
  done
}

# Waits up to SECONDS for CHECK, which sets $seen to what it saw; gives up saying WHAT and
# what was last seen. Counted in seconds, not tries: a check that shoots the screen takes
# a while.
wait_seconds() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$what: $seen"
    sleep 0.05
  done
}

# Starts Xvfb on the first free display from :100 on, with the screen size given
# (1280x1024 unless told). A display is free when it has neither a lock file nor a
# socket; should another server take the number meanwhile, Xvfb ends and the next
# number is tried. Xvfb writes the number to -displayfd once it accepts clients.
start_x() {
  local size=${1:-1280x1024} n
  for n in $(seq 100 299); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
    : >"$work/displayfd"
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset -displayfd 3 \
      3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local tries=200
    while [ "$tries" -gt 0 ] && [ ! -s "$work/displayfd" ] && kill -0 "$xvfb_pid" 2>/dev/null; do
      tries=$((tries - 1))
      sleep 0.05
    done
    if [ -s "$work/displayfd" ]; then
      export DISPLAY=":$n"
      return
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  fail "no X server could be started on any display from :100 to :299"
}

# Starts openbox on the X server, as a desktop's window manager: it frames the windows,
# gives the focus to a new window and to a clicked one, and passes on close, activate
# and move requests (wm_close, wm_activate, wm_move). The given pixels at the top of
# the screen are kept free of windows, as a panel keeps them: the screen's available
# area (_NET_WORKAREA) starts below them. Its files stay in the test's own directory.
start_wm() {
  local top=${1:-0}
  command -v openbox >/dev/null || fail "openbox is missing (scripts/setup installs it)"
  command -v wmctrl >/dev/null || fail "wmctrl is missing (scripts/setup installs it)"
  mkdir -p "$work/wm/config" "$work/wm/cache" "$work/wm/data"
  cat >"$work/openbox.xml" <<CONFIG
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <theme>
    <name>Clearlooks</name><titleLayout>NLIMC</titleLayout><animateIconify>no</animateIconify>
    <font place="ActiveWindow"><name>sans</name><size>8</size><weight>bold</weight></font>
    <font place="InactiveWindow"><name>sans</name><size>8</size><weight>bold</weight></font>
  </theme>
  <desktops><number>1</number><popupTime>0</popupTime></desktops>
  <margins><top>$top</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
CONFIG
  HOME="$work/wm" XDG_CONFIG_HOME="$work/wm/config" XDG_CACHE_HOME="$work/wm/cache" \
    XDG_DATA_HOME="$work/wm/data" openbox --sm-disable --config-file "$work/openbox.xml" \
    >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wm_ready() {
    running "$wm_pid" || fail "openbox ended at its start"
    wmctrl -m >/dev/null 2>&1 && [[ $(xprop -root _NET_WORKAREA) == *=* ]]
  }
  wait_until 10 "openbox to manage the screen" wm_ready
  note "openbox manages the screen; available area $(available_area | tr ' ' ,)"
}

# Asks the window manager to close the window, as its close button does: the request
# (_NET_CLOSE_WINDOW) goes to openbox, which sends the window WM_DELETE_WINDOW. The
# editor receives these in the order they were made: once a window has closed, every
# earlier request has been handled.
wm_close() { timeout 10 wmctrl -i -c "${window[$1]}" || fail "wmctrl could not ask the $1 window to close"; }

# Asks the window manager to activate the X window, as a click on its taskbar entry does.
wm_activate() { timeout 10 wmctrl -i -a "$1" || fail "wmctrl could not activate the window $1"; }

# Asks the window manager to move the window's frame to the given place on the screen.
wm_move() {
  local form=$1 to="$2 $3"
  timeout 10 wmctrl -i -r "${window[$form]}" -e "1,$2,$3,-1,-1" || fail "wmctrl could not move the $form window"
  moved() { local fx fy; read -r fx fy _ _ <<<"$(outer_geometry "${window[$form]}")"; [ "$fx $fy" = "$to" ]; }
  wait_until 5 "the $form window to move to ${to/ /,}" moved
}

# The X window the window manager calls active (_NET_ACTIVE_WINDOW), as a decimal id.
active_window() {
  local id
  id=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-fA-F]*\).*/\1/p')
  echo $((${id:-0}))
}

# Starts a private session bus (D-Bus) for the programs started after it, and on it the
# accessibility bus (AT-SPI), where a program started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# serves what a screen reader hears (expect_accessible). Both live in the test's own
# directory and end with the session bus; call it after start_x.
start_session_bus() {
  command -v dbus-daemon >/dev/null || fail "dbus-daemon is missing (scripts/setup installs it)"
  [ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi2-core is missing (scripts/setup installs it)"
  mkdir -p -m 700 "$work/runtime"
  : >"$work/busaddress"
  XDG_RUNTIME_DIR="$work/runtime" dbus-daemon --session --nofork --print-address=3 \
    3>"$work/busaddress" >"$work/dbus.log" 2>&1 &
  helper_pids+=("$!")
  local bus_pid=$!
  bus_ready() { running "$bus_pid" || fail "the session bus ended at its start"; [ -s "$work/busaddress" ]; }
  wait_until 10 "the session bus to accept clients" bus_ready
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/busaddress")
  export DBUS_SESSION_BUS_ADDRESS
  timeout 20 "$e2e_dir/accessible.py" bus >/dev/null \
    || fail "the accessibility bus did not start on the session bus"
}

# Waits (at most 10 s) until the editor has an accessible object whose name starts with
# the prefix and whose field (name or description) is the text ("is") or starts with it
# and goes on ("starts"), as a screen reader asks for it over AT-SPI; prints that field.
expect_accessible() {
  local prefix=$1 field=$2 how=$3 text=$4
  timeout 30 "$e2e_dir/accessible.py" expect "$editor_pid" "$prefix" "$field" "$how" "$text" 10 \
    || fail "what a screen reader hears is not as expected (above)"
}

# Starts the editor with the real X11 platform; extra NAME=VALUE arguments go into its
# environment. Returns once its main window is on the screen.
start_editor() {
  mkdir -p -m 700 "$work/runtime"
  env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="${EDITOR_DATA_HOME:-$work/data}" \
    XDG_CONFIG_HOME="$work/config" "${editor_locale[@]}" "$@" "$EDITOR" "${editor_args[@]}" >"$work/editor.log" 2>&1 &
  editor_pid=$!
  wait_for_window main
  # The first window gets the focus from the window manager; without one, do its part.
  [ -n "$wm_pid" ] || xdo windowfocus --sync "${window[main]}"
  wait_for_focus main
}

# A process that exists and has not ended (an ended child stays a zombie until waited).
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

title_of() {
  case $1 in
    main) echo "$MAIN_TITLE" ;;
    skill) echo "$SKILL_TITLE" ;;
    note) echo "$NOTE_TITLE" ;;
  esac
}

# The visible window of the editor with the given title, if any.
find_window() {
  local title=$1 id
  for id in $(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null); do
    if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

has_window() { find_window "$(title_of "$1")" >/dev/null; }
lacks_window() { ! has_window "$1"; }

focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "${window[$1]}" ]; }

# Keys go to the window with the X input focus: none may be sent before it has it.
wait_for_focus() { wait_until 10 "the $1 window to get the keyboard focus" focused "$1"; }

# Waits for the window to appear. A window opened from another one takes the focus itself.
wait_for_window() {
  wait_until 10 "the window \"$(title_of "$1")\" to appear" has_window "$1"
  window[$1]=$(find_window "$(title_of "$1")")
  if [ "$1" != main ]; then wait_for_focus "$1"; fi
}

# Waits for the window to close and, when a second window is named, for that one to
# have the focus back.
wait_for_window_gone() {
  wait_until 10 "the window \"$(title_of "$1")\" to close" lacks_window "$1"
  unset "window[$1]"
  if [ -n "${2:-}" ]; then wait_for_focus "$2"; fi
}

# "left top width height" of an X window on the screen, read with xwininfo.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# "left top width height" of the window with the frame a window manager put around it
# (_NET_FRAME_EXTENTS: left, right, top, bottom); of the window itself when it has none.
outer_geometry() {
  local x y w h l=0 r=0 t=0 b=0 extents
  read -r x y w h <<<"$(geometry "$1")"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  [ -z "$extents" ] || read -r l r t b <<<"$extents"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# "left top width height" of the screen's available area: _NET_WORKAREA where a window
# manager sets it, otherwise the whole screen.
available_area() {
  local area
  area=$(xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | cut -d, -f1-4 | tr -d ,)
  if [ -n "$area" ]; then
    echo "$area"
  else
    echo "0 0 $(xdpyinfo | awk '/dimensions:/ {sub("x", " ", $2); print $2}')"
  fi
}

# The window's outer size, frame included, is its form's in device-independent pixels,
# and it stands centred on the available area (halves rounded toward zero, in
# device-independent pixels too), yet never above or left of that area: a window taller
# than the area keeps its title bar on the screen. The program places the window once
# its frame is known, so the place is awaited.
expect_window_place() {
  local form=$1 ow oh ax ay aw ah
  read -r ow oh <<<"$(jq -r --arg form "$form" '.[$form].outer_size | "\(.[0]) \(.[1])"' "$FORMS")"
  read -r ax ay aw ah <<<"$(available_area)"
  ax=$((ax / scale)) ay=$((ay / scale)) aw=$((aw / scale)) ah=$((ah / scale))
  local x=$((ax + (aw - ow) / 2)) y=$((ay + (ah - oh) / 2))
  [ "$x" -ge "$ax" ] || x=$ax
  [ "$y" -ge "$ay" ] || y=$ay
  local expected="$((scale * ow))x$((scale * oh)) at $((scale * x)),$((scale * y))" actual
  placed() {
    local gx gy gw gh
    read -r gx gy gw gh <<<"$(outer_geometry "${window[$form]}")"
    actual="${gw}x${gh} at $gx,$gy"
    [ "$actual" = "$expected" ]
  }
  local tries=100
  until placed; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || fail "the $form window: expected $expected, the screen shows $actual"
    sleep 0.05
  done
  note "the $form window is $actual"
}

# The window offers the desktop the program's own icon, painted at every size.
expect_icon() {
  local sizes
  sizes=$(xprop -len 100000000 -id "${window[$1]}" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \1).*/\1/p' \
    | sort -n | tr '\n' ' ')
  [ "$sizes" = "16 24 32 48 64 128 256 " ] || fail "the $1 window's icon sizes: expected 16 to 256, xprop reads '$sizes'"
}

# "left top width height items" of a control in its window's client area, in form pixels
# (places in the table are relative to the parent group box), and its number of list items.
control_box() {
  jq -r --arg form "$1" --arg name "$2" '
    (.[$form].controls | map({(.name): .}) | add) as $controls
    | def origin($parent):
        if $parent == "window" then [0, 0]
        else $controls[$parent] as $box | origin($box.parent) as $o
             | [$o[0] + $box.left, $o[1] + $box.top] end;
    ($controls[$name] // error("the form " + $form + " has no control " + $name)) as $c
    | origin($c.parent) as $o
    | "\($o[0] + $c.left) \($o[1] + $c.top) \($c.width) \($c.height) \(($c.items // []) | length)"
  ' "$FORMS"
}

# The screen point at (dx, dy) form pixels from a control's top-left corner; the middle
# of the control when no offsets are given.
point_in() {
  local form=$1 name=$2 left top width height wx wy
  read -r left top width height _ <<<"$(control_box "$form" "$name")"
  read -r wx wy _ _ <<<"$(geometry "${window[$form]}")"
  local dx=${3:-$((width / 2))} dy=${4:-$((height / 2))}
  echo "$((wx + scale * (left + dx))) $((wy + scale * (top + dy)))"
}

# Saves the rectangle at (left, top), width x height form pixels in the window's client
# area, as the screen shows it, to a file whose type its name gives (.ppm for pixels.py).
shoot_area() {
  local form=$1 left=$2 top=$3 width=$4 height=$5 file=$6 wx wy
  read -r wx wy _ _ <<<"$(geometry "${window[$form]}")"
  timeout 10 import -window root -crop "$((scale * width))x$((scale * height))+$((wx + scale * left))+$((wy + scale * top))" \
    +repage -depth 8 "$file" || fail "import could not save $file"
}

# Reads colours from a screenshot with pixels.py into $px; a screenshot it cannot read
# ends the test.
pixels() { px=$("$e2e_dir/pixels.py" "$@") || fail "pixels.py $1 could not read $2"; }

# The main window's verdict line (标签19, under 一键复制 and 清空), "left top width height"
# in its client area: the control table holds only the form's original controls.
readonly VERDICT_LINE="440 420 376 24"

# The verdict line's text is drawn in the given colour, antialiased over the line's
# background: every pixel of its glyphs lies between the two, some wholly the colour.
verdict_drawn_in() {
  local colour=$1 background ink other exact left top width height
  read -r left top width height <<<"$VERDICT_LINE"
  shoot_area main "$left" "$top" "$width" "$height" "$work/verdict.ppm"
  pixels at "$work/verdict.ppm" 0 0
  background=$px
  pixels ink "$work/verdict.ppm" 0 0 $((scale * width - 1)) $((scale * height - 1)) "$background" "$colour"
  read -r ink other exact <<<"$px"
  seen="over #$background, $ink pixels of ink in #$colour ($exact wholly), $other of other colours"
  [ "$ink" -ge 50 ] && [ "$other" -eq 0 ] && [ "$exact" -ge 1 ]
}

# Waits (at most 10 s) for the verdict line's text to be drawn in the colour (rrggbb).
expect_verdict_colour() {
  local deadline=$((SECONDS + 10)) seen=""
  until verdict_drawn_in "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the verdict line: expected its text in #$1, the screen shows $seen"
    sleep 0.05
  done
  note "the verdict line's text is drawn in #$1 ($seen)"
}

# Moves the pointer (without --sync, which can hang when already there) and clicks.
click_at() { xdo mousemove "$1" "$2" click 1; }

click() {
  local x y
  read -r x y <<<"$(point_in "$@")"
  click_at "$x" "$y"
}

type_text() { xdo type --delay 15 -- "$1"; }

key() { xdo key --delay 15 "$@"; }

# Pastes the text into the focused field with Ctrl+V. xdotool cannot type characters
# missing from the keymap reliably (Chinese, emoji), so xclip serves the text and the
# editor fetches it, as from any other program. Waits until the editor has fetched it.
paste_text() {
  printf '%s' "$1" >"$work/paste"
  : >"$work/xclip.log"
  xclip -quiet -i -selection clipboard "$work/paste" >"$work/xclip.log" 2>&1 &
  local server=$!
  helper_pids+=("$server")
  served() { [ "$(grep -c 'Waiting for selection request number' "$work/xclip.log")" -ge "$1" ]; }
  wait_until 5 "xclip to serve the text to paste" served 1
  key ctrl+v
  wait_until 5 "the editor to fetch the pasted text" served 2
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
}

# The list's popup: a visible window of the editor that is none of its form windows.
popup_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null); do
    case " ${window[*]} " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
  done
  return 1
}
has_popup() { popup_window >/dev/null; }
lacks_popup() { ! has_popup; }

# Picks a list item with the mouse: a click on the list's arrow drops the list down, a
# click on the item's row picks it. Only for lists short enough to show every item.
pick_by_mouse() {
  local form=$1 name=$2 position=$3 width items
  read -r _ _ width _ items <<<"$(control_box "$form" "$name")"
  [ "$items" -le 6 ] || fail "pick_by_mouse: $name has $items items; pick long lists by keys"
  click "$form" "$name" $((width - 8))
  wait_until 5 "the list $name to drop down" has_popup
  local x y w h
  read -r x y w h <<<"$(geometry "$(popup_window)")"
  click_at $((x + w / 2)) $((y + (2 * position + 1) * h / (2 * items)))
  wait_until 5 "the list $name to close" lacks_popup
}

# Picks a list item with the keyboard: a click into the list's field, then Down once for
# each step from "nothing chosen" to the item.
pick_by_keys() {
  local form=$1 name=$2 position=$3
  click "$form" "$name" 10
  xdo key --delay 15 --repeat $((position + 1)) Down
}

# The clipboard's text as another program reads it; fails when nobody holds a text.
read_clipboard() { timeout 5 xclip -o -selection clipboard -target UTF8_STRING; }

# The targets the clipboard's owner offers, one a line; fails when nobody owns it.
clipboard_targets() { timeout 5 xclip -o -selection clipboard -target TARGETS; }

# Waits until the clipboard holds exactly the expected bytes; otherwise shows both. The
# clipboard must have an owner that offers a text (UTF8_STRING): an empty text is not
# the same as a clipboard nobody owns (expect_no_clipboard_owner), though both read empty.
expect_clipboard() {
  printf '%s' "$1" >"$work/expected"
  local tries=100
  while true; do
    : >"$work/actual"
    : >"$work/xclip.err"
    if clipboard_targets >"$work/targets" 2>"$work/xclip.err"; then
      if grep -qx UTF8_STRING "$work/targets" && read_clipboard >"$work/actual" 2>"$work/xclip.err" \
        && cmp -s "$work/expected" "$work/actual"; then
        return 0
      fi
    else
      : >"$work/targets"
    fi
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || break
    sleep 0.05
  done
  {
    echo "$test_name: FAIL: the clipboard does not hold the expected text"
    echo "expected $(wc -c <"$work/expected") bytes:"
    od -A d -t x1z -v "$work/expected"
    if [ ! -s "$work/targets" ]; then
      echo "nobody owns the clipboard"
    elif ! grep -qx UTF8_STRING "$work/targets"; then
      echo "the clipboard's owner offers no UTF8_STRING, only: $(tr '\n' ' ' <"$work/targets")"
    else
      echo "xclip -o gave $(wc -c <"$work/actual") bytes:"
      od -A d -t x1z -v "$work/actual"
      cmp "$work/expected" "$work/actual" 2>&1 | sed 's/^/first difference: /'
    fi
    sed 's/^/xclip: /' "$work/xclip.err"
  } >&2
  exit 1
}

# Nobody owns the clipboard: asked for the targets it offers, no program answers.
expect_no_clipboard_owner() {
  if clipboard_targets >"$work/targets" 2>/dev/null; then
    fail "expected nobody to own the clipboard; an owner offers: $(tr '\n' ' ' <"$work/targets")"
  fi
}

# Waits for the editor to end (after what was done, as the message says) and expects
# its exit code to be 0.
expect_editor_exit() {
  wait_until 10 "the editor to end $1" eval '! running "$editor_pid"'
  local status=0
  wait "$editor_pid" || status=$?
  editor_pid=""
  [ "$status" -eq 0 ] || fail "$1 the editor ended with exit code $status, expected 0"
}

# Presses Esc, which closes the main window, and expects the editor to end with code 0.
expect_exit_on_esc() {
  key Escape
  expect_editor_exit "after Esc"
  note "Esc ended the editor with exit code 0"
}
