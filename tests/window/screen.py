"""What the window test sees of the game: where its 800 x 480 content lies in the window, and what that shows.

  screen.py point WIDTH HEIGHT X Y
      prints the window pixel of the content's point X, Y in a window of WIDTH x HEIGHT pixels.
  screen.py await FRAMEBUFFER LEFT TOP WIDTH HEIGHT GREY SHARE SECONDS
      waits until at least SHARE of the content of the window at LEFT, TOP on the screen is the grey GREY, for
      SECONDS at most; FRAMEBUFFER is the screen as the virtual display keeps it, an X window dump that it rewrites.

A look is told by how much of it is one grey: the menu's white paper, or the same paper under a dialog's dimming.
Fades and the logo show none of it, so a look is only seen once it is fully up and takes input.
"""

import struct
import sys
import time

CONTENT = (800, 480)
# A grey drawn blended may round a step either way.
GREY_TOLERANCE = 2
POLL_SECONDS = 0.05


def content_rect(width, height):
    """The letterboxed content's left, top, width and height, in window pixels."""
    scale = min(width / CONTENT[0], height / CONTENT[1])
    left = round((width - CONTENT[0] * scale) / 2)
    top = round((height - CONTENT[1] * scale) / 2)
    return left, top, round(CONTENT[0] * scale), round(CONTENT[1] * scale)


def point(width, height, x, y):
    scale = min(width / CONTENT[0], height / CONTENT[1])
    return round((width - CONTENT[0] * scale) / 2 + x * scale), round((height - CONTENT[1] * scale) / 2 + y * scale)


def read_dump(path):
    """The pixels of a 32-bit X window dump, with their row length in bytes."""
    with open(path, "rb") as dump:
        data = dump.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, bits_per_pixel, bytes_per_line, colours = fields[0], fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        sys.exit(f"The screen has {bits_per_pixel} bits a pixel, not 32")
    return data[header_size + colours * 12 :], bytes_per_line


def grey_share(path, left, top, width, height, grey):
    pixels, bytes_per_line = read_dump(path)
    # Each channel byte becomes 1 when it is near the grey; the fourth byte of a pixel is padding, made 0.
    table = bytes(1 if abs(value - grey) <= GREY_TOLERANCE else 0 for value in range(256))
    wanted = b"\x01\x01\x01\x00"
    matching = 0
    for y in range(top, top + height):
        row = bytearray(pixels[y * bytes_per_line + left * 4 : y * bytes_per_line + (left + width) * 4])
        row[3::4] = bytes(width)
        # The pattern cannot match across two pixels, its padding byte being the only 0 in it.
        matching += row.translate(table).count(wanted)
    return matching / (width * height)


def await_look(framebuffer, left, top, width, height, grey, share, seconds):
    x, y, w, h = content_rect(width, height)
    deadline = time.monotonic() + seconds
    best = 0.0
    while True:
        seen = grey_share(framebuffer, left + x, top + y, w, h, grey)
        if seen >= share:
            return
        best = max(best, seen)
        if time.monotonic() > deadline:
            sys.exit(f"After {seconds} s, at most {best:.2f} of the window was grey {grey}, not {share}")
        time.sleep(POLL_SECONDS)


def main(command, *arguments):
    if command == "point":
        print(*point(*map(float, arguments)))
    elif command == "await":
        framebuffer, numbers = arguments[0], list(map(float, arguments[1:]))
        await_look(framebuffer, *map(int, numbers[:5]), numbers[5], numbers[6])
    else:
        sys.exit(f"No such command: {command}")


if __name__ == "__main__":
    main(*sys.argv[1:])
