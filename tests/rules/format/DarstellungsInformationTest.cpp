/*
 * Checks the settings store: reading absent keys, replacing values, sub-keys, the refusal of empty
 * keys, and copying. An absent key reads as the text "null", so a value read back cannot tell
 * whether an entry exists; hasEntry can.
 */
#include "rules/format/DarstellungsInformation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ravlinrules_52_0 {
namespace {

TEST(DarstellungsInformationTest, AbsentKeysReadAsNull)
{
    DarstellungsInformation info;
    EXPECT_TRUE(info.isEmpty());
    EXPECT_EQ("null", info.get("DezimalTrenner"));
    // Compares addresses: get returns a reference, and both absent keys must lead to the same
    // string object.
    EXPECT_EQ(&info.get("a"), &info.get("b"));
    info.set("WertWahr", "null");
    EXPECT_EQ("null", info.get("WertWahr"));
    EXPECT_TRUE(info.hasEntry("WertWahr"));
    EXPECT_FALSE(info.hasEntry("WertFalsch"));
}

TEST(DarstellungsInformationTest, SetReplacesAndSubKeysAreApart)
{
    DarstellungsInformation info;
    info.set("WertWahr", "ja");
    info.set("WertWahr", "X");
    info.set("WertFalsch", "Feld1", "nein");
    EXPECT_EQ("X", info.get("WertWahr"));
    EXPECT_EQ("nein", info.get("WertFalsch", "Feld1"));
    // The value stored under the sub-key is not visible under the bare key, neither to get nor to
    // hasEntry.
    EXPECT_EQ("null", info.get("WertFalsch"));
    EXPECT_FALSE(info.hasEntry("WertFalsch"));
}

TEST(DarstellungsInformationTest, EmptyKeyIsRefused)
{
    DarstellungsInformation info;
    try {
        info.set("", "x");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = 'x')",
                     e.what());
    }
    EXPECT_THROW(info.set("", "sub", "x"), std::runtime_error);
    // The refused calls must not leave an entry behind.
    EXPECT_TRUE(info.isEmpty());
}

TEST(DarstellungsInformationTest, CopiesAreIndependent)
{
    DarstellungsInformation info;
    info.set("DatumTrenner", ".");
    DarstellungsInformation kopie(info);
    kopie.set("DatumTrenner", "/");
    EXPECT_EQ(".", info.get("DatumTrenner"));
    EXPECT_EQ("/", kopie.get("DatumTrenner"));
}

} // namespace
} // namespace ravlinrules_52_0
