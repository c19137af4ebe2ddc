#!/usr/bin/python3
"""Reads colours out of a screenshot saved as a binary PPM (import ... file.ppm).

Colours are written rrggbb (hex); places are pixels from the image's top-left corner and
rectangles are inclusive: LEFT TOP RIGHT BOTTOM.

  pixels.py at FILE X Y
      The colour of one pixel.
  pixels.py box FILE COLOUR
      "LEFT TOP RIGHT BOTTOM" of the pixels of any other colour; nothing when there are none.
  pixels.py rows FILE LEFT TOP RIGHT BOTTOM COLOUR
      The bands of rows in the rectangle that hold a pixel of another colour: one
      "TOP BOTTOM" line for each run of such rows.
  pixels.py find FILE LEFT TOP RIGHT BOTTOM COLOUR
      "COUNT LEFTMOST RIGHTMOST": how many pixels in the rectangle have exactly the colour,
      and the columns of the leftmost and rightmost of them (-1 -1 when there are none).
  pixels.py ink FILE LEFT TOP RIGHT BOTTOM BACKGROUND COLOUR
      "INK OTHER EXACT" for text drawn in one colour, antialiased, over a plain
      background: of the pixels in the rectangle that are not the background, INK lie
      between the background and the colour (the same share of the colour in every
      channel, give or take 2 of 255 for rounding), OTHER do not, and EXACT of them are
      the colour itself (wholly covered by a glyph).
"""

import sys


def read_ppm(path):
    with open(path, "rb") as file:
        data = file.read()
    fields = []
    at = 0
    while len(fields) < 4:  # magic, width, height, largest value; comments start with #
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at) + 1
            continue
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit(f"{path}: not an 8-bit binary PPM (its header: {b' '.join(fields).decode(errors='replace')})")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:at + 1 + 3 * width * height]
    return width, height, pixels


class Image:
    def __init__(self, path):
        self.width, self.height, self.pixels = read_ppm(path)

    def at(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise SystemExit(f"({x}, {y}) lies outside the {self.width}x{self.height} image")
        i = 3 * (y * self.width + x)
        return self.pixels[i:i + 3].hex()

    def clip(self, left, top, right, bottom):
        return max(left, 0), max(top, 0), min(right, self.width - 1), min(bottom, self.height - 1)


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    command, image = argv[1], Image(argv[2])
    args = argv[3:]
    if command == "at" and len(args) == 2:
        print(image.at(int(args[0]), int(args[1])))
    elif command == "box" and len(args) == 1:
        xs, ys = [], []
        for y in range(image.height):
            for x in range(image.width):
                if image.at(x, y) != args[0]:
                    xs.append(x)
                    ys.append(y)
        if xs:
            print(min(xs), min(ys), max(xs), max(ys))
    elif command == "rows" and len(args) == 5:
        left, top, right, bottom = image.clip(*map(int, args[:4]))
        band_top = None
        for y in range(top, bottom + 2):
            marked = y <= bottom and any(image.at(x, y) != args[4] for x in range(left, right + 1))
            if marked and band_top is None:
                band_top = y
            elif not marked and band_top is not None:
                print(band_top, y - 1)
                band_top = None
    elif command == "find" and len(args) == 5:
        left, top, right, bottom = image.clip(*map(int, args[:4]))
        columns = [x for y in range(top, bottom + 1) for x in range(left, right + 1) if image.at(x, y) == args[4]]
        print(len(columns), min(columns, default=-1), max(columns, default=-1))
    elif command == "ink" and len(args) == 6:
        left, top, right, bottom = image.clip(*map(int, args[:4]))
        background, colour = bytes.fromhex(args[4]), bytes.fromhex(args[5])
        widest = max(range(3), key=lambda c: abs(colour[c] - background[c]))
        span = colour[widest] - background[widest]
        if span == 0:
            raise SystemExit("the colour is the background's")
        ink = other = exact = 0
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                pixel = bytes.fromhex(image.at(x, y))
                if pixel == background:
                    continue
                share = (pixel[widest] - background[widest]) / span
                blended = [background[c] + share * (colour[c] - background[c]) for c in range(3)]
                if -0.01 <= share <= 1.01 and all(abs(pixel[c] - blended[c]) <= 2 for c in range(3)):
                    ink += 1
                    exact += pixel == colour
                else:
                    other += 1
        print(ink, other, exact)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
