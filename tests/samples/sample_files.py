"""Reads the shipped sample files as an outside program sees them.

For each path: a line "streams" with the file's stream names, sorted; for a
template also "head" with what the template catalogue reads of its
"DocInfo Stream" (version, base name, title, variant name, category code,
description, skipping the three words after the base name); for a
category file also "info" with the fields of its "Not A Tumor" stream and
one "picture" line per picture stream with the BMP header's bits per pixel,
width, height, palette size and whether the header's sizes fit the stream.
Fields are separated by tabs.
"""
import struct
import sys

import olefile


def archive_text(data, at):
    length = data[at]
    at += 1
    if length == 0xFF:
        length = struct.unpack_from("<H", data, at)[0]
        at += 2
    return data[at:at + length].decode("cp1252"), at + length


def main():
    for path in sys.argv[1:]:
        ole = olefile.OleFileIO(path)
        names = sorted("/".join(entry) for entry in ole.listdir())
        print("\t".join(["streams"] + names))
        if path.upper().endswith(".CSI"):
            data = ole.openstream("DocInfo Stream").read()
            version = struct.unpack_from("<H", data, 0)[0]
            base, at = archive_text(data, 2)
            at += 6
            texts = []
            for _ in range(4):
                text, at = archive_text(data, at)
                texts.append(text)
            # Line breaks of the rich-text descriptions are shown escaped.
            texts = [t.replace("\r", "\\r").replace("\n", "\\n") for t in texts]
            print("\t".join(["head", str(version), base] + texts))
            continue
        data = ole.openstream("Not A Tumor").read()
        at = 0
        fields = []
        for _ in range(4):
            text, at = archive_text(data, at)
            fields.append(text)
        order = struct.unpack_from("<I", data, at)[0]
        print("\t".join(["info"] + fields + [str(order), str(len(data) - at - 4)]))
        for name in ("16 Color Bitmap", "16 Color Goto Bitmap", "256 Color Bitmap", "256 Color Goto Bitmap"):
            image = ole.openstream(name).read()
            magic, size, _, offset = struct.unpack_from("<2sIII", image, 0)
            header, width, height, planes, bits, compression, _, _, _, colours, _ = struct.unpack_from(
                "<IiiHHIIiiII", image, 14)
            row = ((width * bits + 31) // 32) * 4
            fits = (magic == b"BM" and size == len(image) and header == 40 and planes == 1 and compression == 0
                    and offset == 14 + 40 + 4 * colours and offset + row * height == len(image))
            print("\t".join(["picture", name, str(bits), str(width), str(height), str(colours), str(int(fits))]))


if __name__ == "__main__":
    main()
