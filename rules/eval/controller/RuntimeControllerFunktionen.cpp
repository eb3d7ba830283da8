// Number and date functions, comparisons, pattern matches, predefined-type and value-set tests.
#include "rules/eval/controller/RuntimeController.h"

#include "rules/RegexMatch.h"
#include "rules/eval/controller/RegexPatternCache.h"
#include "rules/eval/iteration/TemplateResolution.h"
#include "rules/eval/store/EvaluationContext.h"
#include "rules/eval/store/RtDataStore.h"
#include "rules/eval/values/Comparisons.h"
#include "rules/eval/values/DateOperations.h"
#include "rules/format/DateTimeUtil.h"
#include "rules/format/FormatDefinitionString.h"
#include "rules/format/FormatDefinitionVordefiniert.h"
#include "rules/meta/IMetaDataValidierung.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ravlinrules_52_0 {

namespace {

using boost::posix_time::ptime;

// Evaluates number, date, comparison and membership functions on values and on fields. Overloads
// that take an identifier or a template resolve and read the field first and then pass on to the
// variant that does the work. Marks on the inputs, such as missing or a direction, are carried
// into the results instead of being dropped. Date building shares ganzzahl for the parts and
// datumAus for the marks. Field tests fail for a field without a value, in their negated form as
// well, so a positive test and its negation may both fail.
bool hatRichtung(const OXARationalNumber& x) { return x.getMayBeLarger() || x.getMayBeSmaller(); }

// No date or time part lies beyond int, so larger values are held at its bounds, where they stay impossible,
// instead of wrapping round to a possible one.
int bisInt(std::int64_t n)
{
    return static_cast<int>(std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// 4294967297 becomes 2147483647 here, while a plain cast to int would typically leave 1, a
// possible day or month.
int ganzzahl(const OXARationalNumber& x) { return bisInt(x.getValue().toLong()); }

// The marks of a date built from numbers: missing when an input is, else empty when one carries a direction.
OXADate datumAus(const ptime& zeit, std::initializer_list<const OXARationalNumber*> teile)
{
    bool empty = false;
    for (const OXARationalNumber* teil : teile) {
        // Missing outranks empty: it returns at once, even if an earlier part has already set the
        // empty flag.
        if (teil->isMissing()) {
            return OXADate::missingDate();
        }
        empty = empty || hatRichtung(*teil);
    }
    return OXADate(zeit, empty, false);
}

// Whether the predefined type accepts the value, with the evaluation's tax-office data.
bool vordefiniertGueltig(const std::string& wert, const std::string& typName, const EvaluationContext& context)
{
    // A return of 0 means accepted; any other code counts as invalid.
    return FormatDefinitionVordefiniert(0, 0, typName).pruefeVordefiniert(wert, context.defdaten) == 0;
}

} // namespace

// The namespace has to be spelled out: inside the class an unqualified abs finds the member
// overloads and this one would call itself. The rounding functions below qualify their calls for
// the same reason.
OXARationalNumber RuntimeController::abs(const OXARationalNumber& x) const { return ravlinrules_52_0::abs(x); }
OXARationalNumber RuntimeController::abs(const RtInternalIdentifier& identifier) const
{
    return abs(getNumber(identifier));
}
// Reads the field through the state and template, then joins the overload for plain numbers, so
// the field variants cannot drift apart from it.
OXARationalNumber RuntimeController::abs(const IterationState& state, const TemplateDefinition& definition) const
{
    return abs(getNumber(state, definition));
}
OXARationalNumber RuntimeController::roundHalfAway(const OXARationalNumber& x, int places) const
{
    return ravlinrules_52_0::roundHalfAway(x, places);
}
OXARationalNumber RuntimeController::roundHalfAway(const RtInternalIdentifier& identifier, int places) const
{
    return roundHalfAway(getNumber(identifier), places);
}
OXARationalNumber RuntimeController::roundUp(const OXARationalNumber& x, int places) const
{
    return ravlinrules_52_0::roundUp(x, places);
}
OXARationalNumber RuntimeController::roundUp(const RtInternalIdentifier& identifier, int places) const
{
    return roundUp(getNumber(identifier), places);
}
OXARationalNumber RuntimeController::roundDown(const OXARationalNumber& x, int places) const
{
    return ravlinrules_52_0::roundDown(x, places);
}
OXARationalNumber RuntimeController::roundDown(const RtInternalIdentifier& identifier, int places) const
{
    return roundDown(getNumber(identifier), places);
}

// The six plus functions differ in the unit alone; addToDate handles the marks of both the date
// and the number, so nothing is checked here. The differences and the date parts below follow the
// same pattern.
OXADate RuntimeController::plusYears(const OXADate& d, const OXARationalNumber& n) const
{
    return addToDate(d, n, DateUnit::JAHR);
}
OXADate RuntimeController::plusMonths(const OXADate& d, const OXARationalNumber& n) const
{
    return addToDate(d, n, DateUnit::MONAT);
}
OXADate RuntimeController::plusDays(const OXADate& d, const OXARationalNumber& n) const
{
    return addToDate(d, n, DateUnit::TAG);
}
OXADate RuntimeController::plusHours(const OXADate& d, const OXARationalNumber& n) const
{
    return addToDate(d, n, DateUnit::STUNDE);
}
OXADate RuntimeController::plusMinutes(const OXADate& d, const OXARationalNumber& n) const
{
    return addToDate(d, n, DateUnit::MINUTE);
}
OXADate RuntimeController::plusSeconds(const OXADate& d, const OXARationalNumber& n) const
{
    return addToDate(d, n, DateUnit::SEKUNDE);
}
// The order of a and b is handed on unchanged, so a caller that swaps them also swaps them for
// dateDifference.
OXARationalNumber RuntimeController::yearsBetween(const OXADate& a, const OXADate& b) const
{
    return dateDifference(a, b, DateUnit::JAHR);
}
OXARationalNumber RuntimeController::monthsBetween(const OXADate& a, const OXADate& b) const
{
    return dateDifference(a, b, DateUnit::MONAT);
}
OXARationalNumber RuntimeController::daysBetween(const OXADate& a, const OXADate& b) const
{
    return dateDifference(a, b, DateUnit::TAG);
}
OXARationalNumber RuntimeController::hoursBetween(const OXADate& a, const OXADate& b) const
{
    return dateDifference(a, b, DateUnit::STUNDE);
}
OXARationalNumber RuntimeController::minutesBetween(const OXADate& a, const OXADate& b) const
{
    return dateDifference(a, b, DateUnit::MINUTE);
}
OXARationalNumber RuntimeController::secondsBetween(const OXADate& a, const OXADate& b) const
{
    return dateDifference(a, b, DateUnit::SEKUNDE);
}
OXARationalNumber RuntimeController::year(const OXADate& d) const { return datePart(d, DateUnit::JAHR); }
OXARationalNumber RuntimeController::month(const OXADate& d) const { return datePart(d, DateUnit::MONAT); }
OXARationalNumber RuntimeController::day(const OXADate& d) const { return datePart(d, DateUnit::TAG); }
OXARationalNumber RuntimeController::hour(const OXADate& d) const { return datePart(d, DateUnit::STUNDE); }
OXARationalNumber RuntimeController::minute(const OXADate& d) const { return datePart(d, DateUnit::MINUTE); }
OXARationalNumber RuntimeController::second(const OXADate& d) const { return datePart(d, DateUnit::SEKUNDE); }

OXADate RuntimeController::today() const
{
    // Cuts the time off: 14:30 becomes 00:00 of the same day. A special value such as
    // not_a_date_time has no calendar day to extract and is passed on as it is.
    return OXADate(now.is_special() ? now : ptime(now.date()), false, false);
}

// Reads the same member as today, so both refer to one moment.
OXADate RuntimeController::currentTime() const { return OXADate(now, false, false); }

OXADate RuntimeController::makeDate(const OXARationalNumber& d, const OXARationalNumber& m,
                                    const OXARationalNumber& y) const
{
    const int tag = ganzzahl(d), monat = ganzzahl(m), jahr = ganzzahl(y);
    // No day, month or year may be 0, so such a part leaves the date invalid without asking
    // DateTimeUtil. The marks are still worked out from the inputs afterwards.
    const ptime zeit = tag != 0 && monat != 0 && jahr != 0 ? DateTimeUtil::makeDate(tag, monat, jahr)
                                                           : ptime(boost::posix_time::not_a_date_time);
    return datumAus(zeit, {&d, &m, &y});
}

OXADate RuntimeController::makeDateFromCentury(const OXARationalNumber& d, const OXARationalNumber& m,
                                               const OXARationalNumber& c, const OXARationalNumber& yy) const
{
    const int tag = ganzzahl(d), monat = ganzzahl(m), jahrhundert = ganzzahl(c), jahr = ganzzahl(yy);
    ptime zeit(boost::posix_time::not_a_date_time);
    // The two-digit year may well be 0: century 20 and year 0 give 2000. It is therefore not
    // tested against 0 as the others are; instead a direction on it prevents a date from being
    // built.
    if (tag != 0 && monat != 0 && jahrhundert != 0 && !hatRichtung(yy)) {
        // Century 20 and year 24 give 20 * 100 + 24 = 2024. The product is formed in 64 bits,
        // because a century held at the int limit would overflow when multiplied by 100.
        zeit = DateTimeUtil::makeDate(tag, monat, bisInt(std::int64_t{jahrhundert} * 100 + jahr));
    }
    return datumAus(zeit, {&d, &m, &c, &yy});
}

OXADate RuntimeController::makeTime(const OXARationalNumber& h, const OXARationalNumber& m,
                                    const OXARationalNumber& s) const
{
    const int stunde = ganzzahl(h), minute = ganzzahl(m), sekunde = ganzzahl(s);
    ptime zeit(boost::posix_time::not_a_date_time);
    // 0 is a valid hour, minute and second, so unlike in makeDate a zero proves nothing. The marks
    // are tested instead, and 0, 0, 0 gives midnight.
    if (!h.isMissing() && !m.isMissing() && !s.isMissing() && !hatRichtung(h) && !hatRichtung(m) && !hatRichtung(s)) {
        zeit = DateTimeUtil::makeTime(stunde, minute, sekunde);
    }
    return datumAus(zeit, {&h, &m, &s});
}

OXADate RuntimeController::combineDateTime(const OXADate& a, const OXADate& b) const
{
    // Either side missing makes the result missing, whereas an empty side still lets the two be
    // combined and marks the result as empty.
    if (a.isMissing() || b.isMissing()) {
        return OXADate::missingDate();
    }
    return OXADate(DateTimeUtil::combineDateAndTime(a.getTime(), b.getTime()), a.isEmpty() || b.isEmpty(), false);
}

OXADate RuntimeController::timeOfDay(const OXADate& d) const
{
    // Returned with its marks intact; there is no time of day to take apart.
    if (!d.hasValue()) {
        return d;
    }
    const auto zeit = d.getTime().time_of_day();
    // Rebuilt from hours, minutes and seconds, which drops the original day and any fraction of a
    // second.
    return OXADate(DateTimeUtil::makeTime(static_cast<int>(zeit.hours()), static_cast<int>(zeit.minutes()),
                                          static_cast<int>(zeit.seconds())),
                   d.isEmpty(), d.isMissing());
}

// The marks of the month are passed on, so a quarter from an uncertain date stays uncertain.
OXARationalNumber RuntimeController::quarter(const OXADate& d) const
{
    const OXARationalNumber m = month(d);
    const std::int64_t monat = m.getValue().toLong();
    // Month 5 gives (5 - 1) / 3 + 1 = 2 and month 12 gives 11 / 3 + 1 = 4. Month 0 needs its own
    // case: -1 / 3 is cut to 0, and the formula would report the first quarter.
    const std::int64_t q = monat == 0 ? 0 : (monat - 1) / 3 + 1;
    return OXARationalNumber(RationalNumber(q), m.isMissing(), m.getMayBeLarger(), m.getMayBeSmaller(), m.getNoValue());
}

// Without a date in the metadata the result is a date without a value; otherwise it is midnight of
// that day.
OXADate RuntimeController::referenceDate() const
{
    const boost::gregorian::date* datum = metadata->getVZDatum();
    return datum == nullptr ? OXADate::withoutValue() : OXADate(ptime(*datum), false, false);
}

ValidationResult RuntimeController::compare(unsigned op, const OXARationalNumber& a, const OXARationalNumber& b) const
{
    return compareNumbers(op, a, b);
}
ValidationResult RuntimeController::compare(unsigned op, const OXADate& a, const OXADate& b) const
{
    return compareDateValues(op, a, b);
}
// The string overloads cover the mixes of plain and marked operands, so a caller need not wrap a
// literal and lose or invent marks.
ValidationResult RuntimeController::compare(unsigned op, const std::string& a, const std::string& b) const
{
    return compareStringValues(op, a, b);
}
ValidationResult RuntimeController::compare(unsigned op, const std::string& a, const OXAString& b) const
{
    return compareStringValues(op, a, b);
}
ValidationResult RuntimeController::compare(unsigned op, const OXAString& a, const OXAString& b) const
{
    return compareStringValues(op, a, b);
}
ValidationResult RuntimeController::compare(unsigned op, const OXAString& a, const std::string& b) const
{
    return compareStringValues(op, a, b);
}

ValidationResult RuntimeController::matches(unsigned op, const OXAString& value, const std::string& pattern) const
{
    // Stands before the operator is looked at, so a field without a value fails the negated match
    // too.
    if (!value.hasValue()) {
        return VALIDATION_FAILS;
    }
    // Patterns come from a shared cache, so the same pattern need not be prepared anew for each
    // value.
    RegexMatch treffer(RegexPatternCache::instance().get(pattern), value.getText());
    // The pattern has to cover the entire text; a hit somewhere inside it is not enough.
    const bool passt = treffer.matchesWhole();
    // Operator 12 asks for no match, any other one for a match. A text that does not fit the
    // pattern thus holds under 12 and fails otherwise.
    const bool gesucht = op == 12 ? !passt : passt;
    return gesucht ? VALIDATION_HOLDS : VALIDATION_FAILS;
}

ValidationResult RuntimeController::isValidPredefined(const IterationState& state,
                                                      const TemplateDefinition& definition,
                                                      const std::string& typName) const
{
    const RtInternalIdentifier identifier = resolve(definition, state);
    // The type check runs on states of 0 alone, so the stored text is not read for a field without
    // a value.
    if (instanceState(identifier, false) != 0) {
        return VALIDATION_FAILS;
    }
    return vordefiniertGueltig(store->getWert(identifier), typName, *context) ? VALIDATION_HOLDS : VALIDATION_FAILS;
}

// Not the plain negation of isValidPredefined: a field without a value fails both tests.
ValidationResult RuntimeController::isInvalidPredefined(const IterationState& state,
                                                        const TemplateDefinition& definition,
                                                        const std::string& typName) const
{
    const RtInternalIdentifier identifier = resolve(definition, state);
    if (instanceState(identifier, false) != 0) {
        return VALIDATION_FAILS;
    }
    return vordefiniertGueltig(store->getWert(identifier), typName, *context) ? VALIDATION_FAILS : VALIDATION_HOLDS;
}

ValidationResult RuntimeController::numberInSet(const RtInternalIdentifier& identifier, const NumberSet& set) const
{
    const std::string& text = getText(identifier);
    // An empty field belongs to no set, and this is settled on the text before any number is read
    // from it.
    if (text.empty()) {
        return VALIDATION_FAILS;
    }
    const OXARationalNumber zahl = getNumber(identifier);
    for (const OXARationalNumber& element : set) {
        // Equal numbers are not enough: an element that is missing, carries a direction or has no
        // value could really be something else and proves no membership.
        if (element.getValue() == zahl.getValue() && !element.isMissing() && !hatRichtung(element) &&
            !element.getNoValue()) {
            return VALIDATION_HOLDS;
        }
    }
    return VALIDATION_FAILS;
}

ValidationResult RuntimeController::numberInSet(const IterationState& state, const TemplateDefinition& definition,
                                                const NumberSet& set) const
{
    return numberInSet(resolve(definition, state), set);
}

// Stricter than the negation of numberInSet. With the set {3, 5 that may be larger}, 3 fails, 4 is
// undetermined because of the mark on 5, and 5 fails in both tests.
ValidationResult RuntimeController::numberNotInSet(const RtInternalIdentifier& identifier, const NumberSet& set) const
{
    const std::string& text = getText(identifier);
    if (text.empty()) {
        return VALIDATION_FAILS;
    }
    const OXARationalNumber zahl = getNumber(identifier);
    bool markiert = false;
    for (const OXARationalNumber& element : set) {
        // Equality refutes the test here even if the element is marked, and a missing element
        // rules out the statement that the number is absent.
        if (element.isMissing() || element.getValue() == zahl.getValue()) {
            return VALIDATION_FAILS;
        }
        // Just remembered, because a later element may still be missing or equal and then fails
        // the test outright.
        markiert = markiert || hatRichtung(element);
    }
    return markiert ? VALIDATION_UNDETERMINED : VALIDATION_HOLDS;
}

ValidationResult RuntimeController::numberNotInSet(const IterationState& state, const TemplateDefinition& definition,
                                                   const NumberSet& set) const
{
    return numberNotInSet(resolve(definition, state), set);
}

// An element counts as found by the ordering of the set itself, not by a comparison written here.
ValidationResult RuntimeController::stringInSet(const RtInternalIdentifier& identifier, const StringSet& set) const
{
    const OXAString text = getString(identifier);
    if (!text.hasValue()) {
        return VALIDATION_FAILS;
    }
    return set.count(text) > 0 ? VALIDATION_HOLDS : VALIDATION_FAILS;
}

ValidationResult RuntimeController::stringInSet(const IterationState& state, const TemplateDefinition& definition,
                                                const StringSet& set) const
{
    return stringInSet(resolve(definition, state), set);
}

ValidationResult RuntimeController::stringNotInSet(const RtInternalIdentifier& identifier, const StringSet& set) const
{
    const OXAString text = getString(identifier);
    if (!text.hasValue() || set.count(text) > 0) {
        return VALIDATION_FAILS;
    }
    // The text is not in the set, but its uncertain elements still count. The first missing or
    // empty one in set order decides: missing fails, empty leaves the answer undetermined.
    for (const OXAString& element : set) {
        if (element.isMissing()) {
            return VALIDATION_FAILS;
        }
        if (element.isEmpty()) {
            return VALIDATION_UNDETERMINED;
        }
    }
    return VALIDATION_HOLDS;
}

ValidationResult RuntimeController::stringNotInSet(const IterationState& state, const TemplateDefinition& definition,
                                                   const StringSet& set) const
{
    return stringNotInSet(resolve(definition, state), set);
}

// Looks at the first template alone. The keys choose categories in its format, and the field's
// text must be among the values listed for them.
ValidationResult RuntimeController::isEnumerationValue(const IterationState& state, const Templates& definitions,
                                                       const std::vector<OXAString>& schluessel) const
{
    if (definitions.empty()) {
        return VALIDATION_FAILS;
    }
    std::vector<std::string> kategorien;
    for (const OXAString& wert : schluessel) {
        // One unusable key fails the whole test, because the values could not be looked up with an
        // incomplete list of categories.
        if (wert.isEmpty() || wert.isMissing() || !wert.hasValue()) {
            return VALIDATION_FAILS;
        }
        kategorien.push_back(wert.getText());
    }
    const RtInternalIdentifier identifier = resolve(definitions.front(), state);
    const OXAString text = getString(identifier);
    if (text.isEmpty() || text.isMissing() || !text.hasValue()) {
        return VALIDATION_FAILS;
    }
    const auto* format = dynamic_cast<const FormatDefinitionString*>(formatOf(identifier.getName()));
    // Enumerations are read from string formats, so a field with another format, or none, fails.
    if (format == nullptr) {
        return VALIDATION_FAILS;
    }
    return format->getEnumerationWerte(kategorien).count(text.getText()) > 0 ? VALIDATION_HOLDS : VALIDATION_FAILS;
}

} // namespace ravlinrules_52_0
