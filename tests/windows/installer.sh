#!/usr/bin/env bash
# The installer as a Windows user runs it, under Wine with /S (no window): it installs for
# the user alone into %LOCALAPPDATA%\Programs, adds the Start-menu entry and registers its
# uninstaller; the installed program starts and ends with Esc; the silent uninstall then
# leaves no file of the program, no entry and no registration behind, and keeps the
# user's own files in %APPDATA%\ostravane-editor.
# Usage: installer.sh SETUP FORMS_TABLE WINE_PREFIX_TEMPLATE
SETUP=$1 FORMS=$2 EDITOR=unset
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/wine_lib.sh"
[ -f "$SETUP" ] || fail "no installer at $SETUP (scripts/windows makes it)"
trap 'status=$?; stop_wine; (exit $status); on_exit' EXIT
use_prefix "$3"

# A folder of the user's, as Windows names it, in Unix terms.
user_folder() {
  local path
  path=$("$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')
  winepath -u "$path" 2>/dev/null | tr -d '\r'
}
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\OstravaneEditor'
# A value under the key, as "Name"="value". reg query prints in the console's code page
# (GBK on a Chinese Windows); reg export writes UTF-16, which is read as such (with the
# .reg file's escapes: \" for a quote).
registered() {
  rm -f "$work/key.reg"
  "$wine" reg export "$key" "$(windows_path "$work/key.reg")" /y >/dev/null 2>&1 || return 1
  iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' | grep -F "\"$1\"="
}

start_x
start_wm
windows_locale # the Start-menu entry's name follows the language
export "${editor_locale[@]}"
timeout 120 "$wine" "$SETUP" /S || fail "the installer ended with exit code $?"
timeout 60 wineserver -w
installed="$(user_folder LOCALAPPDATA)/Programs/Ostravane Editor"
menu="$(user_folder APPDATA)/Microsoft/Windows/Start Menu/Programs"
[ -f "$installed/ostravane-editor.exe" ] || fail "nothing installed into $installed"
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller in $installed"
[ -f "$menu/Ostravane编辑器.lnk" ] || fail "no Start-menu entry 'Ostravane编辑器' in $menu: $(ls "$menu")"
registered DisplayName | grep -q 'Ostravane编辑器' || fail "no DisplayName registered under $key"
registered QuietUninstallString | grep -qF 'uninstall.exe\" /S' || fail "no QuietUninstallString registered"
note "installed into $installed, with a Start-menu entry and a registered uninstaller"

windows_editor "$installed/ostravane-editor.exe"
start_editor
click main 编辑框1
expect_exit_on_esc

# The user's own files, as the program keeps them, are not the installer's to remove.
appdata="$(user_folder APPDATA)/ostravane-editor"
mkdir -p "$appdata/kept"
printf '[game]\nversion=1.21.4\n' >"$appdata/ostravane-editor.ini"
printf 'kept\n' >"$appdata/kept/work.yml"

timeout 120 "$wine" "$installed/uninstall.exe" /S || fail "the uninstaller ended with exit code $?"
timeout 60 wineserver -w
[ ! -e "$installed" ] || fail "the uninstaller left behind: $(cd "$installed" && find . | head -n 20)"
[ ! -e "$menu/Ostravane编辑器.lnk" ] || fail "the uninstaller left the Start-menu entry"
! registered DisplayName >/dev/null || fail "the uninstaller left its registration under $key"
[ -f "$appdata/ostravane-editor.ini" ] && [ -f "$appdata/kept/work.yml" ] || fail "the uninstaller removed the user's files"
note "the silent uninstall removed every installed file, the entry and the registration, and kept the user's files"
