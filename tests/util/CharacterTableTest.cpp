/*
 * Checks the character table and the lookup that reads it. The table has a front part indexed
 * directly by code point, then rows sorted by code point, then one end row that stands for
 * characters not found. The first tests check this layout and the links between upper and lower
 * case, on which lookup and case mapping can rely. The later ones compare telling rows field by
 * field and test lookups in gaps and beyond the table.
 */
#include "util/CharacterTable.h"

#include <gtest/gtest.h>

#include <iterator>

namespace tovi::util {
namespace {

// Gaps in the direct part and the end row carry kInvalidCodePoint and so describe no character.
bool describes(const CharacterInfo& row)
{
    return row.codePoint != kInvalidCodePoint;
}

TEST(CharacterTable, HasTheStatedCounts)
{
    int described = 0, upper = 0, lower = 0, restricted = 0;
    for (const CharacterInfo& row : kCharacterTable) {
        if (describes(row)) {
            ++described;
            upper += row.subcategory == CharacterSubcategory::kUpperCase;
            lower += row.subcategory == CharacterSubcategory::kLowerCase;
            restricted += row.inRestrictedSet;
        }
    }
    EXPECT_EQ(std::size(kCharacterTable), 650u);
    // The subtracted 1 is the end row. With 650 rows in all, 137 sorted rows leave 512 direct
    // ones, for U+0000 to U+01FF.
    EXPECT_EQ(kCharacterTableRows - kDirectCharacterRows - 1, 137u);
    EXPECT_EQ(described, 481);
    EXPECT_EQ(upper, 200);
    EXPECT_EQ(lower, 205);
    EXPECT_EQ(restricted, 186);
}

TEST(CharacterTable, DirectRowsAreIndexedByCodePoint)
{
    for (std::size_t i = 0; i < kDirectCharacterRows; ++i) {
        const CharacterInfo& row = kCharacterTable[i];
        if (describes(row)) {
            // In this part a row's position is its code point; inserting or removing a row would
            // shift all later ones.
            EXPECT_EQ(row.codePoint, i);
        } else {
            EXPECT_EQ(row.category, CharacterCategory::kNotInTable) << i;
            EXPECT_EQ(row.subcategory, CharacterSubcategory::kNotInTable) << i;
        }
    }
}

TEST(CharacterTable, SortedRowsAscendFromU0218ToTheEuroAndEndWithTheEndRow)
{
    EXPECT_EQ(kCharacterTable[kDirectCharacterRows].codePoint, 0x0218);
    EXPECT_EQ(kCharacterTable[kCharacterTableRows - 2].codePoint, 0x20AC);
    // Compares each sorted row with the one before it and stops short of the end row, whose code
    // point is no character. Strict order also rules out duplicates.
    for (std::size_t i = kDirectCharacterRows + 1; i < kCharacterTableRows - 1; ++i) {
        EXPECT_LT(kCharacterTable[i - 1].codePoint, kCharacterTable[i].codePoint);
    }
    const CharacterInfo& end = kCharacterTable[kCharacterTableRows - 1];
    EXPECT_EQ(end.codePoint, kInvalidCodePoint);
    EXPECT_EQ(end.category, CharacterCategory::kNotInTable);
}

TEST(CharacterTable, CasePartnersAreMutualWhereBothHaveOne)
{
    for (const CharacterInfo& row : kCharacterTable) {
        // U+1E9E is left out because its link runs one way: it points to ß, while ß has no
        // partner.
        if (describes(row) && row.casePartner != 0 && row.codePoint != 0x1E9E) {
            const CharacterInfo& partner = lookupCharacter(static_cast<CodePoint>(row.casePartner));
            EXPECT_EQ(partner.casePartner, row.codePoint) << std::hex << row.codePoint;
            // Partners must differ in subcategory, so two capitals cannot be linked by mistake.
            EXPECT_NE(partner.subcategory, row.subcategory) << std::hex << row.codePoint;
        }
    }
}

struct RowCase {
    CodePoint codePoint;
    std::uint32_t category;
    std::uint32_t subcategory;
    std::uint16_t latin9Byte;
    std::uint16_t inRestrictedSet;
    std::uint32_t casePartner;
};

class TellingRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(TellingRows, MatchTheirDerivation)
{
    const RowCase& c = GetParam();
    const CharacterInfo& row = lookupCharacter(c.codePoint);
    // A missing character would give the end row, so the code point is compared first.
    EXPECT_EQ(row.codePoint, c.codePoint);
    EXPECT_EQ(row.category, c.category);
    EXPECT_EQ(row.subcategory, c.subcategory);
    EXPECT_EQ(row.latin9Byte, c.latin9Byte);
    EXPECT_EQ(row.inRestrictedSet, c.inRestrictedSet);
    EXPECT_EQ(row.casePartner, c.casePartner);
}

// latin9Byte is the position in Latin-9, or 0 if the character has none. The euro sign sits at
// 164, which is 0xA4, so U+00A4 itself has 0; Œ, Š and Ÿ likewise have positions that differ from
// their code points. U+0130 and U+0131 have no case partner, which keeps both unchanged in case
// mapping.
INSTANTIATE_TEST_SUITE_P(Rows, TellingRows, ::testing::Values(
    RowCase{0x0009, 0, 1, 9, 0, 0},
    RowCase{0x0020, 14, 15, 32, 1, 0},
    RowCase{0x00C4, 5, 6, 196, 1, 0x00E4},
    RowCase{0x00A4, 8, 13, 0, 0, 0},
    RowCase{0x20AC, 8, 13, 164, 1, 0},
    RowCase{0x0152, 5, 6, 188, 1, 0x0153},
    RowCase{0x0160, 5, 6, 166, 1, 0x0161},
    RowCase{0x00A9, 8, 0, 169, 0, 0},
    RowCase{0x01F0, 5, 7, 0, 0, 0},
    RowCase{0x00AA, 5, 7, 170, 1, 0},
    RowCase{0x00A7, 8, 0, 167, 1, 0},
    RowCase{0x00B6, 8, 0, 182, 0, 0},
    RowCase{0x00B7, 4, 0, 183, 0, 0},
    RowCase{0x00AB, 4, 11, 171, 1, 0},
    RowCase{0x0028, 4, 16, 40, 1, 0},
    RowCase{0x002D, 4, 18, 45, 1, 0},
    RowCase{0x005F, 4, 19, 95, 1, 0},
    RowCase{0x005E, 8, 9, 94, 1, 0},
    RowCase{0x00D7, 8, 10, 215, 1, 0},
    RowCase{0x00BD, 2, 0, 0, 0, 0},
    RowCase{0x0037, 2, 3, 55, 1, 0},
    RowCase{0x1E9E, 5, 6, 0, 0, 0x00DF},
    RowCase{0x00DF, 5, 7, 223, 1, 0},
    RowCase{0x00FF, 5, 7, 255, 1, 0x0178},
    RowCase{0x0178, 5, 6, 190, 1, 0x00FF},
    RowCase{0x00B5, 5, 7, 181, 1, 0},
    RowCase{0x0130, 5, 6, 0, 0, 0},
    RowCase{0x0131, 5, 7, 0, 0, 0},
    RowCase{0x0259, 5, 7, 0, 0, 0x018F}));

TEST(LookupCharacter, CodePointsOutsideTheTableGiveAnEmptyRow)
{
    // U+0000 and U+007F fall into the direct part but hit undescribed rows, not the end row.
    EXPECT_EQ(lookupCharacter(0x0000).codePoint, kInvalidCodePoint);
    EXPECT_EQ(lookupCharacter(0x007F).codePoint, kInvalidCodePoint);
    // Comparing addresses shows which row was reached, which equal contents could not.
    EXPECT_EQ(&lookupCharacter(0x00A0), &kCharacterTable[0x00A0]);
    EXPECT_EQ(&lookupCharacter(0x4E2D), &kCharacterTable[kCharacterTableRows - 1]);
    // U+021C lies within the sorted range but has no row, so the search must end at the end row as
    // it does for U+4E2D.
    EXPECT_EQ(&lookupCharacter(0x021C), &kCharacterTable[kCharacterTableRows - 1]);
    EXPECT_EQ(&lookupCharacter(0xFFFF), &kCharacterTable[kCharacterTableRows - 1]);
    // The end row must not count as a hit.
    EXPECT_FALSE(isInCharacterTable(0xFFFF));
    EXPECT_FALSE(isInCharacterTable(0x4E2D));
    EXPECT_TRUE(isInCharacterTable(0x1EF9));
}

} // namespace
} // namespace tovi::util
