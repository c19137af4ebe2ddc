#!/usr/bin/env bash
# The live check as a person meets it: an item with formatting codes in its name and lore
# is built with the buttons, and the preview draws it as the game's tooltip, read back
# pixel by pixel from the screen (the codes' colours in the right rows and order, the
# tooltip's translucent background over the window colour); the verdict line under the
# buttons turns green and says the text loads, as a screen reader hears it over AT-SPI.
# A display name with an apostrophe then breaks the text: the verdict turns red and names
# the line and column where the server stops reading, and a click on it puts the output
# box's caret there (what is typed next lands at that place, read back from the clipboard).
# Usage: preview_and_verdict.sh EDITOR FORMS_TABLE
EDITOR=$1 FORMS=$2
source "$(dirname "$0")/lib.sh"

# The preview's viewport (图片框1 in 分组框3), "left top width height" in the main window's
# client area; the control table leaves it out.
readonly PREVIEW="448 472 360 156"
readonly FINE=008000 BROKEN=ff0000 # the verdict's text colours
readonly GOLD=ffaa00 AQUA=55ffff RED=ff5555 GREY=aaaaaa DARK_PURPLE=aa00aa

crlf=$'\r\n'
name='&6Gold §bBlade'
lore_lines=("Forged in &cdragon's fire" '§7Keep dry')

# One channel of colour over a background at the given alpha (0-255), rounded: both
# terms rounded as a premultiplied drawing does.
blend_channel() { echo $(((2 * $1 * $3 + 255) / 510 + (2 * $2 * (255 - $3) + 255) / 510)); }

# Colours differ by at most the given amount in every channel.
near() {
  local a=$1 b=$2 most=$3 i d
  for i in 0 2 4; do
    d=$((16#${a:i:2} - 16#${b:i:2}))
    [ "${d#-}" -le "$most" ] || return 1
  done
}

# "count leftmost rightmost" of the colour's pixels in a band of rows of the preview.
in_band() { pixels find "$work/preview.ppm" "$tooltip_left" "$1" "$tooltip_right" "$2" "$3"; }

# The preview as the screen shows it: the viewport's own colour is the window's, the
# tooltip's background #100010 at alpha 240 over it; three rows of text inside its
# border: the name, gold then aqua; the first lore line, dark purple (lore's own colour)
# then red; the second lore line grey only.
preview_drawn() {
  local left top width height
  read -r left top width height <<<"$PREVIEW"
  shoot_area main "$left" "$top" "$width" "$height" "$work/preview.ppm"
  local under window_colour expected="" background box
  pixels at "$work/preview.ppm" 1 1
  under=$px
  shoot_area main 420 440 1 1 "$work/window.ppm" # between the two group boxes
  pixels at "$work/window.ppm" 0 0
  window_colour=$px
  [ "$under" = "$window_colour" ] || { seen="the viewport #$under, the window #$window_colour"; return 1; }
  pixels box "$work/preview.ppm" "$under"
  box=$px
  [ -n "$box" ] || { seen="no tooltip in the preview"; return 1; }
  local box_left box_top box_right box_bottom
  read -r box_left box_top box_right box_bottom <<<"$box"
  # Inside the one-pixel edge and the one-pixel border; the padding is background only.
  tooltip_left=$((box_left + 2)) tooltip_right=$((box_right - 2))
  pixels at "$work/preview.ppm" $((box_left + 3)) $((box_top + 3))
  background=$px
  local source=(16 0 16) i
  for i in 0 1 2; do
    expected+=$(printf '%02x' "$(blend_channel "${source[i]}" $((16#${under:2*i:2})) 240)")
  done
  # One step of rounding either way: a premultiplied blend may round each term its own way.
  near "$background" "$expected" 1 \
    || { seen="the tooltip's background #$background, expected #$expected (#100010 at 240/255 over #$under)"; return 1; }
  pixels rows "$work/preview.ppm" "$tooltip_left" $((box_top + 2)) "$tooltip_right" $((box_bottom - 2)) "$background"
  bands=()
  [ -z "$px" ] || mapfile -t bands <<<"$px"
  [ "${#bands[@]}" -eq 3 ] || { seen="${#bands[@]} rows of text in the tooltip (${bands[*]}), expected 3"; return 1; }
  local gold aqua dark_purple red grey others
  in_band ${bands[0]} $GOLD
  read -r gold gold_left gold_right <<<"$px"
  in_band ${bands[0]} $AQUA
  read -r aqua aqua_left aqua_right <<<"$px"
  in_band ${bands[1]} $DARK_PURPLE
  read -r dark_purple _ dark_purple_right <<<"$px"
  in_band ${bands[1]} $RED
  read -r red red_left _ <<<"$px"
  in_band ${bands[2]} $GREY
  read -r grey _ <<<"$px"
  in_band ${bands[2]} $DARK_PURPLE
  read -r others _ <<<"$px"
  seen="background #$background over #$under; rows ${bands[*]}: name $gold gold ($gold_left-$gold_right),"
  seen+=" $aqua aqua ($aqua_left-$aqua_right); lore $dark_purple dark purple (to $dark_purple_right), $red red"
  seen+=" (from $red_left); lore $grey grey, $others dark purple"
  [ "$gold" -ge 10 ] && [ "$aqua" -ge 10 ] && [ "$gold_right" -lt "$aqua_left" ] \
    && [ "$dark_purple" -ge 10 ] && [ "$red" -ge 10 ] && [ "$dark_purple_right" -lt "$red_left" ] \
    && [ "$grey" -ge 10 ] && [ "$others" -eq 0 ]
}

start_x
start_session_bus
start_editor QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

click main 编辑框2
type_text blade
click main 编辑框3
type_text GOLDEN_SWORD
click main 编辑框4
paste_text "$name"
click main 按钮1
click main 按钮2
click main 编辑框5
paste_text "${lore_lines[0]}"$'\n'"${lore_lines[1]}" # a line edit keeps a pasted line break
click main 按钮3
click main 按钮12
text="blade: ${crlf}  Id: GOLDEN_SWORD${crlf}  Display: '$name'${crlf}  Lore:${crlf}"\
"  - 'Forged in &cdragon''s fire'${crlf}  - '§7Keep dry'${crlf}"
expect_clipboard "$text"
note "按钮3 appended one lore entry per pasted line, apostrophes doubled"

heard=$(expect_accessible 检查结果： name is '检查结果：可以粘贴：1 个物品')
note "a screen reader hears the verdict: $heard"
expect_accessible 物品预览 description is $'Gold Blade\n'"Forged in dragon's fire"$'\nKeep dry' >/dev/null
note "a screen reader hears the preview's lines without their codes"
expect_verdict_colour $FINE

wait_seconds 10 "the preview does not show the item as expected" preview_drawn
note "the preview shows the item: $seen"

# A second item whose display name holds an apostrophe: the quoted value ends at it, and
# the server stops reading just after the second one.
click main 编辑框2
key ctrl+a
type_text sword2
click main 编辑框3
key ctrl+a
type_text IRON_SWORD
click main 编辑框4
key ctrl+a
type_text "Bob's sword"
click main 按钮1
broken_line="  Display: 'Bob's sword'"
text+="sword2: ${crlf}  Id: IRON_SWORD${crlf}${broken_line}${crlf}"
before=${text%%"$broken_line"*}
before=${before//[^$'\n']/}
problem_line=$((${#before} + 1))
stop=${broken_line%%"s sword'"} # up to and with the second apostrophe
problem_column=$((${#stop} + 1))
heard=$(expect_accessible 检查结果： name starts "检查结果：第 $problem_line 行第 $problem_column 列：")
note "a screen reader hears the verdict: $heard"
expect_verdict_colour $BROKEN

# A click on the verdict puts the caret where the server stops reading; a typed character
# lands there.
read -r left top width height <<<"$VERDICT_LINE"
read -r wx wy _ _ <<<"$(geometry "${window[main]}")"
click_at $((wx + left + width / 2)) $((wy + top + height / 2))
type_text X
click main 按钮12
expect_clipboard "${text/"$broken_line"/"${stop}Xs sword'"}"
note "a click on the verdict put the caret at line $problem_line, column $problem_column"

expect_exit_on_esc
