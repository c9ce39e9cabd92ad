#!/usr/bin/python3
"""Writes a short video clip for the screen tests: an AVI file of Motion
JPEG frames (one JPEG per frame, drawn by ImageMagick), with its index, as
the video window plays clips of the program's AVI folder.

Usage: make_clip.py OUT.avi [FRAMES]"""
import os
import struct
import subprocess
import sys
import tempfile

WIDTH, HEIGHT, RATE = 160, 120, 10


def chunk(tag, data):
    return tag + struct.pack('<I', len(data)) + data + (b'\0' if len(data) % 2 else b'')


def listing(tag, data):
    return b'LIST' + struct.pack('<I', len(data) + 4) + tag + data


def frames(count):
    with tempfile.TemporaryDirectory() as folder:
        for n in range(count):
            path = os.path.join(folder, '%d.jpg' % n)
            subprocess.run(['convert', '-size', '%dx%d' % (WIDTH, HEIGHT), 'xc:rgb(%d,90,160)' % (n * 20 % 256),
                            '-fill', 'white', '-pointsize', '20', '-annotate', '+20+60', 'Frame %d' % n,
                            '-quality', '85', path], check=True)
            with open(path, 'rb') as jpeg:
                yield jpeg.read()


def main():
    out = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    pictures = list(frames(count))
    main_header = struct.pack('<10I4I', 1000000 // RATE, 0, 0, 0x10, count, 0, 1, 0, WIDTH, HEIGHT, 0, 0, 0, 0)
    stream_header = struct.pack('<4s4sIHHIIIIIIIIhhhh', b'vids', b'MJPG', 0, 0, 0, 0, 1, RATE, 0, count, 0,
                                0xFFFFFFFF, 0, 0, 0, WIDTH, HEIGHT)
    stream_format = struct.pack('<IiiHH4sIiiII', 40, WIDTH, HEIGHT, 1, 24, b'MJPG', WIDTH * HEIGHT * 3, 0, 0, 0, 0)
    header = listing(b'hdrl', chunk(b'avih', main_header)
                     + listing(b'strl', chunk(b'strh', stream_header) + chunk(b'strf', stream_format)))
    movie, index, offset = b'', b'', 4
    for picture in pictures:
        frame = chunk(b'00dc', picture)
        index += struct.pack('<4sIII', b'00dc', 0x10, offset, len(picture))
        movie += frame
        offset += len(frame)
    body = b'AVI ' + header + listing(b'movi', movie) + chunk(b'idx1', index)
    with open(out, 'wb') as clip:
        clip.write(b'RIFF' + struct.pack('<I', len(body)) + body)


if __name__ == '__main__':
    main()
