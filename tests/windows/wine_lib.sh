# Helpers of the Windows end-to-end tests, sourced after tests/e2e/lib.sh: Windows
# programs run with Wine in a prefix of the test's own (a copy of the build's template),
# the editor with Qt's Windows platform, the clipboard read by a Windows program.

wine=$(command -v /usr/lib/wine/wine64 wine64 wine 2>/dev/null | head -n 1)
[ -n "$wine" ] || fail "Wine is missing (scripts/windows-setup installs it)"
export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=

# A Wine prefix of the test's own, copied from the template.
use_prefix() {
  [ -f "$1/.complete" ] || fail "no Wine prefix at $1 (the wine_prefix test makes it)"
  "$(dirname "${BASH_SOURCE[0]}")/copy_prefix.sh" "$1" "$work/prefix"
  export WINEPREFIX="$work/prefix"
}

# The Windows path of a Unix one: Wine's drive Z: is the root.
windows_path() { printf 'Z:%s' "$(printf '%s' "$1" | tr / '\\')"; }

# Ends every program of the prefix, then its wineserver.
stop_wine() { [ -z "${WINEPREFIX:-}" ] || timeout 20 wineserver -k 2>/dev/null || true; }

# Wine takes the Windows locale from the Unix one: Chinese unless the test said English
# (editor_language en).
windows_locale() {
  if [ "$MAIN_TITLE" = 'Quendril Ostravane编辑器 ' ]; then
    editor_locale=(LANGUAGE= LC_ALL= LC_MESSAGES= LANG=zh_CN.UTF-8)
  fi
}

# start_editor runs $EDITOR: here a Windows program under Wine, with Qt's Windows
# platform instead of X11's.
windows_editor() {
  windows_locale
  EDITOR="$work/run-editor"
  # Qt's Windows platform, not the xcb that start_editor asks for.
  printf '#!/bin/sh\nunset QT_QPA_PLATFORM\nexec "%s" "%s" "$@"\n' "$wine" "$1" >"$EDITOR"
  chmod +x "$EDITOR"
}

# The clipboard's text as a Windows program reads it (tests/windows/clipboard_reader).
read_windows_clipboard() { timeout 20 "$wine" "$CLIPBOARD_READER"; }

# Waits until a Windows program reads exactly the expected bytes from the clipboard.
expect_windows_clipboard() {
  printf '%s' "$1" >"$work/expected"
  local tries=50
  while [ "$tries" -gt 0 ]; do
    if read_windows_clipboard >"$work/actual" 2>/dev/null && cmp -s "$work/expected" "$work/actual"; then
      return 0
    fi
    tries=$((tries - 1))
    sleep 0.1
  done
  {
    echo "$test_name: FAIL: a Windows program does not read the expected text from the clipboard"
    echo "expected $(wc -c <"$work/expected") bytes:"
    od -A d -t x1z -v "$work/expected"
    echo "read $(wc -c <"$work/actual") bytes:"
    od -A d -t x1z -v "$work/actual"
  } >&2
  exit 1
}
