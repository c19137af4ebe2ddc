#!/usr/bin/env bash
# Takes the screenshots in docs/ that the README shows. Not a test; run it by hand after a
# change to the windows' look:
#   tests/e2e/screenshots.sh build/ostravane-editor tests/data/forms.json docs [en]
# With "en" the editor runs in an English locale and the framed windows' files end in -en
# (main-window-en.png, …); the scaled note windows are taken in Chinese only.
# - note-window-scale1.png, note-window-scale2.png: the note window at device pixel ratios
#   1 and 2 (QT_SCALE_FACTOR), without a window manager's frame: the same layout in
#   device-independent pixels, the reference picture drawn from its full resolution at 2;
# - main-window.png, skill-window.png, note-window.png: each window as a desktop shows it,
#   framed by a window manager (openbox), frame included; the main window with an item
#   built in it, so that the preview draws the item's colours and the verdict line says
#   the text loads.
EDITOR=$1 FORMS=$2 OUT=$(cd "$3" && pwd) LANGUAGE_SHOWN=${4:-}
source "$(dirname "$0")/lib.sh"
suffix=
if [ -n "$LANGUAGE_SHOWN" ]; then
  editor_language "$LANGUAGE_SHOWN"
  suffix=-$LANGUAGE_SHOWN
fi

# The window as the screen shows it, with its frame, once the program has fitted it to the
# frame and the pointer rests away from it.
shoot() {
  local form=$1 file="$OUT/$2" x y w h size
  size=$(jq -r --arg form "$form" '.[$form].outer_size | "\(.[0]) \(.[1])"' "$FORMS")
  fitted() { read -r _ _ w h <<<"$(outer_geometry "${window[$form]}")"; [ "$w $h" = "$size" ]; }
  wait_until 5 "the $form window to be fitted to its frame" fitted
  xdo mousemove 0 0
  sleep 0.5 # hover highlights fade; nothing tells when the repaint is done
  read -r x y w h <<<"$(outer_geometry "${window[$form]}")"
  timeout 10 import -window root -crop "${w}x${h}+$x+$y" +repage "$file" || fail "import could not save $file"
  note "saved $file (${w}x${h})"
}

start_x 2560x2048
for scale in $([ -n "$suffix" ] || echo 1 2); do
  start_editor QT_SCALE_FACTOR=$scale
  click main 按钮10
  wait_for_window skill
  click skill 按钮1
  wait_for_window note
  import -window "${window[note]}" "$OUT/note-window-scale$scale.png"
  note "saved $OUT/note-window-scale$scale.png"
  key Escape
  wait_for_window_gone note skill
  key Escape
  wait_for_window_gone skill main
  expect_exit_on_esc
done

scale=1
start_wm
start_editor
click main 编辑框2
type_text sun_blade
click main 编辑框3
type_text GOLDEN_SWORD
click main 编辑框4
paste_text '&6Sun §bBlade'
click main 按钮1
click main 按钮2
click main 编辑框5
paste_text $'Forged in &cdragon\'s fire\n&7Warm to the touch'
click main 按钮3
click main 按钮8
pick_by_keys main 组合框3 23   # 锋利
click main 编辑框6
type_text 5
click main 按钮6
expect_verdict_colour 008000 # the text loads; the preview has been drawn with it
shoot main "main-window$suffix.png"
click main 按钮10
wait_for_window skill
shoot skill "skill-window$suffix.png"
click skill 按钮1
wait_for_window note
shoot note "note-window$suffix.png"
key Escape
wait_for_window_gone note skill
key Escape
wait_for_window_gone skill main
expect_exit_on_esc
