// The format factory: the class and type of every format kind, the table cache of kind 9 taken from the root,
// and no format for other kinds.
#include "rules/format/FormatDefinitionFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Tabellen.h"
#include "rules/format/FormatDefinitionDatum.h"
#include "rules/format/FormatDefinitionDatumBereich.h"
#include "rules/format/FormatDefinitionJa.h"
#include "rules/format/FormatDefinitionJaNein.h"
#include "rules/format/FormatDefinitionString.h"
#include "rules/format/FormatDefinitionVordefiniert.h"
#include "rules/format/FormatDefinitionZahl.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/ITableCacheProvider.h"

namespace ravlinrules_52_0 {
namespace {

// A root with nothing but a name; it offers no table cache.
class LeereWurzel : public IMetaDatenartVZApp {
public:
    const std::set<std::string>& getSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    // Returns a reference, so the empty value has to be a member; a local one would be gone when
    // the caller reads it.
    const boost::any& getWert(const std::string&) const override { return leer; }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }

private:
    std::set<std::string> schluessel;
    std::string name = "Wurzel";
    boost::any leer;
};

// A root that hands out a table cache, or fails as a root without one does.
class WurzelMitTabellen : public LeereWurzel, public ITableCacheProvider {
public:
    // The cache is borrowed, not owned. A null pointer is allowed and makes getTableCache throw
    // instead of returning it.
    explicit WurzelMitTabellen(ITableCache* cache) : cache(cache) {}
    ITableCache* getTableCache() const override
    {
        if (cache == nullptr) {
            throw std::runtime_error("kein Cache");
        }
        return cache;
    }

private:
    ITableCache* cache;
};

// Built on the first call and kept until the program ends, so the roots in several tests can hold
// pointers to it. The table text starts with the column names, then gives one row per line.
const test::Tabellen& tabellen()
{
    static const test::Tabellen cache(
        std::vector<std::pair<const char*, std::string>>{{"Farben", "Wert;Wert_Display\nR;Rot\nG;Gruen\n"}});
    return cache;
}

// The null pointer marks the end of the list, since the enumeration descriptor gets the array
// without a length.
const char* const WERTE[] = {"A", "B", nullptr};

const ZahlBeschreibung ZAHL{true, true, false, 5, 2, -1, -1, -1, -1, -1, 1, "", ""};
const StringBeschreibung TEXT{0, 8, 0, 8, "", "", false, false};
const DatumBeschreibung DATUM{"yyyyMMdd", false, 0};
const DatumBereichBeschreibung BEREICH{"yyyyMMdd", false, "-", 0};
const JaBeschreibung JA{"X"};
const JaNeinBeschreibung JA_NEIN{"J", "N"};
const VordefiniertBeschreibung IBAN{0, 34, "IBAN"};
const EnumerationBeschreibung ENUMERATION{"", WERTE, nullptr, nullptr, nullptr, ""};
const OffeneEnumerationBeschreibung OFFEN{5, WERTE};
// "Farben" and "Wert" must match the table name and the column heading in tabellen().
const TabellenEnumerationBeschreibung FARBEN{"", "Farben", "Wert", nullptr};

// The descriptor is an untyped pointer, so the compiler cannot notice a descriptor that does not
// belong to its kind; the pairing in the table has to be right.
struct Art {
    int kind;
    const void* descriptor;
    const std::type_info& klasse;
    int typ;
    const char* feldtyp;
};

// Kind and type are different numbers: kinds 7, 8 and 9 build the string format too and report
// type 1, so the field type is what sets them apart from kind 1.
TEST(FormatDefinitionFactory, EachKindBuildsItsFormatFromTheDescriptor)
{
    WurzelMitTabellen wurzel(tabellen().zeiger());
    const Art arten[] = {
        {0, &ZAHL, typeid(FormatDefinitionZahl), 0, "GeldBetragMitCent"},
        {1, &TEXT, typeid(FormatDefinitionString), 1, "String"},
        {2, &DATUM, typeid(FormatDefinitionDatum), 2, "Datum"},
        {3, &BEREICH, typeid(FormatDefinitionDatumBereich), 3, "DatumBereich"},
        {4, &JA, typeid(FormatDefinitionJa), 4, "Ja"},
        {5, &JA_NEIN, typeid(FormatDefinitionJaNein), 5, "JaNein"},
        {6, &IBAN, typeid(FormatDefinitionVordefiniert), 6, "IBAN"},
        {7, &ENUMERATION, typeid(FormatDefinitionString), 1, "Enumeration"},
        {8, &OFFEN, typeid(FormatDefinitionString), 1, "NichtAbgeschlosseneEnumeration"},
        {9, &FARBEN, typeid(FormatDefinitionString), 1, "Enumeration"},
    };
    for (const Art& art : arten) {
        SCOPED_TRACE(art.kind);
        const std::unique_ptr<IFormatDefinition> format(createFormatDefinition(art.kind, art.descriptor, &wurzel));
        // Ends the test on a null pointer, because the lines below dereference the format.
        ASSERT_NE(nullptr, format);
        // typeid applied to this reference yields the class of the object built; applied to the
        // smart pointer it would yield the pointer's own type.
        const IFormatDefinition& f = *format;
        EXPECT_EQ(art.klasse, typeid(f));
        EXPECT_EQ(art.typ, format->getTyp());
        EXPECT_EQ(art.feldtyp, boost::any_cast<std::string>(*format->getMetaWert("Feldtyp")));
    }
}

TEST(FormatDefinitionFactory, TheTableEnumerationReadsTheRootsCache)
{
    WurzelMitTabellen wurzel(tabellen().zeiger());
    const std::unique_ptr<IFormatDefinition> format(createFormatDefinition(9, &FARBEN, &wurzel));
    // The values come from the column "Wert" in row order, not from the display texts Rot and
    // Gruen. The extra parentheses keep the macro from splitting its arguments at the comma in the
    // braces.
    EXPECT_EQ((std::vector<std::string>{"R", "G"}),
              boost::any_cast<std::vector<std::string>>(*format->getMetaWert("EnumerationWerte")));
}

// An unknown kind is turned away before descriptor and root are looked at: even two null pointers
// give a null result and no exception.
TEST(FormatDefinitionFactory, OtherKindsGiveNoFormat)
{
    LeereWurzel wurzel;
    for (const int kind : {-1, 10, 11, 1000}) {
        EXPECT_EQ(nullptr, createFormatDefinition(kind, &TEXT, &wurzel)) << kind;
        EXPECT_EQ(nullptr, createFormatDefinition(kind, nullptr, nullptr)) << kind;
    }
}

// A root without the cache interface and a null root both end in a runtime_error. A root that has
// the interface but throws is not masked: its own exception reaches the caller.
TEST(FormatDefinitionFactory, ATableEnumerationNeedsARootWithACache)
{
    LeereWurzel ohneCache;
    EXPECT_THROW(createFormatDefinition(9, &FARBEN, &ohneCache), std::runtime_error);
    EXPECT_THROW(createFormatDefinition(9, &FARBEN, nullptr), std::runtime_error);
    WurzelMitTabellen cacheFehlt(nullptr);
    // EXPECT_THROW would check the type alone; catching by hand allows the text to be compared.
    // ADD_FAILURE covers the case that nothing is thrown.
    try {
        createFormatDefinition(9, &FARBEN, &cacheFehlt);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("kein Cache", e.what());
    }
    // The other kinds do not ask the root.
    const std::unique_ptr<IFormatDefinition> text(createFormatDefinition(1, &TEXT, nullptr));
    EXPECT_NE(nullptr, text);
}

// The exception type separates the two refusals: a missing descriptor gives invalid_argument,
// which is not a runtime_error, whereas a missing cache gives runtime_error.
TEST(FormatDefinitionFactory, AKnownKindWithoutDescriptorIsRefused)
{
    // The root has a cache, so for kind 9 the descriptor is the one thing missing.
    WurzelMitTabellen wurzel(tabellen().zeiger());
    for (int kind = 0; kind <= 9; ++kind) {
        EXPECT_THROW(createFormatDefinition(kind, nullptr, &wurzel), std::invalid_argument) << kind;
    }
}

} // namespace
} // namespace ravlinrules_52_0
