// Consecutive numbers for USB values, without and with USB index fields.
#include "rules/eval/store/RepetitionIndexMap.h"

#include "tests/rules/eval/KleineRegelmenge.h"
#include "tests/rules/fixture/Regelmenge.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace ravlinrules_52_0 {
namespace {

using testing::KleineRegelmenge;

// The USB comes first because it is what the tests vary; the form index matters only where numbers
// are kept per first index.
RtInternalIdentifier posten(std::int32_t usb, std::int32_t formIndex = 1)
{
    return RtInternalIdentifier("Posten", {formIndex, 1}, usb);
}

// Asking for a number also assigns it: 7, 9 and 4 become 1, 2 and 3 by first sight, not by size,
// and a second 7 gets its 1 back.
TEST(RepetitionIndexMap, NumbersUsbValuesFromOneInOrderOfFirstSight)
{
    KleineRegelmenge regeln;
    RepetitionIndexMap map(regeln);
    EXPECT_EQ(map.nummer(posten(7)), 1);
    EXPECT_EQ(map.nummer(posten(9)), 2);
    EXPECT_EQ(map.nummer(posten(4)), 3);
    EXPECT_EQ(map.nummer(posten(7)), 1);
    // Another field of the same USB shares its number.
    EXPECT_EQ(map.nummer(RtInternalIdentifier("HofName", {1, 1}, 9)), 2);
    EXPECT_FALSE(map.hatKonflikt());

    // On the way back the identifier carries the number in place of the USB, so 2 leads to USB 9.
    // A number never assigned, here 8, falls back to USB 1 and to the text "0".
    EXPECT_EQ(map.usbFuerNummer(posten(2)), 9);
    EXPECT_EQ(map.usbFuerNummer(posten(8)), 1);
    EXPECT_EQ(map.wertText(3), "4");
    EXPECT_EQ(map.wertText(8), "0");
    EXPECT_EQ(map.anzahlWerte(), 3u);
}

// These identifiers pass through unchanged in both directions and must not use up a number, or the
// first real USB would not get 1.
TEST(RepetitionIndexMap, NoneWildcardAndFieldsWithoutMaximumUsbKeepTheirUsb)
{
    KleineRegelmenge regeln;
    regeln.feld({"/Anlage/Text", "AnlageText", {1, 1}});
    RepetitionIndexMap map(regeln);
    EXPECT_EQ(map.nummer(posten(IndexCode::None)), IndexCode::None);
    EXPECT_EQ(map.nummer(posten(IndexCode::Wildcard)), IndexCode::Wildcard);
    EXPECT_EQ(map.nummer(RtInternalIdentifier("AnlageText", {1, 1}, 5)), 5);
    EXPECT_EQ(map.usbFuerNummer(posten(IndexCode::None)), IndexCode::None);
    // Nothing was numbered on the way.
    EXPECT_EQ(map.nummer(posten(12)), 1);
}

// The text handed over is dropped and the USB itself becomes the value, hence "6".
TEST(RepetitionIndexMap, RegisteredUsbValuesAreTheirOwnValueWithoutUsbIndexFields)
{
    KleineRegelmenge regeln;
    RepetitionIndexMap map(regeln);
    map.registriereUsbWert(posten(6), "ignoriert");
    EXPECT_EQ(map.nummer(posten(6)), 1);
    EXPECT_EQ(map.wertText(1), "6");
}

TEST(RepetitionIndexMap, CopiesASetWithNumberedUsbs)
{
    KleineRegelmenge regeln;
    RepetitionIndexMap map(regeln);
    std::set<RtInternalIdentifier> ziel;
    map.nummeriereAlle({posten(30), posten(20)}, ziel);
    // The set's order visits USB 20 first.
    EXPECT_EQ(ziel, (std::set<RtInternalIdentifier>{posten(1), posten(2)}));
    // The target set alone would look the same with the two numbers swapped; this line pins number
    // 1 to USB 20.
    EXPECT_EQ(map.wertText(1), "20");
}

// Here the rule set has a USB index field, Hofnummer, so numbers belong to the values of that
// field and a USB gets its number through its value.
class MitUsbIndexfeld : public ::testing::Test {
protected:
    RtInternalIdentifier nummernfeld(std::int32_t usb, std::int32_t formIndex = 1)
    {
        return RtInternalIdentifier("Hofnummer", {formIndex, 1}, usb);
    }

    fixture::Regelmenge regelmenge;
    // Refers into regelmenge and must stay declared after it, since members are initialised in the
    // order of declaration.
    IMetaDataValidierung& regeln = regelmenge.validierung();
};

TEST_F(MitUsbIndexfeld, NumbersTheFieldValuesPerFormAndFirstIndex)
{
    RepetitionIndexMap map(regeln);
    map.registriereUsbWert(nummernfeld(1), "40");
    map.registriereUsbWert(nummernfeld(2), "41");
    // USB 2 is asked for first and still gets 2, so the numbers were fixed at registration.
    EXPECT_EQ(map.nummer(posten(2)), 2);
    EXPECT_EQ(map.nummer(posten(1)), 1);
    // First index 0 counts as 1.
    EXPECT_EQ(map.nummer(posten(2, 0)), 2);
    EXPECT_EQ(map.usbFuerNummer(posten(2)), 2);
    EXPECT_EQ(map.wertText(2), "41");
    EXPECT_FALSE(map.hatKonflikt());
    EXPECT_TRUE(map.istUsbIndexfeld("Hofnummer"));
    EXPECT_FALSE(map.istUsbIndexfeld("Posten"));
}

TEST_F(MitUsbIndexfeld, OnlyValuesOfUsbIndexFieldsCount)
{
    RepetitionIndexMap map(regeln);
    map.registriereUsbWert(posten(1), "kein Wert");
    EXPECT_EQ(map.anzahlWerte(), 0u);
}

// Value "40" already belongs to USB 1, so USB 3 raises the conflict mark and number 1 keeps
// leading to USB 1.
TEST_F(MitUsbIndexfeld, ValueSeenTwiceUnderOneKeyIsAConflict)
{
    RepetitionIndexMap map(regeln);
    map.registriereUsbWert(nummernfeld(1), "40");
    map.registriereUsbWert(nummernfeld(3), "40");
    EXPECT_TRUE(map.hatKonflikt());
    // The second USB was not recorded under the value.
    EXPECT_EQ(map.usbFuerNummer(posten(1)), 1);
}

// The first index is part of the key. Number 1 stands for "40" in both forms, but leads to USB 1
// under index 1 and to USB 3 under index 2.
TEST_F(MitUsbIndexfeld, SameValueUnderAnotherFirstIndexIsNoConflict)
{
    RepetitionIndexMap map(regeln);
    map.registriereUsbWert(nummernfeld(1, 1), "40");
    map.registriereUsbWert(nummernfeld(3, 2), "40");
    EXPECT_FALSE(map.hatKonflikt());
    EXPECT_EQ(map.nummer(posten(3, 2)), 1);
    EXPECT_EQ(map.usbFuerNummer(posten(1, 2)), 3);
}

// USB 5 has no value and takes the next free number, 2, after the registered "40". It keeps that
// number when asked again, and USB 6 follows with 3.
TEST_F(MitUsbIndexfeld, UsbWithoutValueIsNumberedAfterTheOthersAsAConflict)
{
    RepetitionIndexMap map(regeln);
    map.registriereUsbWert(nummernfeld(1), "40");
    EXPECT_EQ(map.nummer(posten(5)), 2);
    EXPECT_TRUE(map.hatKonflikt());
    EXPECT_EQ(map.nummer(posten(5)), 2);
    EXPECT_EQ(map.nummer(posten(6)), 3);
}

// Values of the index field are converted to numbers at registration, and the conversion error
// reaches the caller.
TEST_F(MitUsbIndexfeld, ValueThatIsNoNumberRaises)
{
    RepetitionIndexMap map(regeln);
    EXPECT_THROW(map.registriereUsbWert(nummernfeld(1), "vierzig"), boost::bad_lexical_cast);
}

} // namespace
} // namespace ravlinrules_52_0
