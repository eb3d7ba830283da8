// Reading field instances as texts, numbers and dates.
#include "rules/eval/controller/RuntimeController.h"

#include "rules/eval/identifiers/IndexCodes.h"
#include "rules/eval/iteration/TemplateResolution.h"
#include "rules/eval/store/EvaluationContext.h"
#include "rules/eval/store/RtDataStore.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/format/DateTimeUtil.h"
#include "rules/format/FormatDefinitionDatum.h"
#include "rules/format/FormatDefinitionDatumBereich.h"
#include "rules/format/TeilbekanntesDatum.h"
#include "rules/format/Utf8CodePoints.h"
#include "rules/meta/IMetaDataValidierung.h"

#include <boost/lexical_cast.hpp>

namespace ravlinrules_52_0 {

namespace {

// Turns the stored text of a field instance into a string, number or date value that also tells an
// empty field from a missing one. The readers of field contents start from getString, and the
// marks it sets are handed on when there is no text to convert. Dates are then parsed by the
// field's own format or by a pattern from the caller, with the year from the metadata passed
// along. Overloads taking an iteration state and a template resolve these to an identifier first
// and then delegate.
bool nurZiffern(const std::string& text)
{
    // The search finds no foreign character in an empty text either, so emptiness needs its own
    // test.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

OXARationalNumber ohneMarken(std::int64_t zahl)
{
    return OXARationalNumber(RationalNumber(zahl), false, false, false, false);
}

} // namespace

const IFormatDefinition* RuntimeController::formatOf(const std::string& name) const
{
    return metadata->getFormatDefinition(name);
}

// Three outcomes: missing if the instance does not exist, empty if it exists with an empty text,
// otherwise the text with neither mark set.
OXAString RuntimeController::getString(const RtInternalIdentifier& identifier) const
{
    if (!exists(identifier, false)) {
        return OXAString::missingString();
    }
    const std::string& text = store->getWert(identifier);
    if (text.empty()) {
        return OXAString::emptyString();
    }
    return OXAString(text, false, false);
}

OXAString RuntimeController::getString(const IterationState& state, const TemplateDefinition& definition) const
{
    return getString(resolve(definition, state));
}

OXARationalNumber RuntimeController::getNumber(const RtInternalIdentifier& identifier) const
{
    return OXARationalNumber(getString(identifier), formatOf(identifier.getName()));
}

OXARationalNumber RuntimeController::getNumber(const IterationState& state, const TemplateDefinition& definition) const
{
    return getNumber(resolve(definition, state));
}

// The format is checked before the text is read, so a field that is no single date gives a date
// without value even if the instance is missing. getRangeDate checks in the opposite order.
OXADate RuntimeController::getDate(const RtInternalIdentifier& identifier) const
{
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(formatOf(identifier.getName()));
    // A range derives from the date format but holds two dates.
    if (format == nullptr || dynamic_cast<const FormatDefinitionDatumBereich*>(format) != nullptr) {
        return OXADate::withoutValue();
    }
    const OXAString text = getString(identifier);
    if (text.getText().empty()) {
        return OXADate(boost::posix_time::not_a_date_time, text.isEmpty(), text.isMissing());
    }
    WertUndMuster datum{text.getText(), format->getFormat()};
    // An unknown year makes the whole date missing, whatever is known of day and month, so this
    // comes before any filling.
    if (TeilbekanntesDatum::isJahrUnbekannt(datum)) {
        return OXADate::missingDate();
    }
    // Works on datum itself, which is then parsed. Formats that do not allow partly known dates go
    // to the parser unchanged.
    if (format->isTeilbekannt()) {
        TeilbekanntesDatum::fuelleUnbekannteTeile(datum);
    }
    return OXADate(DateTimeUtil::parseDate(datum, metadata->getVZJahr()), false, false);
}

OXADate RuntimeController::getDate(const IterationState& state, const TemplateDefinition& definition) const
{
    return getDate(resolve(definition, state));
}

// Positions count code points, not bytes, from 0 and with to excluded: 1 to 3 asks for 2 code
// points starting at offset 1. On a text of 5 code points a to of 5 is accepted and 6 is not. A
// range that does not fit gives an empty text with the marks of the whole field.
OXAString RuntimeController::getSubstring(const RtInternalIdentifier& identifier, int from, int to) const
{
    const OXAString text = getString(identifier);
    if (text.getText().empty() || from < 0 || to < from || utf8CodePointCount(text.getText()) < to) {
        return OXAString("", text.isEmpty(), text.isMissing());
    }
    return OXAString(utf8Substring(text.getText(), from, to - from), text.isEmpty(), text.isMissing());
}

OXARationalNumber RuntimeController::getSubstringNumber(const RtInternalIdentifier& identifier, int from,
                                                        int to) const
{
    const OXAString teil = getSubstring(identifier, from, to);
    RationalNumber zahl;
    // A sign, blank or separator in the part means no number is read: zahl then keeps its default
    // state, as it does for an empty part.
    if (nurZiffern(teil.getText())) {
        zahl = RationalNumber(teil.getText());
    }
    return OXARationalNumber(zahl, teil.isMissing(), teil.isEmpty(), false, false);
}

OXARationalNumber RuntimeController::getFirstIndex(const RtInternalIdentifier& identifier) const
{
    // Emptiness is tested here because front() on an empty list is undefined. An instance without
    // a value also counts as having no index.
    if (instanceState(identifier, false) != 0 || identifier.getIndices().empty()) {
        return OXARationalNumber::missingNumber();
    }
    return ohneMarken(identifier.getIndices().front());
}

OXARationalNumber RuntimeController::getFirstIndex(const IterationState& state,
                                                   const TemplateDefinition& definition) const
{
    return getFirstIndex(resolve(definition, state));
}

// Takes the last index after the store has resolved the identifier, so codes standing in for a row
// are replaced where the store can do so. Unlike getFirstIndex it does not ask whether the
// instance has a value.
OXARationalNumber RuntimeController::getRowNumber(const RtInternalIdentifier& identifier) const
{
    const RtInternalIdentifier aufgeloest = store->aufloesen(identifier);
    if (aufgeloest.getIndices().empty()) {
        return OXARationalNumber::missingNumber();
    }
    const std::int32_t zeile = aufgeloest.getIndices().back();
    return zeile == IndexCode::NotFound ? OXARationalNumber::missingNumber() : ohneMarken(zeile);
}

OXARationalNumber RuntimeController::getRowNumber(const IterationState& state,
                                                  const TemplateDefinition& definition) const
{
    return getRowNumber(resolve(definition, state));
}

// Splits the whole range on each call and returns one half, so reading both ends means two calls.
OXADate RuntimeController::getRangeDate(const RtInternalIdentifier& identifier, bool start) const
{
    const OXAString text = getString(identifier);
    if (text.getText().empty()) {
        return OXADate(boost::posix_time::not_a_date_time, text.isEmpty(), text.isMissing());
    }
    const auto* format = dynamic_cast<const FormatDefinitionDatumBereich*>(formatOf(identifier.getName()));
    if (format == nullptr) {
        return OXADate::withoutValue();
    }
    const int jahr = metadata->getVZJahr();
    const DarstellungsKontext kontext(metadata->getDezimaltrenner(), context->darstellung, jahr);
    const Datumsbereich bereich =
        DateTimeUtil::splitDateRange(text.getText(), format->getBereichTrenner(), format->getFormat(),
                                     kontext.isDatumsumwandlung(format->getFormat()), jahr,
                                     *format->getBereichParameter());
    return OXADate(DateTimeUtil::parseDate(start ? bereich.anfang : bereich.ende, jahr), false, false);
}

// A bare string carries no marks, so an empty one gives a date without value, neither empty nor
// missing.
OXADate RuntimeController::parseDate(const std::string& text, const std::string& pattern) const
{
    if (text.empty()) {
        return OXADate::withoutValue();
    }
    return OXADate(DateTimeUtil::parseDate({text, pattern}, metadata->getVZJahr()), false, false);
}

// Like getDate, but the pattern comes from the caller and unknown parts are completed towards the
// limit that completeToStart selects.
OXADate RuntimeController::parseCompleted(const OXAString& text, bool completeToStart,
                                          const std::string& pattern) const
{
    if (text.getText().empty() || text.isMissing()) {
        return OXADate(boost::posix_time::not_a_date_time, text.isEmpty(), text.isMissing());
    }
    WertUndMuster datum{text.getText(), pattern};
    if (TeilbekanntesDatum::isJahrUnbekannt(datum)) {
        return OXADate::missingDate();
    }
    // Only the completion is guarded; an exception from the parsing further down reaches the
    // caller.
    try {
        TeilbekanntesDatum::ergaenzeUnbekannteDatumsteile(datum, getBereichsgrenze(completeToStart));
    } catch (const std::exception&) {
        // The last day of a month that is no month, say: the text cannot be a date.
        return OXADate::withoutValue();
    }
    return OXADate(DateTimeUtil::parseDate(datum, metadata->getVZJahr()), false, false);
}

OXADate RuntimeController::parseDate(const OXAString& text, bool completeToStart, const std::string& pattern) const
{
    return parseCompleted(text, completeToStart, pattern);
}

// The field's own format is not consulted; the caller's pattern has to suit the stored text.
OXADate RuntimeController::parseDate(const RtInternalIdentifier& identifier, bool completeToStart,
                                     const std::string& pattern) const
{
    return parseCompleted(getString(identifier), completeToStart, pattern);
}

} // namespace ravlinrules_52_0
