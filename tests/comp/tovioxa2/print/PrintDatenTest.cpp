// The print-data view: block access and position without a meta-information provider, and the
// field properties with one.
#include "comp/tovioxa2/print/PrintDaten.h"

#include "host/lib/DatensatzInfo.h"
#include "host/lib/DefaultFactories.h"
#include "host/print/PrintException.h"
#include "rules/FormalUngueltigException.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace tovi::oxa2 {
namespace {

using ravlinrules_52_0::IMetaFeld;

// A field whose properties come from a map. The SbKz getters also note the index value they were
// called with, so a test can see what the view passed on.
class FakeFeld : public IMetaFeld {
public:
    std::map<std::string, boost::any> values;
    std::string erstwert = "E";
    std::string zweitwert = "Z";
    // Mutable because the interface declares the getters that write it as const.
    mutable std::string lastIndexWert;

    const std::set<std::string>& getSchluessel() const override { return keys; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override
    {
        const auto found = values.find(key);
        return found == values.end() ? empty : found->second;
    }
    const std::string& getSbKzZweitwert(const std::vector<long>&, const std::string& indexWert) const override
    {
        lastIndexWert = indexWert;
        return zweitwert;
    }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override { return getWert(key); }
    const std::string& getSbKzErstwert(const std::vector<long>&, const std::string& indexWert) const override
    {
        lastIndexWert = indexWert;
        return erstwert;
    }
    // Knows the value "1" only and throws for others, which lets a test follow how the view deals
    // with a value that cannot be converted. It also checks that the view passes display settings
    // with enumeration conversion switched on.
    std::string konvertiere(const std::string& wert, const ravlinrules_52_0::DarstellungsInformation* darstellung, bool,
                            const ravlinrules_52_0::IDefdatenSteuernummer*) const override
    {
        EXPECT_EQ(darstellung->get("KonvertiereEnumerationen"), "j");
        if (wert != "1") {
            throw ravlinrules_52_0::FormalUngueltigException("unbekannt");
        }
        return "eins";
    }

private:
    std::set<std::string> keys;
    std::string name = "feld";
    boost::any empty;
};

class FakeRoot : public ravlinrules_52_0::IMetaDatenartVZApp {
public:
    // Keyed by the text the view asks with, which may be a path or a plain field name; a test that
    // needs both registers the field twice.
    std::map<std::string, const IMetaFeld*> fields;
    // Held as boost::any because getWert returns a reference to it.
    boost::any z07dv = false;

    const std::set<std::string>& getSchluessel() const override { return keys; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override { return key == KEY_Z07DV ? z07dv : empty; }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>& parameter) const override
    {
        const auto found = fields.find(boost::any_cast<std::string>(parameter.at(0)));
        // Unknown fields give a typed null pointer, so the caller can read the result as a field
        // pointer and test it for null.
        return found == fields.end() ? static_cast<const IMetaFeld*>(nullptr) : found->second;
    }

private:
    std::set<std::string> keys;
    std::string name = "root";
    boost::any empty;
};

class FakeProvider : public IMetaInformationProvider {
public:
    const ravlinrules_52_0::IMetaDatenartVZApp* getMetaDatenartVZApp() const override { return &root; }
    FakeRoot root;
};

class PrintDatenTest : public ::testing::Test {
protected:
    // Two entries share the path /A/C and differ in their first index, so tests can tell a lookup
    // by path from one by index.
    PrintDatenTest()
    {
        host::hostLogger().clear();
        block.setWert(OXAIdentifier("/A/B", {1, 1}), "ab");
        block.setWert(OXAIdentifier("/A/C", {1, 1}), "ac");
        block.setWert(OXAIdentifier("/A/C", {2, 1}), "ac2");
    }
    // Searches the whole log for an entry with exactly this level and text, so other entries
    // before or after it do not matter.
    static bool logged(int level, const std::string& text)
    {
        const auto entries = host::hostLogger().entries();
        return std::find(entries.begin(), entries.end(), host::LogEntry{level, text}) != entries.end();
    }

    host::DatensatzInfo info;
    OXADaten block{"block"};
};

TEST_F(PrintDatenTest, BlockAccessAndPosition)
{
    PrintDaten view(block, 0, 1, nullptr, &info, "Uebertragungsprotokoll", nullptr);
    const OXAIdentifier ab("/A/B", {1, 1});
    EXPECT_EQ(view.getWert(&ab), "ab");
    // A null identifier is allowed and reads as an empty value.
    EXPECT_EQ(view.getWert(nullptr), "");
    // The key begins with the name of the block itself, while getName returns the name given to
    // the view's constructor.
    EXPECT_EQ(view.getFeldschluessel(&ab), "block/A[1]/B[1]");
    EXPECT_EQ(view.getFeldpfad(&ab), "/A/B");
    EXPECT_EQ(view.getIndex(), 0);
    EXPECT_EQ(view.getAnzahl(), 1);
    EXPECT_EQ(view.getName(), "Uebertragungsprotokoll");
    EXPECT_EQ(view.getDatensatzInfo(), &info);
    EXPECT_EQ(view.getNutzdatenblock(), &block);
    EXPECT_FALSE(view.hatMivoDaten());
    EXPECT_FALSE(view.hasFlagA(&ab));
    EXPECT_EQ(view.getDarstellungsInformation().get("KonvertiereEnumerationen"), "j");

    // The iterator comes as a raw pointer that the caller owns, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<plugin2::iface::IPrintDatenIterator> it(view.createIterator());
    int count = 0;
    for (; it->hasNext(); it->next()) {
        ++count;
    }
    EXPECT_EQ(count, 3);
}

// Without a provider, properties fall back to empty or zero, a surface value is returned as it
// came in, and nothing is logged. Queries by path keep working, since they need just the block.
TEST_F(PrintDatenTest, WithoutProviderPropertiesAreEmpty)
{
    PrintDaten view(block, 0, 1, nullptr, &info, "n", nullptr);
    const OXAIdentifier ab("/A/B", {1, 1});
    EXPECT_EQ(view.getFeldtyp(&ab), "");
    EXPECT_EQ(view.getFormat(&ab), "");
    EXPECT_EQ(view.getNachkommastellen(&ab), 0);
    EXPECT_EQ(view.getSbKzErstwert(&ab), "");
    EXPECT_EQ(view.getOberflaechenwert("/A/B", "x"), "x");
    EXPECT_FALSE(view.isZ07DV());
    std::string pfad = "untouched";
    EXPECT_FALSE(view.getPfad("B", pfad));
    EXPECT_EQ(pfad, "untouched");
    // A value asked for by field name has no neutral fallback: without metadata the name cannot be
    // turned into a path, so printing is aborted.
    EXPECT_THROW(view.getWertZuFeldname("B"), print2::AbortPrintException);
    EXPECT_TRUE(host::hostLogger().entries().empty());

    EXPECT_TRUE(view.hatWert("/A/C"));
    EXPECT_FALSE(view.hatWert("/A/X"));
    std::shared_ptr<plugin2::iface::IPrintDatenIterator> it;
    // The iterator starts at the first entry with this path, "ac" at {1, 1}, and the next step
    // leads to "ac2" at {2, 1}. For a path without a value the call returns false and leaves the
    // pointer empty.
    ASSERT_TRUE(view.createIteratorAt("/A/C", it));
    EXPECT_EQ(it->getWert(), "ac");
    it->next();
    EXPECT_EQ(it->getWert(), "ac2");
    std::shared_ptr<plugin2::iface::IPrintDatenIterator> none;
    EXPECT_FALSE(view.createIteratorAt("/A/X", none));
    EXPECT_FALSE(none);
}

TEST_F(PrintDatenTest, PropertiesFromTheMetaModel)
{
    FakeProvider provider;
    FakeFeld feld;
    feld.values = {{IMetaFeld::KEY_Feldtyp, std::string("Enumeration")},
                   {IMetaFeld::KEY_Nachkommastellen, std::string("")},
                   {IMetaFeld::KEY_Format, std::string("F")},
                   {IMetaFeld::KEY_PfadName, std::string("/A/B")}};
    // Registered under its path for the property queries and under its plain name for
    // getWertZuFeldname, which starts from the name.
    provider.root.fields["/A/B"] = &feld;
    provider.root.fields["B"] = &feld;
    PrintDaten view(block, 0, 1, &provider, &info, "n", nullptr);
    const OXAIdentifier ab("/A/B", {1, 1});
    EXPECT_EQ(view.getFeldtyp(&ab), "Enumeration");
    EXPECT_EQ(view.getFormat(&ab), "F");
    // An empty text gives -1, so a field without a stated number of decimals differs from one
    // without metadata, which gives 0. The next query already sees the changed value "2", so the
    // view does not keep the earlier result.
    EXPECT_EQ(view.getNachkommastellen(&ab), -1);
    feld.values[IMetaFeld::KEY_Nachkommastellen] = std::string("2");
    EXPECT_EQ(view.getNachkommastellen(&ab), 2);

    EXPECT_EQ(view.getSbKzErstwert(&ab), "E");
    EXPECT_EQ(view.getSbKzZweitwert(&ab), "Z");
    // Suppression empties both values even though the field still supplies them; setting it back
    // to 0 brings them back.
    view.setSbKzUnterdrueckt(1);
    EXPECT_EQ(view.getSbKzErstwert(&ab), "");
    EXPECT_EQ(view.getSbKzZweitwert(&ab), "");
    view.setSbKzUnterdrueckt(0);
    // Some fields need the value of an index field for this query. The view takes that field's
    // path /A/C, reads it with the indices {2, 1} of the field asked for, and passes the result
    // "ac2" on.
    FakeFeld indexFeld;
    indexFeld.values[IMetaFeld::KEY_PfadName] = std::string("/A/C");
    feld.values[IMetaFeld::KEY_IndexFieldRequired4SbKzQuery] = static_cast<const IMetaFeld*>(&indexFeld);
    const OXAIdentifier ab2("/A/B", {2, 1});
    EXPECT_EQ(view.getSbKzErstwert(&ab2), "E");
    EXPECT_EQ(feld.lastIndexWert, "ac2");

    EXPECT_EQ(view.getOberflaechenwert("/A/B", "1"), "eins");
    // The field throws for "9". The view catches this, returns the raw value and logs a warning,
    // so an unknown enumeration value does not stop the printing.
    EXPECT_EQ(view.getOberflaechenwert("/A/B", "9"), "9");
    EXPECT_TRUE(logged(3, "Schluesselwert '9' ist fuer /A/B nicht definiert"));
    // For a field that is no enumeration the value comes back unchanged, with a log entry at level
    // 2. The fake would turn "1" into "eins", so the result shows that no conversion was applied.
    feld.values[IMetaFeld::KEY_Feldtyp] = std::string("Zahl");
    EXPECT_EQ(view.getOberflaechenwert("/A/B", "1"), "1");
    EXPECT_TRUE(logged(2, "Oberflaechenwert konnte nicht bestimmt werden, Feldname: /A/B"));

    EXPECT_EQ(view.getWertZuFeldname("B"), "ab");
    const OXAIdentifier missing("/A/X", {1, 1});
    EXPECT_EQ(view.getNachkommastellen(&missing), 0);
    EXPECT_TRUE(logged(3, "Meta-Informationen zum Feld /A/X nicht gefunden"));
    // Emptied so that the next check sees only what the following query logs.
    host::hostLogger().clear();
    // For this path with a leading underscore the missing metadata is not logged, unlike for /A/X
    // above.
    const OXAIdentifier hidden("/_x", {1});
    EXPECT_EQ(view.getFeldtyp(&hidden), "");
    EXPECT_TRUE(host::hostLogger().entries().empty());
    // Paths with no character after the slash, or with no slash at all, must not break the
    // underscore check; they are logged like other unknown fields.
    for (const char* tooShort : {"", "/"}) {
        const OXAIdentifier id(tooShort, {1});
        EXPECT_EQ(view.getFeldtyp(&id), "");
        EXPECT_TRUE(logged(3, std::string("Meta-Informationen zum Feld ") + tooShort + " nicht gefunden")) << tooShort;
    }

    // The block holds a value at this three-step path, yet hatWert denies it until the root's
    // Z07DV value is true. The switch takes effect on the existing view, so the root is asked
    // again.
    block.setWert(OXAIdentifier("/X/Y/Z", {1, 1, 1}), "xyz");
    EXPECT_FALSE(view.hatWert("/X/Y/Z"));
    provider.root.z07dv = true;
    EXPECT_TRUE(view.isZ07DV());
    EXPECT_TRUE(view.hatWert("/X/Y/Z"));
}


TEST_F(PrintDatenTest, FieldNamesResolveThroughTheirPath)
{
    FakeProvider provider;
    FakeFeld feld;
    feld.values[IMetaFeld::KEY_PfadName] = std::string("/A/C");
    FakeFeld ohnePfadText;
    // An int where a path text is expected, to make the conversion fail.
    ohnePfadText.values[IMetaFeld::KEY_PfadName] = 7;
    FakeFeld ohneSchritt;
    // A text without a slash, from which no identifier with an index can be built.
    ohneSchritt.values[IMetaFeld::KEY_PfadName] = std::string("C");
    provider.root.fields = {{"C", &feld}, {"Zahl", &ohnePfadText}, {"Flach", &ohneSchritt}};
    PrintDaten view(block, 0, 1, &provider, &info, "n", nullptr);

    std::string pfad = "unchanged";
    EXPECT_TRUE(view.getPfad("C", pfad));
    EXPECT_EQ(pfad, "/A/C");
    // Two entries have this path; the value at {1, 1} is returned, not "ac2" at {2, 1}.
    EXPECT_EQ(view.getWertZuFeldname("C"), "ac");
    // The names fail for three reasons: no field, a path that is no text, and a path without a
    // slash. The caller sees no difference: getPfad returns false and leaves its output alone, and
    // getWertZuFeldname throws.
    for (const char* unusable : {"Unbekannt", "Zahl", "Flach"}) {
        pfad = "unchanged";
        EXPECT_FALSE(view.getPfad(unusable, pfad)) << unusable;
        EXPECT_EQ(pfad, "unchanged") << unusable;
        try {
            view.getWertZuFeldname(unusable);
            ADD_FAILURE() << unusable;
        } catch (const print2::AbortPrintException& e) {
            // Looks for the sentence anywhere in the message, so text around it may change without
            // breaking the test.
            EXPECT_NE(std::string(e.what()).find(std::string("Feld \"") + unusable +
                                                 "\" ist nicht in Daten vorhanden oder ist nicht eindeutig."),
                      std::string::npos)
                << e.what();
        }
    }
}

} // namespace
} // namespace tovi::oxa2
