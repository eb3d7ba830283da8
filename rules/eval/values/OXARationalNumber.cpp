// Construction from field values, constants and arithmetic of marked numbers.
#include "rules/eval/values/OXARationalNumber.h"

#include "rules/format/FormatDefinitionZahl.h"

namespace ravlinrules_52_0 {

namespace {

bool positiv(const OXARationalNumber& x) { return x.getValue() > OXARationalNumber::zero(); }
bool negativ(const OXARationalNumber& x) { return x.getValue() < OXARationalNumber::zero(); }

// Comparisons with an invalid value are false, so without this test first maxNumber and minNumber
// would simply return b.
bool ungueltig(const OXARationalNumber& a, const OXARationalNumber& b)
{
    return a.getValue().istUngueltig() || b.getValue().istUngueltig();
}

// Whether the product a * b may be larger than computed.
bool produktGroesser(const OXARationalNumber& a, const OXARationalNumber& b)
{
    // A value of 0 has no sign, so the first two terms cover zero operands: two zeros that may
    // both be larger give a product that may be larger, not smaller.
    return (a.getMayBeLarger() && b.getMayBeLarger()) || (a.getMayBeSmaller() && b.getMayBeSmaller())
        || (positiv(b) && a.getMayBeLarger()) || (negativ(b) && a.getMayBeSmaller())
        || (positiv(a) && b.getMayBeLarger()) || (negativ(a) && b.getMayBeSmaller());
}

// Whether the product a * b may be smaller than computed.
bool produktKleiner(const OXARationalNumber& a, const OXARationalNumber& b)
{
    // An empty 0 times a plain 4 gets both marks; times a plain 0 it gets neither, so isEmpty()
    // turns false.
    return (a.getMayBeLarger() && b.getMayBeSmaller()) || (a.getMayBeSmaller() && b.getMayBeLarger())
        || (positiv(b) && a.getMayBeSmaller()) || (negativ(b) && a.getMayBeLarger())
        || (positiv(a) && b.getMayBeSmaller()) || (negativ(a) && b.getMayBeLarger());
}

// wert can be invalid although both operands are valid, when the 64-bit result overflows; the
// marks are still combined then.
OXARationalNumber verbinde(const RationalNumber& wert, const OXARationalNumber& a, const OXARationalNumber& b,
                           bool groesser, bool kleiner)
{
    return OXARationalNumber(wert, a.isMissing() || b.isMissing(), groesser, kleiner,
                             a.getNoValue() && b.getNoValue());
}

OXARationalNumber runde(const OXARationalNumber& x, int places, int rundungsart)
{
    // Rounded first, so that negative places throw for an invalid operand as well.
    const RationalNumber gerundet = x.getValue().runde(places, rundungsart);
    if (x.getValue().istUngueltig()) {
        return OXARationalNumber::invalidNumber();
    }
    // Rounding never reverses the order of two numbers, so the direction marks carry over. More
    // than 18 places give an invalid value with x's marks.
    return OXARationalNumber(gerundet, x.isMissing(), x.getMayBeLarger(), x.getMayBeSmaller(), false);
}

} // namespace

OXARationalNumber::OXARationalNumber(const OXAString& text, const IFormatDefinition* format)
    : missing(false), mayBeLarger(false), mayBeSmaller(false), noValue(!text.hasValue())
{
    // A marked text is not parsed and counts as 0. Only the empty mark sets directions; a text
    // marked just missing gets none.
    if (text.isMissing() || text.isEmpty()) {
        missing = text.isMissing();
        mayBeLarger = text.isEmpty();
        const auto* zahlFormat = dynamic_cast<const FormatDefinitionZahl*>(format);
        mayBeSmaller = text.isEmpty() && (zahlFormat == nullptr || zahlFormat->isVorzeichenErlaubt());
    } else {
        // Comma and point both start the decimals: "-12,50" is read as -1250/100 and reduced to
        // -25/2. Digits beyond the 64-bit range give an invalid value.
        value = RationalNumber(text.getText());
    }
}

const RationalNumber& OXARationalNumber::zero()
{
    static const RationalNumber konstante;
    return konstante;
}

const OXARationalNumber& OXARationalNumber::missingNumber()
{
    static const OXARationalNumber konstante(zero(), true, false, false, false);
    return konstante;
}

const OXARationalNumber& OXARationalNumber::emptyNumber()
{
    static const OXARationalNumber konstante(zero(), false, true, true, true);
    return konstante;
}

const OXARationalNumber& OXARationalNumber::invalidNumber()
{
    // The zero denominator makes the value invalid. Test for it with istUngueltig(): comparing
    // with this constant is false even for itself.
    static const OXARationalNumber konstante(RationalNumber(0, 0), false, false, false, false);
    return konstante;
}

OXARationalNumber operator+(const OXARationalNumber& a, const OXARationalNumber& b)
{
    if (ungueltig(a, b)) {
        return OXARationalNumber::invalidNumber();
    }
    return verbinde(a.getValue() + b.getValue(), a, b, a.getMayBeLarger() || b.getMayBeLarger(),
                    a.getMayBeSmaller() || b.getMayBeSmaller());
}

OXARationalNumber operator-(const OXARationalNumber& a, const OXARationalNumber& b)
{
    if (ungueltig(a, b)) {
        return OXARationalNumber::invalidNumber();
    }
    // A larger b lowers the difference, so b's marks change sides: two zeros that may be larger
    // give 0 with both marks.
    return verbinde(a.getValue() - b.getValue(), a, b, a.getMayBeLarger() || b.getMayBeSmaller(),
                    a.getMayBeSmaller() || b.getMayBeLarger());
}

OXARationalNumber operator*(const OXARationalNumber& a, const OXARationalNumber& b)
{
    if (ungueltig(a, b)) {
        return OXARationalNumber::invalidNumber();
    }
    return verbinde(a.getValue() * b.getValue(), a, b, produktGroesser(a, b), produktKleiner(a, b));
}

OXARationalNumber operator/(const OXARationalNumber& a, const OXARationalNumber& b)
{
    if (ungueltig(a, b) || b.getValue() == OXARationalNumber::zero()) {
        return OXARationalNumber::invalidNumber();
    }
    // Supplies only marks and sign: 6 divided by a 2 that may be larger is 3 that may be smaller.
    // The quotient uses the values directly, since -2^63 has no reciprocal in 64 bits.
    const OXARationalNumber kehrwert = reciprocal(b);
    return verbinde(a.getValue() / b.getValue(), a, b, produktGroesser(a, kehrwert), produktKleiner(a, kehrwert));
}

OXARationalNumber abs(const OXARationalNumber& x)
{
    if (x.getValue().istUngueltig()) {
        return OXARationalNumber::invalidNumber();
    }
    // A -4 that may be larger becomes 4 with both marks, as it could be -1 or 10. From 0 the
    // result can only grow.
    return OXARationalNumber(x.getValue().abs(), x.isMissing(), x.getMayBeLarger() || x.getMayBeSmaller(),
                             (positiv(x) && x.getMayBeSmaller()) || (negativ(x) && x.getMayBeLarger()),
                             x.getNoValue());
}

OXARationalNumber reciprocal(const OXARationalNumber& x)
{
    if (x.getValue().istUngueltig()) {
        return OXARationalNumber::invalidNumber();
    }
    // The second terms cover a crossing of zero: 2 that may be smaller becomes 1/2 with both
    // marks, since it could be 1 or -1. For 0 the value turns invalid.
    return OXARationalNumber(x.getValue().reciprocal(), x.isMissing(),
                             x.getMayBeSmaller() || (negativ(x) && x.getMayBeLarger()),
                             x.getMayBeLarger() || (positiv(x) && x.getMayBeSmaller()), x.getNoValue());
}

OXARationalNumber maxNumber(const OXARationalNumber& a, const OXARationalNumber& b)
{
    if (ungueltig(a, b)) {
        return OXARationalNumber::invalidNumber();
    }
    const OXARationalNumber& gewaehlt = a > b ? a : b;
    // The operand not chosen matters only if it may rise: 5 and a 3 that may be smaller give 5
    // without marks.
    return verbinde(gewaehlt.getValue(), a, b, a.getMayBeLarger() || b.getMayBeLarger(), gewaehlt.getMayBeSmaller());
}

OXARationalNumber minNumber(const OXARationalNumber& a, const OXARationalNumber& b)
{
    if (ungueltig(a, b)) {
        return OXARationalNumber::invalidNumber();
    }
    const OXARationalNumber& gewaehlt = a < b ? a : b;
    return verbinde(gewaehlt.getValue(), a, b, gewaehlt.getMayBeLarger(), a.getMayBeSmaller() || b.getMayBeSmaller());
}

OXARationalNumber roundHalfAway(const OXARationalNumber& x, int places)
{
    return runde(x, places, RationalNumber::HALB_VON_NULL_WEG);
}

OXARationalNumber roundUp(const OXARationalNumber& x, int places)
{
    // Towards plus infinity also for negative numbers: -2.5 to 0 places is -2, while roundDown
    // gives -3.
    return runde(x, places, RationalNumber::AUFRUNDEN);
}

OXARationalNumber roundDown(const OXARationalNumber& x, int places)
{
    return runde(x, places, RationalNumber::ABRUNDEN);
}

} // namespace ravlinrules_52_0
