#!/usr/bin/python3
"""Writes the older data files that the legacy-reader and address-store tests
read: version-5 files and version-6/7 files laid out byte for byte from the
formats' tables, good ones and damaged ones.

Usage: make_legacy_fixtures.py OUTPUT_FOLDER

Every file is named after the case it shows; the tests hold the expected
results. The writers below are deliberately plain: a header, a directory (or
a record chain) and records, each field packed where the format puts it.
"""

import os
import struct
import sys

TITLE = b"Corvale Technology Legal Data File"

# ---------------------------------------------------------------- version 5

V5_HEADER = 443
V5_DIRECTORY = 3506
V5_ENTRIES = 250


def v5_answer(type_code, text, area=None, length=None):
    """One answer: 4 unread bytes, type, length, data-area size, data area."""
    data = text
    if area is None:
        area = len(data)
    if length is None:
        length = len(data)
    body = data.ljust(area, b"\0")[:max(area, len(data))]
    return b"\0" * 4 + struct.pack("<BBH", type_code, length, area) + body


def v5_record(name, answers, lead=0, count=None, size=None, items=None):
    """A record: its 18-byte head, n unread items of 4 bytes, the answers."""
    if count is None:
        count = len(answers)
    if items is None:
        items = count
    body = b"\0" * (4 * items) + b"".join(answers)
    total = 18 + len(body)
    if size is None:
        size = total
    head = struct.pack("<H8sHH4s", lead, name, size, count, b"\0" * 4)
    return head + body


def v5_header(kind=19, version=0x0500, title=TITLE, state=b"  ", entry_count=0, directory_offset=V5_HEADER):
    header = bytearray(V5_HEADER)
    header[3] = kind
    struct.pack_into("<H", header, 4, version)
    header[6] = len(title)
    header[7:7 + len(title)] = title
    header[430] = 2
    header[431:433] = state
    struct.pack_into("<HI", header, 433, entry_count, directory_offset)
    return header


def v5_file(records, kind=19, version=0x0500, title=TITLE, state=b"  ", entry_count=None,
            no_directory=False, rebuild=False, trailing=b"", directory_offset=None, entries=None):
    """A whole version-5 file: header, directory block, then the records.

    `records` is a list of (name, bytes); with `rebuild` the directory's
    marker asks the reader to rebuild it from the heads behind the block.
    `entries` replaces the directory entries written (name, size, offset)."""
    placed = []
    offset = V5_HEADER + V5_DIRECTORY
    for name, data in records:
        placed.append((name, len(data), offset))
        offset += len(data)
    if entries is None:
        entries = placed
    if entry_count is None:
        entry_count = len(entries)
    if directory_offset is None:
        directory_offset = 0xFFFFFFFF if no_directory else V5_HEADER
    header = v5_header(kind, version, title, state, entry_count, directory_offset)
    directory = bytearray(V5_DIRECTORY)
    struct.pack_into("<I", directory, 0, 0xFFFFFFFF if rebuild else 0)
    if not rebuild:
        for i, (name, size, at) in enumerate(entries[:V5_ENTRIES]):
            struct.pack_into("<8sHI", directory, 6 + 14 * i, name, size, at)
    else:
        # Stale entries that the rebuild must not keep.
        struct.pack_into("<8sHI", directory, 6 + 14 * 200, b"STALE001", 40, 10)
    return bytes(header) + bytes(directory) + b"".join(d for _, d in records) + trailing


def person_answers_v5(name, address, city, state, zip_code, phone, list_name, business=b""):
    """Answers 1-53 of a person record; only the mapped ones carry text."""
    texts = {5: address, 6: b"Suite 2", 7: city, 9: state, 10: zip_code, 12: phone, 13: b"12",
             14: b"555-0101", 15: b"7", 16: b"555-0199", 21: name, 34: business, 53: list_name}
    return [v5_answer(14, texts.get(i, b"")) for i in range(1, 54)]


def write_v5(out):
    long_text = bytes((0x41 + i % 26) for i in range(255))
    doc = v5_record(b"PMNOTE01", [
        v5_answer(14, b"John Q. Public"),
        v5_answer(3, b"12/31/1995"),
        v5_answer(2, b"1,234,567.89"),
        v5_answer(5, b"X"),
        v5_answer(6, b"\x04"),
        v5_answer(9, b"", area=6),            # empty answer with a type code
        v5_answer(14, long_text),
        v5_answer(13, b"padded", area=20),      # data area larger than the text
    ])
    doc2 = v5_record(b"PMNOTE02", [v5_answer(14, b"second record")])
    safe = v5_record(b"SAFEKEEP", [v5_answer(5, b"X"), v5_answer(14, b"Safe title")])
    persons = [
        v5_record(b"PRSNFO00", person_answers_v5(b"Ann Smith", b"12 Oak Street", b"Dover", b"DE", b"19901",
                                                 b"555-0100", b"Smith")),
        v5_record(b"PRSNFO01", person_answers_v5(b"Bob Smith", b"4 Elm Road", b"Newark", b"DE", b"19711",
                                                 b"555-0111", b"Smith")),
        v5_record(b"PRSNFO05", person_answers_v5(b"Carla Diaz", b"1 Main St", b"Lewes", b"DE", b"19958",
                                                 b"555-0155", b"Acme Corp", business=b"X")),
        v5_record(b"PRSNFO07", person_answers_v5(b"Dan Ode", b"9 Pine Ave", b"Milford", b"DE", b"19963",
                                                 b"555-0177", b"Ode", business=b"x")),
    ]
    records = [(b"PMNOTE01", doc), (b"PMNOTE02", doc2), (b"SAFEKEEP", safe)]
    records += [(p[2:10], p) for p in persons]
    files = {
        "v5_basic.dat": v5_file(records),
        "v5_version_05ff.dat": v5_file(records, version=0x05FF),
        "v5_version_04ff.dat": v5_file(records, version=0x04FF),
        "v5_version_0600.dat": v5_file(records, version=0x0600),
        "v5_title_case.dat": v5_file(records, title=TITLE.upper()),
        "v5_no_directory.dat": v5_file(records, no_directory=True),
        "v5_rebuild.dat": v5_file(records[:3] + [(b"", struct.pack("<H8sHH4s", 30, b"", 0, 0, b"\0" * 4) + b"\0" * 12)]
                                  + records[3:], rebuild=True),
        "v5_rebuild_trailing.dat": v5_file(records, rebuild=True, trailing=b"\0" * 17),
        "v5_rebuild_self_loop.dat": v5_file([(b"", struct.pack("<H8sHH4s", 0, b"", 0, 0, b"\0" * 4))] + records,
                                            rebuild=True),
        "v5_rebuild_zero_tail.dat": v5_file(records, rebuild=True, trailing=b"\0" * 64),
        "v5_rebuild_251_heads.dat": v5_file([(b"P", v5_record(b"PMNOTE%02d" % (i % 100), [v5_answer(14, b"x")]))
                                             for i in range(251)], rebuild=True),
        "v5_rebuild_250_heads.dat": v5_file([(b"P", v5_record(b"PMNOTE%02d" % (i % 100), [v5_answer(14, b"x")]))
                                             for i in range(250)], rebuild=True),
        "v5_short_header.dat": v5_file(records)[:V5_HEADER - 1],
        "v5_directory_past_end.dat": v5_file([], directory_offset=V5_HEADER + 10),
        "v5_record_past_end.dat": v5_file(records, entries=[(b"PMNOTE01", 4000, V5_HEADER + V5_DIRECTORY)]),
        "v5_record_tiny.dat": v5_file([(b"PMNOTE01", b"\0" * 10)]),
        "v5_kind_out_of_range.dat": v5_file(records, kind=75),
        "v5_hcp_state.dat": v5_file([(b"HCP_DE01", v5_record(b"HCP_DE01", [v5_answer(14, b"health care")]))],
                                    kind=12, state=b"DE"),
        "v5_record_100.dat": v5_file([(b"PMNOTE10", v5_record(b"PMNOTE10", [v5_answer(14, b"ten")])),
                                       (b"PMNOTE50", v5_record(b"PMNOTE50", [v5_answer(14, b"fifty")]))]),
        "v5_answers_past_record.dat": v5_file([(b"PMNOTE01", v5_record(
            b"PMNOTE01", [v5_answer(14, b"first"), v5_answer(14, b"second")], count=3))]),
        "v5_answer_past_area.dat": v5_file([(b"PMNOTE01", v5_record(
            b"PMNOTE01", [v5_answer(14, b"abcd", area=4, length=200)]))]),
        "v5_answer_past_record_end.dat": v5_file([(b"PMNOTE01", v5_record(
            b"PMNOTE01", [v5_answer(14, b"abcd", area=250, length=250)[:8 + 4]]))]),
        "v5_201_answers.dat": v5_file([(b"PMNOTE01", v5_record(
            b"PMNOTE01", [v5_answer(14, b"a%d" % i) for i in range(1, 202)]))]),
        "v5_count_huge.dat": v5_file([(b"PMNOTE01", v5_record(b"PMNOTE01", [v5_answer(14, b"only")], count=65535, items=1))]),
        "v5_highest_number.dat": v5_file(records, entries=[
            (b"XYZ99ABC", 10, 0), (b"XYZ07ABC", 10, 0), (b"XYZ12ABC", 10, 0), (b"XYZ4QABC", 10, 0),
            (b"XYZ88ABC", 10, 0)], entry_count=3),
        "v5_highest_letters.dat": v5_file(records, entry_count=len(records)),
    }
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    with open(os.path.join(out, "persinfo_v5.dat"), "wb") as f:
        f.write(v5_file([(p[2:10], p) for p in persons], kind=46))
    # The same book with records that give no answer 5 between the persons:
    # one whose answer 5 is empty (it names a third Smith) and one that
    # holds three answers only. Neither is a person.
    empty_five = v5_record(b"PRSNFO03", person_answers_v5(b"Eve Smith", b"", b"Dover", b"DE", b"19901",
                                                          b"555-0133", b"Smith"))
    short = v5_record(b"PRSNFO06", [v5_answer(14, b"a"), v5_answer(14, b"b"), v5_answer(14, b"c")])
    book = persons[:2] + [empty_five] + persons[2:3] + [short] + persons[3:]
    with open(os.path.join(out, "persinfo_v5_unnamed.dat"), "wb") as f:
        f.write(v5_file([(p[2:10], p) for p in book], kind=46))
    # A rebuilt directory over a file that ends in zero bytes.
    with open(os.path.join(out, "persinfo_v5_zero_tail.dat"), "wb") as f:
        f.write(v5_file([(p[2:10], p) for p in persons], kind=46, rebuild=True, trailing=b"\0" * 100))


# ------------------------------------------------------------ versions 6, 7

def rotate_password(text):
    """The stored password as the program forms it: each byte, from the last
    to the first, shifted right by three as a signed byte, with the low three
    bits of the byte before it (for the first byte: of the last) on top. For
    text below 0x80 that is the text as one bit string rotated right by 3."""
    if not text:
        return b""
    result = bytearray(text)
    wrapped = text[-1] & 7
    for i in range(len(text) - 1, -1, -1):
        value = text[i] - 256 if text[i] >= 0x80 else text[i]
        shifted = (value >> 3) & 0xFF
        carried = wrapped if i == 0 else text[i - 1] & 7
        result[i] = shifted | (carried << 5)
    if all(b < 0x80 for b in text):
        bits = len(text) * 8
        value = int.from_bytes(text, "big")
        rotated = ((value >> 3) | ((value & 7) << (bits - 3))) & ((1 << bits) - 1)
        assert bytes(result) == rotated.to_bytes(len(text), "big")
    return bytes(result)


def v6_header(version=0x0600, code=b"GENPOA", password=b"", key_length=8, index_size=0, title=TITLE,
              checksum_delta=0, after_password=b""):
    header = bytearray(256)
    header[0:len(title)] = title
    struct.pack_into("<HHH", header, 80, version, key_length, index_size)
    header[86:86 + len(code)] = code
    stored = rotate_password(password)
    header[98:98 + len(stored)] = stored
    header[118:118 + len(after_password)] = after_password
    struct.pack_into("<H", header, 254, (sum(header[:254]) + checksum_delta) & 0xFFFF)
    return bytes(header)


def v6_answer(type_code, text, flags=0, text_length=None, stored_length=None):
    if text_length is None:
        text_length = len(text)
    if stored_length is None:
        stored_length = len(text)
    body = text + (b"\0" if len(text) % 2 else b"")
    return struct.pack("<H4sHHH", flags, b"\0" * 4, type_code, text_length, stored_length) + body


def v6_data(answers, count=None):
    if count is None:
        count = len(answers)
    return struct.pack("<HH", count, 0) + b"".join(answers)


def v6_record(key, data, span=None, used=None, signature=0x1234ABCD):
    if span is None:
        span = len(data)
    if used is None:
        used = len(data)
    return struct.pack("<IHH8s", signature, span, used, key) + data.ljust(span, b"\0")[:span]


def v6_file(records, **header):
    return v6_header(**header) + b"".join(records)


def person_answers_v6(name, address, city, state, zip_code, phone, list_name, business=b""):
    texts = {5: address, 6: b"Suite 2", 7: city, 9: state, 10: zip_code, 12: phone, 13: b"12",
             14: b"555-0101", 15: b"7", 16: b"555-0199", 21: name, 34: business, 53: list_name}
    return v6_data([v6_answer(14, texts.get(i, b"")) for i in range(1, 54)])


def write_v6(out):
    long_text = bytes((0x61 + i % 26) for i in range(3000))
    doc = v6_data([
        v6_answer(14, b"Jane Roe"),
        v6_answer(3, b"01/02/1998"),
        v6_answer(2, b"1,234,567"),
        v6_answer(5, b"X"),
        v6_answer(6, b"\x04"),
        v6_answer(9, b""),                         # empty text with a type code
        v6_answer(1, b"", flags=0x4040),            # long answer in WF010007
        v6_answer(1, b"", flags=0x4000),            # long answer without sub-record
        v6_answer(1, b"", flags=0x4040),            # long answer whose sub-record is missing
        v6_answer(14, b"abc", text_length=40),      # text length past the stored text
        v6_answer(0, b"zero type"),                 # type 0: no terminator written
    ])
    records = [
        v6_record(b"GENPOA01", doc),
        v6_record(b"WF010007", b"A long answer kept in a record of its own."),
        v6_record(b"WF010001", b"never used"),
        v6_record(b"SAFEKEEP", v6_data([v6_answer(5, b"X"), v6_answer(1, b"", flags=0x4040)])),
        v6_record(b"WF010002", b"long note of record 501"),
        v6_record(b"WF499000", b"long note of record 999"),  # WF4990002 cut to 8
        v6_record(b"NOTE0001", b"A note on the document.\0"),
        v6_record(b"GENPOA02", v6_data([v6_answer(14, b"free slot")]), used=0),
        v6_record(b"GENPOA03", v6_data([v6_answer(14, b"old value")])),
        v6_record(b"GENPOA03", v6_data([v6_answer(14, b"new value")])),
        v6_record(b"GENPOA04", v6_data([v6_answer(14, b"one"), v6_answer(14, b"two")], count=5)),
        v6_record(b"GENPOA05", v6_data([v6_answer(14, long_text)])),
        v6_record(b"WF060001", long_text),
        v6_record(b"GENPOA06", v6_data([v6_answer(1, b"", flags=0x4040)])),
        v6_record(b"GENPOA07", v6_data([])),
        v6_record(b"GENPOA08", b"\x07"),
    ]
    persons = [
        v6_record(b"PRSNFO00", person_answers_v6(b"Ann Smith", b"12 Oak Street", b"Dover", b"DE", b"19901",
                                                 b"555-0100", b"Smith")),
        v6_record(b"PRSNFO01", person_answers_v6(b"Bob Smith", b"4 Elm Road", b"Newark", b"DE", b"19711",
                                                 b"555-0111", b"Smith")),
        v6_record(b"PRSNFO05", person_answers_v6(b"Carla Diaz", b"1 Main St", b"Lewes", b"DE", b"19958",
                                                 b"555-0155", b"Acme Corp", business=b"X")),
        v6_record(b"PRSNFO07", person_answers_v6(b"Dan Ode", b"9 Pine Ave", b"Milford", b"DE", b"19963",
                                                 b"555-0177", b"Ode", business=b"XX")),
    ]
    full = records + persons
    many = [v6_record(b"GENPOA%02d" % i, v6_data([v6_answer(14, b"r%d" % i)])) for i in range(17)]
    files = {
        "v6_0.dat": v6_file(full, version=0x0600, index_size=64),
        "v6_2.dat": v6_file(full, version=0x0602, index_size=64),
        "v7_0.dat": v6_file(full, version=0x0700, index_size=64),
        "v7_1_genpoa.dat": v6_file(full, version=0x0701, index_size=64),
        "v7_1_other.dat": v6_file(full, version=0x0701, code=b"PMNOTE", index_size=64),
        "v6_password.dat": v6_file(full, password=b"Secret", index_size=64),
        "v6_password_20.dat": v6_file(full, password=b"ABCDEFGHIJKLMNOPQRST", index_size=64, after_password=b"\x01"),
        "v6_password_high.dat": v6_file(full, password=b"K\xe9y\xfc", index_size=64),
        "v6_bad_checksum.dat": v6_file(full, index_size=64, checksum_delta=1),
        "v6_bad_title.dat": v6_file(full, index_size=64, title=b"Corvale Technology Legal data File"),
        "v6_key_length.dat": v6_file(full, index_size=64, key_length=10),
        "v6_short_header.dat": v6_header()[:255],
        "v6_bad_signature.dat": v6_file(records[:2] + [v6_record(b"GENPOA09", b"xx", signature=0x1234ABCE)]),
        "v6_record_past_end.dat": v6_file(records[:1] + [v6_record(b"GENPOA09", b"xx", span=4)[:-2]],
                                          index_size=64),
        "v6_head_past_end.dat": v6_file(records[:1], index_size=64) + b"\xCD\xAB\x34\x12\0\0",
        "v6_used_past_span.dat": v6_file([v6_record(b"GENPOA02", v6_data([v6_answer(14, b"before")])),
                                          v6_record(b"GENPOA01", doc, used=len(doc) + 100),
                                          v6_record(b"GENPOA03", v6_data([v6_answer(14, b"after")]))],
                                         index_size=64),
        "v6_empty_chain.dat": v6_file([]),
        "v6_index_16_full.dat": v6_file(many, index_size=0),
        "v6_index_17.dat": v6_file(many, index_size=17),
        "v6_index_too_big.dat": v6_file(many[:1], index_size=5000),
        "v6_code_unterminated.dat": v6_file([v6_record(b"ABCDEFGH", v6_data([v6_answer(14, b"x")]))],
                                            code=b"ABCDEFGHIJKL", index_size=64),
    }
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    with open(os.path.join(out, "persinfo_v6.dat"), "wb") as f:
        f.write(v6_file(persons, version=0x0602, code=b"GENADD"))
    with open(os.path.join(out, "persinfo_v7.dat"), "wb") as f:
        f.write(v6_file(persons, version=0x0700, code=b"GENADD"))
    # A person record whose used length runs past its span, between the
    # good ones.
    damaged = v6_record(b"PRSNFO03", person_answers_v6(b"Eve Moss", b"3 Bay Rd", b"Dover", b"DE", b"19901",
                                                       b"555-0133", b"Moss"))
    damaged = damaged[:6] + struct.pack("<H", struct.unpack_from("<H", damaged, 4)[0] + 1) + damaged[8:]
    with open(os.path.join(out, "persinfo_v6_damaged.dat"), "wb") as f:
        f.write(v6_file(persons[:2] + [damaged] + persons[2:], version=0x0602, code=b"GENADD"))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    write_v5(out)
    write_v6(out)
    with open(os.path.join(out, "not_a_data_file.dat"), "wb") as f:
        f.write(b"This is plain text, not a data file of any version.\n" * 20)


if __name__ == "__main__":
    main()
