"""Reads the catalogue cache "filenew.cfg" as an outside program sees it.

The "CONFIG" stream is read with olefile and parsed with struct, one line
per record, fields separated by tabs:
  category  <file name> <order key> <name> <description> <code> <hot key> <documents flag>
  document  <title> <template file name> <variants flag>
  variant   <name> <template file name>
  index     <template file name>
and a last line "end <bytes left over>".
"""
import struct
import sys

import olefile


class Reader:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def word(self):
        value = struct.unpack_from("<H", self.data, self.at)[0]
        self.at += 2
        return value

    def dword(self):
        value = struct.unpack_from("<I", self.data, self.at)[0]
        self.at += 4
        return value

    def byte(self):
        value = self.data[self.at]
        self.at += 1
        return value

    def zstring(self):
        end = self.data.index(b"\0", self.at)
        text = self.data[self.at:end].decode("cp1252")
        self.at = end + 1
        return text


def main():
    ole = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)
    print("streams\t" + "\t".join(sorted("/".join(e) for e in ole.listdir())))
    r = Reader(ole.openstream("CONFIG").read())
    for _ in range(r.word()):
        file_name = r.zstring()
        order = r.dword()
        name = r.zstring()
        description = r.zstring()
        code = r.zstring()
        hot_key = r.byte()
        flag = r.word()
        print("\t".join(["category", file_name, str(order), name, description, code, str(hot_key), str(flag)]))
        if not flag:
            continue
        for _ in range(r.word()):
            title = r.zstring()
            template = r.zstring()
            variants = r.word()
            print("\t".join(["document", title, template, str(variants)]))
            if not variants:
                continue
            for _ in range(r.word()):
                print("\t".join(["variant", r.zstring(), r.zstring()]))
    for _ in range(r.word()):
        print("\t".join(["index", r.zstring()]))
    print("end\t%d" % (len(r.data) - r.at))


main()
