/*
 * Checks a data view that stores text values under external identifiers: how values are kept and
 * read back, in which order the iterator visits them and how an identifier is written as a field
 * key. Values go in through setWert and come out through getWert or createIterator. The key test
 * stores nothing first, because getFeldschluessel works from the identifier it is given.
 */
#include "rules/eval/data/DatenImpl.h"

#include "rules/eval/identifiers/RtExternalIdentifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ravlinrules_52_0 {
namespace {

using Ext = RtExternalIdentifier;

TEST(DatenImplTest, KeepsTheFirstValueOfAnIdentifier)
{
    DatenImpl daten;
    const Ext id("/Kunde/Betrag", {1, 2}, 3);
    daten.setWert(id, "12,50");
    // A second value for an equal identifier is dropped without an error, so the first writer
    // wins.
    daten.setWert(id, "99,00");
    EXPECT_EQ("12,50", daten.getWert(&id));
    // Another USB, index or path is another identifier.
    const Ext otherUsb("/Kunde/Betrag", {1, 2});
    const Ext otherIndex("/Kunde/Betrag", {1, 3}, 3);
    // An identifier without a stored value reads as the empty text, the same answer a null pointer
    // gets.
    EXPECT_EQ("", daten.getWert(&otherUsb));
    EXPECT_EQ("", daten.getWert(&otherIndex));
    EXPECT_EQ("", daten.getWert(nullptr));
}

TEST(DatenImplTest, IteratesInIdentifierOrder)
{
    DatenImpl daten;
    // createIterator returns a raw pointer that the caller must delete, hence the unique_ptr.
    const std::unique_ptr<IDatenIterator> empty(daten.createIterator());
    EXPECT_FALSE(empty->hasNext());

    // The insertion order differs from the expected one. The name decides first, so "/B" comes
    // last; within "/A" a missing USB sorts before USB 5, and then index 1 before 2.
    daten.setWert(Ext("/B", {1}), "b");
    daten.setWert(Ext("/A", {2}), "a2");
    daten.setWert(Ext("/A", {1}, 5), "a1@5");
    daten.setWert(Ext("/A", {1}), "a1");
    std::vector<std::pair<std::string, std::string>> seen;
    const std::unique_ptr<IDatenIterator> it(daten.createIterator());
    for (; it->hasNext(); it->next()) {
        seen.emplace_back(daten.getFeldschluessel(it->getIdentifier()), it->getWert());
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"/[]/A[1]", "a1"}, {"/[]/A[2]", "a2"}, {"/[5]/A[1]", "a1@5"}, {"/[]/B[1]", "b"}};
    EXPECT_EQ(expected, seen);
}

struct KeyCase {
    Ext identifier;
    std::string expected;
};

TEST(DatenImplTest, WritesFieldKeysWithUsbAndIndices)
{
    const std::vector<KeyCase> cases = {
        {Ext("X/Y/Z", {1, 2, 3}, 5), "/[5]/X[1]/Y[2]/Z[3]"},
        {Ext("X/Y/Z", {1, 2, 3}), "/[]/X[1]/Y[2]/Z[3]"},
        // A leading '/' starts no empty step.
        {Ext("/X/Y/Z", {1, 2, 3}, 5), "/[5]/X[1]/Y[2]/Z[3]"},
        {Ext("/Kunde", {4}, 0), "/[0]/Kunde[4]"},
        {Ext("/Kunde/Betrag", {4, 7}), "/[]/Kunde[4]/Betrag[7]"},
        // Middle steps get their index only when every step has one; first and last always.
        {Ext("/X/Y/Z", {1, 3}), "/[]/X[1]/Y[]/Z[3]"},
        {Ext("/W/X/Y/Z", {1, 2, 3, 4, 5}), "/[]/W[1]/X[]/Y[]/Z[5]"},
        {Ext("/X/Y", {1, -4}), "/[]/X[1]/Y[-4]"},
        // No index: empty brackets.
        {Ext("/X/Y/Z", {}), "/[]/X[]/Y[]/Z[]"},
        {Ext("/X", {}, 2), "/[2]/X[]"},
        {Ext("", {1}), "/[]/[1]"},
    };
    DatenImpl daten;
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.expected);
        // A key starts with the USB in brackets, left empty when there is none, and then takes the
        // path steps. With five indices for "/W/X/Y/Z" the counts differ, so W gets the first
        // index 1, Z the last index 5, and X and Y stay empty.
        EXPECT_EQ(c.expected, daten.getFeldschluessel(&c.identifier));
    }
    EXPECT_EQ("", daten.getFeldschluessel(nullptr));
}

} // namespace
} // namespace ravlinrules_52_0
