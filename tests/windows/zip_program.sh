#!/usr/bin/env bash
# The portable zip as a Windows user meets it: unzipped into a new folder, its program
# started under Wine on a private X server with a window manager. The main window comes
# up titled as on Linux; an item header typed into its boxes, then 添加 and 一键复制,
# reaches the clipboard as a Windows program reads it, with CR LF line breaks and every
# character whole. Esc ends the program with exit code 0, and it wrote nothing into its
# own folder: settings and kept work live in %APPDATA%.
# Usage: zip_program.sh ZIP FORMS_TABLE CLIPBOARD_READER WINE_PREFIX_TEMPLATE
ZIP=$1 FORMS=$2 CLIPBOARD_READER=$3 EDITOR=unset
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine_lib.sh"
[ -f "$ZIP" ] || fail "no zip at $ZIP (scripts/windows makes it)"
trap 'status=$?; stop_wine; (exit $status); on_exit' EXIT

use_prefix "$4"
mkdir "$work/unzipped"
(cd "$work/unzipped" && cmake -E tar xf "$ZIP")
folder=$(find "$work/unzipped" -mindepth 1 -maxdepth 1 -type d)
[ -f "$folder/ostravane-editor.exe" ] || fail "the zip has no ostravane-editor.exe in its folder"
find "$folder" -type f | sort >"$work/files-before"
windows_editor "$folder/ostravane-editor.exe"

start_x
start_wm
start_editor
note "the main window is titled '$MAIN_TITLE'"

nbsp=$'\xc2\xa0'
gem=$'\xf0\x9f\x92\x8e'
display="演示${nbsp}物品 $gem"
click main 编辑框2
type_text demo_item
click main 编辑框3
type_text STONE
# The names offered for STONE open under 物品ID, over 显示名称: Esc closes the list alone.
key Escape
click main 编辑框4
type_text 'Sword of Dawn '
paste_text "$display"
click main 按钮1
click main 按钮12
expect_windows_clipboard "demo_item: "$'\r\n'"  Id: STONE"$'\r\n'"  Display: 'Sword of Dawn $display'"$'\r\n'
note "the header reached the clipboard with CR LF, as a Windows program reads it"

click main 编辑框1
expect_exit_on_esc
find "$folder" -type f | sort >"$work/files-after"
diff "$work/files-before" "$work/files-after" >&2 || fail "the program wrote into its own folder"
note "nothing was written beside the program"
