/*
 * Checks the containers for the values of a data block: the block itself, its additional Mivo data
 * and the list that holds blocks. Values are stored under identifiers made of a path, indices and
 * an optional number, and iterators return them in identifier order. Reads tolerate null or
 * unknown identifiers and give an empty text, whereas writes with an identifier lacking indices
 * throw.
 */
#include "comp/tovioxa2/OXADaten.h"
#include "comp/tovioxa2/OXANutzdatenListe.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tovi::oxa2 {
namespace {

using ravlinrules_52_0::IDatenIterator;
using ravlinrules_52_0::IMivoDatenIterator;

// Flattens a block into "path=value" texts so that order and content can be compared in one step.
// The iterator is allocated by the block and owned by the caller, hence the unique_ptr.
std::vector<std::string> walk(const OXADaten& daten)
{
    std::vector<std::string> seen;
    const std::unique_ptr<IDatenIterator> it(daten.createIterator());
    for (; it->hasNext(); it->next()) {
        seen.push_back(OXAIdentifier::toText(*it->getIdentifier()) + "=" + it->getWert());
    }
    return seen;
}

TEST(OXADaten, NullAndAbsentIdentifiersReadEmpty)
{
    OXADaten daten("Block");
    daten.setWert(OXAIdentifier("/A/B", {1, 1}), "x");
    EXPECT_EQ(daten.getWert(nullptr), "");
    EXPECT_EQ(daten.getFeldschluessel(nullptr), "");
    const OXAIdentifier other("/A/B", {1, 2});
    EXPECT_EQ(daten.getWert(&other), "");
    const OXAIdentifier noIndex = OXAIdentifier::withDefaultIndices("plain", true);
    EXPECT_EQ(daten.getWert(&noIndex), "") << "an identifier without indices is absent, not an error";
    const OXAIdentifier same("/A/B", {1, 1});
    EXPECT_EQ(daten.getWert(&same), "x");
    // The field key is the block name followed by the path with each index in brackets.
    EXPECT_EQ(daten.getFeldschluessel(&same), "Block/A[1]/B[1]");
}

// addWert reports false and keeps the old value when the identifier exists; setWert replaces it
// without notice.
TEST(OXADaten, SetOverwritesAddKeeps)
{
    OXADaten daten;
    const OXAIdentifier id("/A", {1});
    EXPECT_TRUE(daten.addWert(id, "first"));
    EXPECT_FALSE(daten.addWert(id, "second"));
    EXPECT_EQ(daten.getWert(&id), "first");
    daten.setWert(id, "third");
    EXPECT_EQ(daten.getWert(&id), "third");
    EXPECT_TRUE(daten.hatWert(id));
    // The same kind of identifier only reads as empty in getWert; storing under it is an error.
    EXPECT_THROW(daten.setWert(OXAIdentifier::withDefaultIndices("plain", true), "x"), std::invalid_argument);
}

// Insertion order does not matter: /A sorts before /B, and for the same path and index the number
// 3 sorts before 7.
TEST(OXADaten, IteratesInIdentifierOrderWithSmallerUsbFirst)
{
    OXADaten daten;
    EXPECT_TRUE(walk(daten).empty());
    daten.setWert(OXAIdentifier("/B", {1}), "b");
    daten.setWert(OXAIdentifier("/A", {1}, 7), "a7");
    daten.setWert(OXAIdentifier("/A", {1}, 3), "a3");
    EXPECT_EQ(walk(daten), (std::vector<std::string>{"/A[1]=a3", "/A[1]=a7", "/B[1]=b"}));

    const std::unique_ptr<tovi::plugin2::iface::IPrintDatenIterator> print(daten.createPrintIterator());
    ASSERT_TRUE(print->hasNext());
    EXPECT_EQ(print->getPrintIdentifier()->getUsbNummer(), 3);
    // Three steps over three entries lead to the end, where the identifier is null and must not be
    // dereferenced.
    print->next();
    print->next();
    print->next();
    EXPECT_FALSE(print->hasNext());
    EXPECT_EQ(print->getPrintIdentifier(), nullptr);
}

TEST(OXADaten, IteratorsStayAtTheEndOnceTheWalkIsOver)
{
    OXADaten daten;
    daten.setWert(OXAIdentifier("/A", {1}), "a");
    OXAMivoDaten mivo;
    mivo.setWert(OXAIdentifier("/M", {1}), "m");
    const std::unique_ptr<IDatenIterator> it(daten.createIterator());
    const std::unique_ptr<IMivoDatenIterator> mivoIt(mivo.createIterator());
    // With one entry the first step already reaches the end; the other two must leave both
    // iterators there instead of running past it.
    for (int step = 0; step < 3; ++step) {
        it->next();
        mivoIt->next();
    }
    EXPECT_FALSE(it->hasNext());
    EXPECT_EQ(it->getIdentifier(), nullptr);
    EXPECT_EQ(it->getWert(), "");
    EXPECT_FALSE(mivoIt->hasNext());
    EXPECT_EQ(mivoIt->getIdentifier(), nullptr);
}

// The added text, the Zusatz and the Mivo data differ, yet the blocks are equal. The numbered
// texts do count, so setting number 9 in one block alone makes them unequal.
TEST(OXADaten, EqualityIgnoresTextsAndMivoData)
{
    OXADaten a("N");
    OXADaten b("N");
    a.setText(5, "L");
    b.setText(5, "L");
    a.addText("only in a");
    a.setZusatz("z");
    OXAMivoDaten mivo;
    mivo.setText1("t");
    a.setMivoDaten(mivo);
    EXPECT_TRUE(a == b);
    b.setText(9, "x");
    EXPECT_FALSE(a == b);
    // Number 5 is the text that getEmpfaengerId returns. Number 9 is accepted above, while 10 is
    // out of range.
    EXPECT_EQ(a.getEmpfaengerId(), "L");
    EXPECT_THROW(a.setText(10, "x"), std::out_of_range);
}

TEST(OXADaten, FindsFirstPathStep)
{
    OXADaten daten;
    daten.setWert(OXAIdentifier("/Anhaenge/Anhang/Dateiname", {1, 1}), "a.pdf");
    EXPECT_TRUE(OXADaten::enthaeltElement(daten, "Anhaenge"));
    // Only the first step of a path is compared, so "Anhang" in second place is not found.
    EXPECT_FALSE(OXADaten::enthaeltElement(daten, "Anhang"));
}

TEST(OXAMivoDaten, StoresTextsAndValues)
{
    OXAMivoDaten mivo;
    EXPECT_TRUE(mivo.isEmpty());
    const OXAIdentifier id("/M", {2});
    mivo.setWert(id, "v");
    EXPECT_EQ(mivo.getWert(&id), "v");
    EXPECT_EQ(mivo.getWert(nullptr), "");
    EXPECT_EQ(mivo.size(), 1u);
    const std::unique_ptr<IMivoDatenIterator> it(mivo.createIterator());
    ASSERT_TRUE(it->hasNext());
    EXPECT_EQ(it->getWert(), "v");
    mivo.clear();
    mivo.setText2("t");
    // One text is enough to make the object non-empty, even when it holds no values.
    EXPECT_FALSE(mivo.isEmpty());
    EXPECT_THROW(mivo.setWert(OXAIdentifier::withDefaultIndices("plain", true), "x"), std::invalid_argument);
}

TEST(OXANutzdatenListe, OwnsBlocksAndChecksBounds)
{
    OXANutzdatenListe liste;
    // The list takes over the raw pointer, so the block must not be deleted here.
    liste.add(new OXADaten("DefaultDatenFuerUebertragungsprotokoll"));
    EXPECT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste.at(0).getName(), "DefaultDatenFuerUebertragungsprotokoll");
    // A try block is used because the message matters too; EXPECT_THROW would check only the type.
    // The text is fixed, so the bare message of a standard library's own vector::at may not match
    // it.
    try {
        liste.at(1);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector subscript");
    }
}

} // namespace
} // namespace tovi::oxa2
