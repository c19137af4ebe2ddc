#!/usr/bin/env bash
# The installed game as the built program meets it: a game folder at the standard place
# (~/.minecraft) holding release 1.21.4, its Chinese names and a jar with the picture of
# diamond_sword (a 16-pixel checkerboard of magenta and green, made here). The item of the
# file named on the command line is previewed with that picture beside its name, drawn
# at 32 pixels without smoothing: every pixel of it magenta or green, 512 of each, none
# blended. The jar is read through libzip, which the program loads only then.
# Usage: installed_game.sh EDITOR FORMS_TABLE
EDITOR=$1 FORMS=$2
source "$(dirname "$0")/lib.sh"

# The preview viewport's top-left corner (as in preview_and_verdict.sh), where the
# picture stands, 4 pixels in: a square of 48 pixels holds it.
readonly PICTURE_AREA="448 472 48 48"
readonly MAGENTA=ff00ff GREEN=00ff00

python3 - "$work/home/.minecraft" <<'PYTHON'
import hashlib, json, os, struct, sys, zipfile, zlib

game = sys.argv[1]
def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)

def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(pixel(x, y) for x in range(width)) for y in range(height))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))

chinese = json.dumps({"item.minecraft.diamond_sword": "钻石剑"}, ensure_ascii=False).encode()
digest = hashlib.sha1(chinese).hexdigest()
write(f"{game}/assets/objects/{digest[:2]}/{digest}", chinese)
write(f"{game}/assets/indexes/test.json",
      json.dumps({"objects": {"minecraft/lang/zh_cn.json": {"hash": digest, "size": len(chinese)}}}).encode())
write(f"{game}/versions/1.21.4/1.21.4.json",
      json.dumps({"id": "1.21.4", "type": "release", "assetIndex": {"id": "test"}}).encode())
os.makedirs(f"{game}/versions/1.21.4", exist_ok=True)
with zipfile.ZipFile(f"{game}/versions/1.21.4/1.21.4.jar", "w", zipfile.ZIP_DEFLATED) as jar:
    jar.writestr("assets/minecraft/textures/item/diamond_sword.png",
                 png(16, 16, lambda x, y: b"\xff\x00\xff\xff" if (x + y) % 2 else b"\x00\xff\x00\xff"))
PYTHON
printf 'sword:\n  Id: DIAMOND_SWORD\n' >"$work/items.yml"

start_x
editor_args=("$work/items.yml")
MAIN_TITLE="items.yml - $MAIN_TITLE"
start_editor HOME="$work/home"

picture_drawn() {
  local left top width height magenta green
  read -r left top width height <<<"$PICTURE_AREA"
  shoot_area main "$left" "$top" "$width" "$height" "$work/preview.ppm"
  pixels find "$work/preview.ppm" 0 0 "$width" "$height" $MAGENTA
  read -r magenta magenta_left magenta_right <<<"$px"
  pixels find "$work/preview.ppm" 0 0 "$width" "$height" $GREEN
  read -r green _ _ <<<"$px"
  seen="$magenta magenta pixels (columns $magenta_left to $magenta_right), $green green"
  [ "$magenta" -eq 512 ] && [ "$green" -eq 512 ] && [ $((magenta_right - magenta_left)) -eq 31 ]
}
wait_seconds 10 "no picture of 32 pixels, unsmoothed, in the preview after 10 s" picture_drawn
note "the preview draws the installed game's picture: $seen"
expect_exit_on_esc
