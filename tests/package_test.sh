#!/usr/bin/env bash
# Packs the built project into its Debian package with cpack (cmake/package.cmake), has
# lintian judge it, unpacks it and checks what apt would install: the program, its menu
# entry, metadata and icon at every size, Debian's documents, and a Depends that names
# Qt's run-time libraries and nothing a user does not need.
# Usage: package_test.sh CPACK BUILD_DIR VERSION QT_VERSION
set -euo pipefail
cpack=$1 build=$2 version=$3 qt_version=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/ostravane-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() { echo "package_test: FAIL: $*" >&2; exit 1; }
for tool in lintian dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

"$cpack" --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack did not build the package"; }
name="ostravane-editor_${version}_$(dpkg --print-architecture).deb"
deb="$work/cpack/$name"
[ -f "$deb" ] || fail "no $name; cpack made: $(cd "$work/cpack" && ls ./*.deb 2>/dev/null)"

# Errors fail; warnings and infos are shown.
lintian --fail-on error --display-info "$deb" || fail "lintian found errors"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ostravane-editor ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', expected $version"

root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
id=org.ostravane.editor
[ -x "$usr/bin/ostravane-editor" ] || fail "no program at usr/bin/ostravane-editor"
[ -f "$usr/share/applications/$id.desktop" ] || fail "no menu entry"
[ -f "$usr/share/metainfo/$id.metainfo.xml" ] || fail "no AppStream metadata"
icon=$(sed -n 's/^Icon=//p' "$usr/share/applications/$id.desktop")
for size in 16 24 32 48 64 128 256; do
  [ -f "$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size}x${size} icon named $icon"
done
[ -f "$usr/share/man/man1/ostravane-editor.1.gz" ] || fail "no man page"
doc="$usr/share/doc/ostravane-editor"
head -n1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "doc/copyright is not in the machine-readable format"
zcat "$doc/changelog.gz" | head -n1 | grep -q "^ostravane-editor ($version) " \
  || fail "the changelog's first entry is not for $version: $(zcat "$doc/changelog.gz" | head -n1)"

# Depends: the names alone, without versions; Qt's widgets at least, and only run-time
# libraries of the C++ toolchain, Qt, uchardet, which tells a file's encoding, and libzip,
# which reads the installed game's jar (never a -dev package or a test tool; the item
# reader is the program's own, so no YAML library either).
depends=$(field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' | sed '/^$/d' | sort -u)
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libuchardet0 libzip4; do
  grep -qx -- "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done
unexpected=$(grep -vE '^(libc6|libgcc-s1|libstdc\+\+6|libqt6[a-z0-9]*6|qt6-base-abi|libuchardet0|libzip4)$' <<<"$depends" || true)
[ -z "$unexpected" ] || fail "Depends names $(echo $unexpected): $(field Depends)"
# The program reads Qt's private text-document API: it runs only with the Qt it was built with.
field Depends | tr ',' '\n' | sed 's/^[[:space:]]*//' | grep -qxF "qt6-base-abi (= $qt_version)" \
  || fail "Depends does not pin qt6-base-abi (= $qt_version): $(field Depends)"
echo "package_test: $name passes lintian; Depends: $(field Depends)"
