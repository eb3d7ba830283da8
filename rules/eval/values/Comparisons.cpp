// The three-valued comparisons of numbers, dates and texts.
#include "rules/eval/values/Comparisons.h"

#include <sstream>
#include <stdexcept>

namespace ravlinrules_52_0 {

namespace {

namespace Op = ComparisonOperator;

const char* const kPrefix = "Fehlerhafte Codeerzeugung: ";

// The callers choose how the message ends: number comparisons pass nothing, date and text
// comparisons a line break.
[[noreturn]] void unbekannterOperator(unsigned op, const char* ende)
{
    std::ostringstream text;
    text << kPrefix << "Unbekannter Vergleichsoperator <" << op << ">" << ende;
    throw std::runtime_error(text.str());
}

// Doubt only weakens a comparison that holds. One that does not hold fails, even if the operands'
// marks could turn it.
ValidationResult bewerte(bool gilt, bool unsicher)
{
    if (!gilt) {
        return VALIDATION_FAILS;
    }
    return unsicher ? VALIDATION_UNDETERMINED : VALIDATION_HOLDS;
}

// a > b, or a >= b, holds for sure unless a may be smaller or b larger.
bool oberhalbUnsicher(const OXARationalNumber& a, const OXARationalNumber& b)
{
    return a.getMayBeSmaller() || b.getMayBeLarger();
}

// The mirror of oberhalbUnsicher: a < b is in doubt when a may be larger or b smaller.
bool unterhalbUnsicher(const OXARationalNumber& a, const OXARationalNumber& b)
{
    return a.getMayBeLarger() || b.getMayBeSmaller();
}

// The operands differ; they could become equal when the marks point towards each other.
ValidationResult ungleich(const OXARationalNumber& a, const OXARationalNumber& b)
{
    return bewerte(true, a < b ? unterhalbUnsicher(a, b) : oberhalbUnsicher(a, b));
}

// The difference must exceed the limit: with limit 5, 10 against 5 fails and 12 against 5 goes on.
// Doubt is then judged on the operands' own marks, so 12 against 5 is undetermined if the 12 may
// be smaller or the 5 larger.
ValidationResult toleranz(const OXARationalNumber& a, const OXARationalNumber& b, int grenze)
{
    const OXARationalNumber differenz = abs(a - b);
    if (!(differenz.getValue() > RationalNumber(grenze))) {
        return VALIDATION_FAILS;
    }
    return ungleich(a, b);
}

} // namespace

// Invalid or missing operands fail before the code is looked at, so an unknown code throws only
// when both numbers are present and valid.
ValidationResult compareNumbers(unsigned op, const OXARationalNumber& a, const OXARationalNumber& b)
{
    if (a.getValue().istUngueltig() || b.getValue().istUngueltig() || a.isMissing() || b.isMissing()) {
        return VALIDATION_FAILS;
    }
    switch (op) {
    case Op::GROESSER:
        return bewerte(a > b, oberhalbUnsicher(a, b));
    case Op::GROESSER_GLEICH:
        return bewerte(a >= b, oberhalbUnsicher(a, b));
    case Op::KLEINER:
        return bewerte(a < b, unterhalbUnsicher(a, b));
    case Op::KLEINER_GLEICH:
        return bewerte(a <= b, unterhalbUnsicher(a, b));
    case Op::GLEICH:
        // An empty operand can equal a number by its value, but the match is then only
        // undetermined.
        return bewerte(a == b, a.isEmpty() || b.isEmpty());
    case Op::UNGLEICH:
        // ungleich takes for granted that the operands differ, so equal ones are turned away here.
        return a != b ? ungleich(a, b) : VALIDATION_FAILS;
    case Op::TOLERANZ_10:
        return toleranz(a, b, 10);
    case Op::TOLERANZ_5:
        return toleranz(a, b, 5);
    case Op::TOLERANZ_2:
        return toleranz(a, b, 2);
    case Op::TOLERANZ_1:
        return toleranz(a, b, 1);
    // Reached by the unused codes 6 and 7, by the pattern code 12 and by anything above it.
    default:
        unbekannterOperator(op, "");
    }
}

// Special values are not-a-date-time and the infinities. With one of them every comparison is
// false, UNGLEICH included, so a false answer does not imply that the opposite operator holds.
bool compareDates(unsigned op, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b)
{
    if (a.is_special() || b.is_special()) {
        return false;
    }
    switch (op) {
    case Op::GROESSER:
        return a > b;
    case Op::UNGLEICH:
        return a != b;
    case Op::KLEINER:
        return a < b;
    case Op::GLEICH:
        return a == b;
    case Op::GROESSER_GLEICH:
        return a >= b;
    case Op::KLEINER_GLEICH:
        return a <= b;
    default:
        unbekannterOperator(op, "\n");
    }
}

// An empty text compares as false under both operators: "" != "x" is false too. This is decided
// before the code is tested, so the exceptions below need two non-empty texts.
bool compareStrings(unsigned op, const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty()) {
        return false;
    }
    switch (op) {
    case Op::UNGLEICH:
        return a != b;
    case Op::GLEICH:
        return a == b;
    // Ordering and tolerance codes are known but have no meaning for texts, so each group gets its
    // own message instead of the one for unknown codes.
    case Op::GROESSER:
    case Op::KLEINER:
    case Op::GROESSER_GLEICH:
    case Op::KLEINER_GLEICH:
        throw std::runtime_error(std::string(kPrefix)
                                 + "Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    case Op::TOLERANZ_10:
    case Op::TOLERANZ_5:
    case Op::TOLERANZ_2:
    case Op::TOLERANZ_1:
        throw std::runtime_error(std::string(kPrefix) + "Aufruf eines ToleranzVergleichs mit Stringparametern");
    default:
        unbekannterOperator(op, "\n");
    }
}

ValidationResult compareDateValues(unsigned op, const OXADate& a, const OXADate& b)
{
    // compareDates answers false for special values before it looks at the code; missing and empty dates hold
    // one, so the code is tested here first.
    if (op > Op::KLEINER_GLEICH) {
        unbekannterOperator(op, "\n");
    }
    const bool gilt = compareDates(op, a.getTime(), b.getTime());
    if (!gilt || a.isMissing() || b.isMissing()) {
        return VALIDATION_FAILS;
    }
    return a.isEmpty() || b.isEmpty() ? VALIDATION_UNDETERMINED : VALIDATION_HOLDS;
}

// Plain texts carry no marks, so the answer is HOLDS or FAILS and never undetermined.
ValidationResult compareStringValues(unsigned op, const std::string& a, const std::string& b)
{
    return compareStrings(op, a, b) ? VALIDATION_HOLDS : VALIDATION_FAILS;
}

// The overloads with OXAString peel off one operand at a time and end in the comparison of two
// plain texts. An empty or missing operand fails at once, whatever the operator code.
ValidationResult compareStringValues(unsigned op, const std::string& a, const OXAString& b)
{
    if (b.isEmpty() || b.isMissing()) {
        return VALIDATION_FAILS;
    }
    return compareStringValues(op, a, b.getText());
}

// Checks a here and leaves the check of b to the overload it calls.
ValidationResult compareStringValues(unsigned op, const OXAString& a, const OXAString& b)
{
    if (a.isEmpty() || a.isMissing()) {
        return VALIDATION_FAILS;
    }
    return compareStringValues(op, a.getText(), b);
}

ValidationResult compareStringValues(unsigned op, const OXAString& a, const std::string& b)
{
    if (a.isEmpty() || a.isMissing()) {
        return VALIDATION_FAILS;
    }
    return compareStringValues(op, a.getText(), b);
}

} // namespace ravlinrules_52_0
