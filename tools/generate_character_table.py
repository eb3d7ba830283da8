#!/usr/bin/env python3
"""Generates util/CharacterTableData.cpp, the character table of the UTF-8 utilities.

Usage: python3 tools/generate_character_table.py [UnicodeData.txt] > util/CharacterTableData.cpp

Reads the general categories and simple case mappings from UnicodeData.txt (default: Debian's
/usr/share/unicode/UnicodeData.txt of the package unicode-data) and the Latin-9 bytes from
Python's iso8859_15 codec. The table has 512 rows indexed by code point, 137 sorted rows of
further code points and an end row; the script refuses to write a table whose counts differ
from the ones the library relies on.
"""

import sys

DEFAULT_UNICODE_DATA = "/usr/share/unicode/UnicodeData.txt"

DIRECT_ROWS = 512
NO_CHARACTER = 0xFFFF
NOT_IN_TABLE = 20

# The code points the table describes, as inclusive ranges.
DIRECT_RANGES = [
    (0x0009, 0x000A), (0x000D, 0x000D), (0x0020, 0x007E), (0x00A1, 0x00AC), (0x00AE, 0x0107),
    (0x010A, 0x011B), (0x011E, 0x0123), (0x0126, 0x0131), (0x0134, 0x015B), (0x015E, 0x016B),
    (0x016E, 0x017E), (0x018F, 0x018F), (0x01A0, 0x01A1), (0x01AF, 0x01B0), (0x01B7, 0x01B7),
    (0x01CD, 0x01D4), (0x01DE, 0x01DF), (0x01E4, 0x01F0), (0x01F4, 0x01F5), (0x01FA, 0x01FF),
]
SORTED_RANGES = [
    (0x0218, 0x021B), (0x021E, 0x021F), (0x022A, 0x022B), (0x022E, 0x0233), (0x0259, 0x0259),
    (0x0292, 0x0292), (0x1E02, 0x1E03), (0x1E0A, 0x1E0B), (0x1E10, 0x1E11), (0x1E1E, 0x1E21),
    (0x1E24, 0x1E27), (0x1E30, 0x1E31), (0x1E40, 0x1E41), (0x1E44, 0x1E45), (0x1E56, 0x1E57),
    (0x1E60, 0x1E63), (0x1E6A, 0x1E6B), (0x1E80, 0x1E85), (0x1E8C, 0x1E93), (0x1E9E, 0x1E9E),
    (0x1EA0, 0x1EA7), (0x1EAA, 0x1EAC), (0x1EAE, 0x1EC1), (0x1EC4, 0x1ED3), (0x1ED6, 0x1EDD),
    (0x1EE4, 0x1EF9), (0x20AC, 0x20AC),
]

# Unicode general category -> (category, subcategory).
CATEGORIES = {
    "Cc": (0, 1), "Nd": (2, 3), "No": (2, 0), "Po": (4, 0), "Pi": (4, 11), "Pf": (4, 12),
    "Ps": (4, 16), "Pe": (4, 17), "Pd": (4, 18), "Pc": (4, 19), "Lu": (5, 6), "Ll": (5, 7),
    "So": (8, 0), "Sk": (8, 9), "Sm": (8, 10), "Sc": (8, 13), "Zs": (14, 15),
}
# Characters the table classifies differently from Unicode.
CATEGORY_OVERRIDES = {0x00AA: (5, 7), 0x00BA: (5, 7), 0x00A7: (8, 0), 0x00B6: (8, 0)}
UPPER, LOWER = 6, 7
NO_CASE_PARTNER = {0x0130, 0x0131}
# Latin-9 characters left out of the restricted set.
NOT_RESTRICTED = {0x00A9, 0x00B6, 0x00B7}

EXPECTED = {"rows": 650, "described": 481, "sorted": 137, "upper": 200, "lower": 205,
            "restricted": 186}


def expand(ranges):
    return [c for first, last in ranges for c in range(first, last + 1)]


def read_unicode_data(path):
    data = {}
    with open(path, encoding="ascii") as f:
        for line in f:
            fields = line.rstrip("\n").split(";")
            code = int(fields[0], 16)
            if code > 0xFFFF:
                break
            data[code] = (fields[2], int(fields[12], 16) if fields[12] else 0,
                          int(fields[13], 16) if fields[13] else 0)
    return data


def latin9_byte(code):
    try:
        return chr(code).encode("iso8859_15")[0]
    except UnicodeEncodeError:
        return 0


def describe(code, unicode_data, contained):
    general, upper, lower = unicode_data[code]
    category = CATEGORY_OVERRIDES.get(code) or CATEGORIES.get(general)
    if category is None:
        raise SystemExit(f"U+{code:04X} has the general category {general}, which the table has no value for")
    byte = latin9_byte(code)
    restricted = 1 if byte >= 0x20 and code not in NOT_RESTRICTED else 0
    partner = {UPPER: lower, LOWER: upper}.get(category[1], 0)
    if partner not in contained or code in NO_CASE_PARTNER:
        partner = 0
    return (code, category[0], category[1], byte, restricted, partner)


def build_rows(unicode_data):
    direct, sorted_part = expand(DIRECT_RANGES), expand(SORTED_RANGES)
    contained = set(direct) | set(sorted_part)
    empty = (NO_CHARACTER, NOT_IN_TABLE, NOT_IN_TABLE, 0, 0, 0)
    rows = [empty] * DIRECT_ROWS
    for code in direct:
        rows[code] = describe(code, unicode_data, contained)
    rows += [describe(code, unicode_data, contained) for code in sorted_part]
    rows.append(empty)
    return rows


def check_counts(rows):
    described = [r for r in rows if r[0] != NO_CHARACTER]
    counts = {
        "rows": len(rows),
        "described": len(described),
        "sorted": len(rows) - DIRECT_ROWS - 1,
        "upper": sum(1 for r in described if r[2] == UPPER),
        "lower": sum(1 for r in described if r[2] == LOWER),
        "restricted": sum(r[4] for r in described),
    }
    if counts != EXPECTED:
        raise SystemExit(f"unexpected table counts {counts}, expected {EXPECTED}")


def write_table(rows, source, out):
    out.write(f"""// The character table of the UTF-8 utilities, generated from {source} and ISO 8859-15.
// Do not edit: regenerate with
//   python3 tools/generate_character_table.py > util/CharacterTableData.cpp
// Row fields: code point, category, subcategory, Latin-9 byte, in restricted set, case partner.
#include "util/CharacterTable.h"

namespace tovi::util {{

const CharacterInfo kCharacterTable[kCharacterTableRows] = {{
""")
    for index, (code, category, subcategory, byte, restricted, partner) in enumerate(rows):
        label = f"U+{code:04X}" if code != NO_CHARACTER else ("end" if index >= DIRECT_ROWS else "none")
        out.write(f"    {{0x{code:04X}, {category}, {subcategory}, {byte}, {restricted}, 0x{partner:04X}}}, // {label}\n")
    out.write("};\n\n} // namespace tovi::util\n")


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_UNICODE_DATA
    rows = build_rows(read_unicode_data(source))
    check_counts(rows)
    write_table(rows, source, sys.stdout)


if __name__ == "__main__":
    main()
