#!/usr/bin/env python3
"""Writes a Windows icon file holding the given PNG pictures as they are.

Windows reads PNG-compressed images inside an .ico; each entry gives the picture's size (0 means
256) and where its bytes lie in the file.
"""
import struct
import sys


def png_size(data: bytes) -> tuple[int, int]:
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", data[16:24])


def main() -> None:
    output, *pictures = sys.argv[1:]
    images = [open(path, "rb").read() for path in pictures]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, bodies = b"", b""
    for data in images:
        width, height = png_size(data)
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32,
                               len(data), offset)
        offset += len(data)
        bodies += data
    with open(output, "wb") as icon:
        icon.write(header + entries + bodies)


if __name__ == "__main__":
    main()
