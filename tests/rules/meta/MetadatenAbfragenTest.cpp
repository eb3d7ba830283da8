// The metadata queries over the validation view, on the shared test rule set.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../fixture/Regelmenge.h"
#include "rules/meta/MetadatenAbfragen.h"

namespace ravlinrules_52_0 {
namespace {

class MetadatenAbfragenTest : public ::testing::Test {
protected:
    fixture::Regelmenge regelmenge;
    // Taken from regelmenge, so it must stay declared after it: members are initialized in
    // declaration order.
    const IMetaDataValidierung& view = regelmenge.validierung();
};

TEST_F(MetadatenAbfragenTest, MaxIndexPerLayer)
{
    // Menge: {2, 9, 4}.
    EXPECT_EQ(2L, getMaxIndex("Menge", 0, view));
    EXPECT_EQ(9L, getMaxIndex("Menge", 1, view));
    EXPECT_EQ(4L, getMaxIndex("Menge", 2, view));
    // 3 is the first index behind the three layers and -1 lies before them; both must be rejected
    // with the same text.
    for (const int ebene : {3, -1}) {
        try {
            getMaxIndex("Menge", ebene, view);
            ADD_FAILURE() << "no error for layer " << ebene;
        } catch (const std::out_of_range& fehler) {
            EXPECT_STREQ("invalid vector subscript", fehler.what());
        }
    }
    EXPECT_THROW(getMaxIndex("Spreu", 0, view), std::invalid_argument);
}

// The two ways of asking differ on a miss: an unknown unique name gives -2, the same as the known
// path /Stall/Name, but an unknown path throws. A caller cannot tell from -2 alone whether the
// field exists.
TEST_F(MetadatenAbfragenTest, MaxUsbByPathOrUniqueName)
{
    EXPECT_EQ(3, getMaxUsb("/Hof/Kind/Menge", view));
    EXPECT_EQ(3, getMaxUsb("Menge", view));
    EXPECT_EQ(-2, getMaxUsb("/Stall/Name", view));
    EXPECT_EQ(-2, getMaxUsb("Spreu", view));
    EXPECT_THROW(getMaxUsb("/Spreu", view), std::invalid_argument);
}

TEST_F(MetadatenAbfragenTest, UniqueNamesAndFieldKinds)
{
    EXPECT_EQ("KindVorname", getUniqueName("/Hof/Kind/Vorname", view));
    EXPECT_TRUE(isZahlFeld("Flaeche", view));
    EXPECT_TRUE(isZahlFeld("Menge", view));
    EXPECT_FALSE(isZahlFeld("HofName", view));
    EXPECT_FALSE(isZahlFeld("Spreu", view));
    EXPECT_TRUE(isTransientField(regelmenge.feld("Postleitzahl")));
    EXPECT_FALSE(isTransientField(regelmenge.feld("HofName")));
    EXPECT_TRUE(hatUsbNamen(view));
}

// A lookup that finds nothing gives an empty text and no exception, even for Spreu, the name on
// which getMaxIndex throws.
TEST_F(MetadatenAbfragenTest, EnumerationDisplayTexts)
{
    EXPECT_EQ("grau", getEnumerationAnzeigewert(view, "Fruchtart", "R", "Farbe"));
    EXPECT_EQ("Misch", getEnumerationAnzeigewert(view, "Betriebsart", "Kombi", "Gruppe"));
    EXPECT_EQ("", getEnumerationAnzeigewert(view, "Betriebsart", "Wald", "Gruppe"));
    EXPECT_EQ("", getEnumerationAnzeigewert(view, "Menge", "1", "Farbe"));
    EXPECT_EQ("", getEnumerationAnzeigewert(view, "Spreu", "1", "Farbe"));
}

TEST(MetadatenAbfragenOhneUsbTest, RuleSetWithoutUsbFields)
{
    // Both tables end with a null entry, as a pointer to an array carries no length. They are
    // declared before app and so outlive it.
    const ContainerBeschreibung ohneUsb[] = {{"/Hof", 1, "", -1, "", nullptr}, {nullptr, 0, nullptr, 0, nullptr, nullptr}};
    const FeldBeschreibung* const keineFelder[] = {nullptr};
    const MetaDatenartVZApp app(&fixture::datenart(), keineFelder, ohneUsb, nullptr);
    EXPECT_FALSE(hatUsbNamen(*app.getMetaDataValidierung()));
}

} // namespace
} // namespace ravlinrules_52_0
