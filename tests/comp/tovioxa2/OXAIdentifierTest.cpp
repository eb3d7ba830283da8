/*
 * Checks how an identifier made of path, indices and USB number is built, copied, compared,
 * ordered and written as text. A foreign implementation of the identifier interface feeds the
 * copying constructors, the assignment and the comparison, so those tests depend on the interface
 * getters alone. The last test builds identifiers from a field name instead: a small fake metadata
 * root maps the name to a field, and the field supplies the path. Apart from the constants above
 * them, the tests share no state, so their order does not matter.
 */
#include "comp/tovioxa2/OXAIdentifier.h"

#include "comp/tovioxa2/print/IMetaInformationProvider.h"
#include "rules/meta/IMetaDatenartVZApp.h"
#include "rules/meta/IMetaFeld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tovi::oxa2 {
namespace {

using ravlinrules_52_0::IIdentifier;

// An identifier of another implementation, to show that only path, indices and USB count.
class ForeignIdentifier : public IIdentifier {
public:
    ForeignIdentifier(std::string name, std::vector<std::int32_t> indices, std::int32_t usb)
        : name(std::move(name)), indices(std::move(indices)), usb(usb)
    {
    }
    const std::string& getName() const override { return name; }
    const std::vector<std::int32_t>& getIndices() const override { return indices; }
    std::int32_t getUsb() const override { return usb; }
    // The copy is allocated with new and handed out as a raw pointer, so the caller has to delete
    // it.
    IIdentifier* clone() const override { return new ForeignIdentifier(*this); }

private:
    std::string name;
    std::vector<std::int32_t> indices;
    std::int32_t usb;
};

// Compared character by character with the exception text, so a changed wording in the constructor
// has to be repeated here.
const char* const kNoIndex = "Es muss immer mindestens ein Index angegeben werden";

struct TextCase {
    std::string path;
    std::vector<std::int32_t> indices;
    std::string text;
};

class OXAIdentifierText : public ::testing::TestWithParam<TextCase> {};

// The identifiers are built without a USB number, and the expected texts show no trace of one.
TEST_P(OXAIdentifierText, WritesStepsWithIndices)
{
    EXPECT_EQ(OXAIdentifier::toText(OXAIdentifier(GetParam().path, GetParam().indices)), GetParam().text);
}

// The last step takes the last index, and earlier steps take the index at their own position. With
// {1, 2} on /X/Y/Z, X gets 1 and Z gets 2, which leaves none for Y, so it shows *. With {7, 8, 9}
// on /X/Y, Y gets 9 and the 8 is not used. Negative indices are written as 0, and text before the
// first slash is dropped, so a path without a slash gives an empty text.
INSTANTIATE_TEST_SUITE_P(Paths, OXAIdentifierText, ::testing::Values(
    TextCase{"/X/Y/Z", {1, 2, 3}, "/X[1]/Y[2]/Z[3]"},
    TextCase{"/X/Y/Z", {4}, "/X[*]/Y[*]/Z[4]"},
    TextCase{"/X/Y/Z", {1, 2}, "/X[1]/Y[*]/Z[2]"},
    TextCase{"/X/Y", {7, 8, 9}, "/X[7]/Y[9]"},
    TextCase{"/X/Y", {-5, -5}, "/X[0]/Y[0]"},
    TextCase{"lead/X", {3}, "/X[3]"},
    TextCase{"noslash", {1}, ""},
    TextCase{"/Anhaenge/Anhaenge/Rueckmeldung/SchluesselRueckmeldung", {1, 1, 1, 1},
             "/Anhaenge[1]/Anhaenge[1]/Rueckmeldung[1]/SchluesselRueckmeldung[1]"}));

TEST(OXAIdentifier, ConstructorsWithIndicesRequireOne)
{
    // The message matters here as well as the type, hence try and catch instead of EXPECT_THROW;
    // FAIL ends the test if the constructor accepts the empty list.
    try {
        OXAIdentifier("/A", OXAIdentifier::Indices{});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), kNoIndex);
    }
    const ForeignIdentifier empty("/A", {}, 1);
    EXPECT_THROW(OXAIdentifier{empty}, std::invalid_argument);
    EXPECT_THROW(OXAIdentifier{&empty}, std::invalid_argument);
    // Starts with a valid state that differs from the rejected source, so a partly done assignment
    // would show up in the name.
    OXAIdentifier target("/B", {1});
    EXPECT_THROW(target = static_cast<const IIdentifier&>(empty), std::invalid_argument);
    EXPECT_EQ(target.getName(), "/B") << "a failed assignment leaves the identifier as it was";
}

TEST(OXAIdentifier, DefaultsAndPerStepIndices)
{
    // The cast gives the null pointer the interface type, so the constructor taking an identifier
    // pointer is chosen. Null is accepted there and gives the same identifier as the default
    // constructor, unlike a pointer to an identifier without indices, which throws.
    const OXAIdentifier fromNull(static_cast<const IIdentifier*>(nullptr));
    EXPECT_EQ(fromNull.getName(), "");
    EXPECT_EQ(fromNull.getIndices(), (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(fromNull.getUsb(), -2);
    EXPECT_TRUE(fromNull == OXAIdentifier());

    // With true there is one index of 1 per step, three for /A/B/C. With false there are two,
    // whatever the number of steps. A path without a slash has no steps and so gets no index at
    // all.
    EXPECT_EQ(OXAIdentifier::withDefaultIndices("/A/B/C", true).getIndices(), (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_EQ(OXAIdentifier::withDefaultIndices("/A/B/C", false).getIndices(), (std::vector<std::int32_t>{1, 1}));
    EXPECT_TRUE(OXAIdentifier::withDefaultIndices("plain", true).getIndices().empty());
}

TEST(OXAIdentifier, CopiesAnyIdentifierAndCompares)
{
    const ForeignIdentifier foreign("/A/B", {2, 3}, 4);
    const OXAIdentifier copy(foreign);
    EXPECT_TRUE(copy == foreign);
    EXPECT_FALSE(copy == ForeignIdentifier("/A/B", {2, 3}, 5));
    // The unique_ptr takes over the raw pointer that clone returns.
    const std::unique_ptr<IIdentifier> clone(copy.clone());
    EXPECT_TRUE(copy == *clone);
    // The German getters have to give the same path, indices and USB number as the interface
    // getters, here those taken over from the foreign identifier.
    EXPECT_EQ(copy.getPfad(), "/A/B");
    EXPECT_EQ(copy.getIndizes(), (std::vector<int>{2, 3}));
    EXPECT_EQ(copy.getUsbNummer(), 4);
    EXPECT_EQ(copy.getLieferungsIndex(), "DEFAULT");
}

// The path decides first, then the USB number, then the indices compared element by element. So
// {9} with USB -2 comes before {1} with USB 1, {1} comes before its extension {1, 1}, and /B comes
// last despite its USB number of -7.
TEST(OXAIdentifier, OrdersByPathThenUsbThenIndices)
{
    const std::vector<OXAIdentifier> expected = {
        OXAIdentifier("/A", {9}, -2), OXAIdentifier("/A", {1}, 1), OXAIdentifier("/A", {1, 1}, 1),
        OXAIdentifier("/A", {2}, 1),  OXAIdentifier("/B", {1}, -7),
    };
    // Filled in reverse, so the expected order can come only from the comparison. Two entries that
    // compared as equivalent would collapse into one, and the length check in the four-iterator
    // std::equal would then fail.
    const std::set<OXAIdentifier> sorted(expected.rbegin(), expected.rend());
    EXPECT_TRUE(std::equal(sorted.begin(), sorted.end(), expected.begin(), expected.end()));
}

TEST(OXAIdentifier, FieldKeyAndFirstStep)
{
    // The key is the last step, a slash, the indices joined by a dot, and @ with the USB number if
    // one was given. A single index is written twice, so {5} becomes 5.5. The USB number 0 counts
    // as given and is written as @0, while the smallest 32-bit value appears as @-2.
    EXPECT_EQ(OXAIdentifier::toFeldschluessel(OXAIdentifier("/A/Feld", {2, 3}, 4)), "Feld/2.3@4");
    EXPECT_EQ(OXAIdentifier::toFeldschluessel(OXAIdentifier("/A/Feld", {5})), "Feld/5.5");
    EXPECT_EQ(OXAIdentifier::toFeldschluessel(OXAIdentifier("Feld", {1, 2}, 0)), "Feld/1.2@0");
    EXPECT_EQ(OXAIdentifier::toFeldschluessel(OXAIdentifier("/F", {1}, std::numeric_limits<std::int32_t>::min())),
              "F/1.1@-2");
    EXPECT_EQ(OXAIdentifier::ersterSchritt(OXAIdentifier("/A/B/C", {1})), "A");
    // A path with a single step gives an empty text, not that step.
    EXPECT_EQ(OXAIdentifier::ersterSchritt(OXAIdentifier("/A", {1})), "");
}

// A field whose only metadata is its "PfadName" value.
class PfadFeld : public ravlinrules_52_0::IMetaFeld {
public:
    // Takes any type, so a test can also store a path value that is not a string.
    explicit PfadFeld(boost::any pfad) : pfad(std::move(pfad)) {}
    const std::set<std::string>& getSchluessel() const override { return keys; }
    const std::string& getName() const override { return text; }
    const boost::any& getWert(const std::string& key) const override { return key == KEY_PfadName ? pfad : none; }
    const std::string& getSbKzZweitwert(const std::vector<long>&, const std::string&) const override { return text; }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override
    {
        return getWert(key);
    }
    const std::string& getSbKzErstwert(const std::vector<long>&, const std::string&) const override { return text; }
    std::string konvertiere(const std::string& wert, const ravlinrules_52_0::DarstellungsInformation*, bool,
                            const ravlinrules_52_0::IDefdatenSteuernummer*) const override
    {
        return wert;
    }

private:
    boost::any pfad;
    boost::any none;
    std::set<std::string> keys;
    std::string text;
};

// Serves as metadata root and as its own provider, so one object can be passed where the
// identifier constructor expects a provider.
class FelderRoot : public ravlinrules_52_0::IMetaDatenartVZApp, public IMetaInformationProvider {
public:
    // Lookups hand out pointers into this map; std::map keeps them valid when more fields are
    // added.
    std::map<std::string, PfadFeld> felder;

    const std::set<std::string>& getSchluessel() const override { return keys; }
    const std::string& getName() const override { return text; }
    const boost::any& getWert(const std::string&) const override { return none; }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>& parameter) const override
    {
        const auto found = felder.find(boost::any_cast<std::string>(parameter.at(0)));
        // Both branches have the field pointer type, so an unknown name gives a boost::any holding
        // a typed null pointer, not an empty one.
        return found == felder.end() ? nullptr : static_cast<const ravlinrules_52_0::IMetaFeld*>(&found->second);
    }
    const ravlinrules_52_0::IMetaDatenartVZApp* getMetaDatenartVZApp() const override { return this; }

private:
    boost::any none;
    std::set<std::string> keys;
    std::string text;
};

TEST(OXAIdentifier, FromAFieldNameTakesThePathOfItsMetadata)
{
    FelderRoot root;
    root.felder.emplace("Betrag", PfadFeld(std::string("/Anhaenge/Anhang/Betrag")));
    root.felder.emplace("Zahl", PfadFeld(42));
    root.felder.emplace("Flach", PfadFeld(std::string("Flach")));

    const OXAIdentifier id("Betrag", root);
    EXPECT_EQ(id.getName(), "/Anhaenge/Anhang/Betrag");
    EXPECT_EQ(id.getIndices(), (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_EQ(id.getUsb(), -2);

    // Returns the message of the exception, or "no error" if none was thrown. It catches
    // runtime_error only; invalid_argument is a logic_error and would pass through, which is why
    // the path without a slash is checked separately below.
    const auto messageOf = [&root](const char* feldname) -> std::string {
        try {
            OXAIdentifier{feldname, root};
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(messageOf("Unbekannt"), "Es liegen keine entsprechenden Meta-Informationen zum Feld \"Unbekannt\" vor: "
                                      "Meta-Informationen zum Feld \"Unbekannt\" koennen nicht geladen werden");
    // Checks just the beginning of the message, since rfind with position 0 can match nowhere
    // else; the detail after the colon is left open.
    EXPECT_EQ(messageOf("Zahl").rfind("Meta-Informationen zum Feld \"Zahl\" liegen nicht im richtigen Format vor: ", 0),
              0u)
        << messageOf("Zahl");
    EXPECT_THROW((OXAIdentifier{"Flach", root}), std::invalid_argument) << "a path without '/' has no index";
}

} // namespace
} // namespace tovi::oxa2
