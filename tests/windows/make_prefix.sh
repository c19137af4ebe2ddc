#!/bin/sh
# Makes the Wine prefix the tests' own prefixes are copied from, unless it is there.
# Usage: make_prefix.sh PREFIX
set -eu
prefix=$1
[ -f "$prefix/.complete" ] && exit 0
rm -rf "$prefix" "$prefix.partial"
mkdir -p "$prefix.partial"
export WINEPREFIX="$prefix.partial" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
wineboot -i
# Wine has none of Windows' fonts: its stand-in for the dialog font (MS Shell Dlg) would be
# whichever font it lists first, here a serif with tall lines. A Chinese Windows shows
# such text in a sans font with Chinese and Latin letters; WenQuanYi Micro Hei
# (fonts-wqy-microhei) stands in for those fonts.
wine=$(command -v /usr/lib/wine/wine64 wine64 wine | head -n 1)
for font in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "Segoe UI" "SimSun" "Microsoft YaHei" "Microsoft YaHei UI"; do
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /t REG_SZ /d "WenQuanYi Micro Hei" /f >/dev/null
done
wineserver -w
touch "$prefix.partial/.complete"
mv "$prefix.partial" "$prefix"
