/*
 * Finds the table row of a code point, by index for low ones and by scanning for the rest.
 */
#include "util/CharacterTable.h"

namespace tovi::util {

const CharacterInfo& lookupCharacter(CodePoint codePoint)
{
    if (codePoint < kDirectCharacterRows) {
        return kCharacterTable[codePoint];
    }
    std::size_t row = kDirectCharacterRows;
    while (kCharacterTable[row].codePoint != codePoint && kCharacterTable[row].codePoint != kInvalidCodePoint) {
        ++row;
    }
    return kCharacterTable[row];
}

bool isInCharacterTable(CodePoint codePoint)
{
    // kInvalidCodePoint also marks the row that ends the scan, so it would match itself there.
    return codePoint != kInvalidCodePoint && lookupCharacter(codePoint).codePoint == codePoint;
}

} // namespace tovi::util
