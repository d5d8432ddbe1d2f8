#!/usr/bin/env python3
"""Rewrites PNG files with their image data compressed at zlib's best level (the screenshot tool
stores it uncompressed). usage: recompress-png.py <file.png>..."""
import struct
import sys
import zlib


def chunks(data):
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


for path in sys.argv[1:]:
    with open(path, "rb") as source:
        data = source.read()
    parts = list(chunks(data))
    pixels = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    out = data[:8]
    for kind, body in parts:
        if kind == b"IDAT":
            continue
        if kind == b"IEND":
            out += chunk(b"IDAT", zlib.compress(pixels, 9))
        out += chunk(kind, body)
    with open(path, "wb") as target:
        target.write(out)
