// The base class of generated rule code: reads field instances from the runtime data store, tests whether
// they exist and carry values, and tests whole repetitions and form instances. A rule set derives from it,
// implements regelNichtAusgewertet and calls the members while it evaluates its rules.
//
// Results of tests are three-valued: 0 holds, 1 undetermined, 2 does not hold. A missing instance never
// raises. Nothing is cached between calls: every member reads the store afresh.
//
//   instanceState(id, false) == 0    the instance exists and has a value
//                               1    it exists without a value
//                               2    it does not exist
#pragma once

#include "rules/eval/data/ValidationLogger.h"
#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/iteration/IterationState.h"
#include "rules/eval/iteration/TemplateDefinition.h"
#include "rules/eval/values/OXADate.h"
#include "rules/eval/values/OXARationalNumber.h"
#include "rules/eval/values/OXAString.h"
#include "rules/eval/values/ValidationResult.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class IFormatDefinition;
class IMetaDataValidierung;
class RepetitionNotUniqueErrorCache;
class RtDataStore;
template <typename In, typename Out>
class Combiner;
class TemplateIteration;
struct EvaluationContext;

class RuntimeController {
public:
    using Templates = std::vector<TemplateDefinition>;
    using NumberSet = std::set<OXARationalNumber>;
    using StringSet = std::set<OXAString>;
    // An outer template and the templates counted in each of its rows.
    using GroupSpec = std::map<TemplateDefinition, Templates>;

    // None of the pointers is owned; all but `reserved` must be valid for the controller's life. `reserved`
    // belongs to the generated code and is only kept.
    RuntimeController(void* reserved, RtDataStore* store, ValidationLogger* logger, const EvaluationContext* context,
                      const IMetaDataValidierung* metadata);
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController() = default;

    // Told why rules are not evaluated.
    virtual void regelNichtAusgewertet(const std::string& grund) = 0;

    // Instance state. With `extended` an instance also counts as existing when it encloses a stored one,
    // for rule sets of the data type Z07DV.
    int instanceState(const RtInternalIdentifier& identifier, bool extended) const;
    bool exists(const RtInternalIdentifier& identifier, bool extended) const;

    // The stored text; the empty text when the instance does not exist.
    const std::string& getText(const RtInternalIdentifier& identifier) const;

    // Value accessors. The (state, definition) forms resolve the definition first (std::invalid_argument for a
    // definition with a range).
    OXAString getString(const RtInternalIdentifier& identifier) const;
    OXAString getString(const IterationState& state, const TemplateDefinition& definition) const;
    // The text converted by the field's number format.
    OXARationalNumber getNumber(const RtInternalIdentifier& identifier) const;
    OXARationalNumber getNumber(const IterationState& state, const TemplateDefinition& definition) const;
    // A date of a date field; a field of another format (a date range too) gives a date without value.
    OXADate getDate(const RtInternalIdentifier& identifier) const;
    OXADate getDate(const IterationState& state, const TemplateDefinition& definition) const;
    // Code points [from, to) of the text, counted from 0; the empty text when the text is shorter.
    OXAString getSubstring(const RtInternalIdentifier& identifier, int from, int to) const;
    // The substring as a number when it is all decimal digits, else 0.
    OXARationalNumber getSubstringNumber(const RtInternalIdentifier& identifier, int from, int to) const;
    OXARationalNumber getFirstIndex(const RtInternalIdentifier& identifier) const;
    OXARationalNumber getFirstIndex(const IterationState& state, const TemplateDefinition& definition) const;
    // The last index after the store resolved the group reference.
    OXARationalNumber getRowNumber(const RtInternalIdentifier& identifier) const;
    OXARationalNumber getRowNumber(const IterationState& state, const TemplateDefinition& definition) const;
    // One side of a date-range field: its start with `start`, else its end.
    OXADate getRangeDate(const RtInternalIdentifier& identifier, bool start) const;

    // Number functions.
    OXARationalNumber abs(const OXARationalNumber& x) const;
    OXARationalNumber abs(const RtInternalIdentifier& identifier) const;
    OXARationalNumber abs(const IterationState& state, const TemplateDefinition& definition) const;
    OXARationalNumber roundHalfAway(const OXARationalNumber& x, int places) const;
    OXARationalNumber roundHalfAway(const RtInternalIdentifier& identifier, int places) const;
    OXARationalNumber roundUp(const OXARationalNumber& x, int places) const;
    OXARationalNumber roundUp(const RtInternalIdentifier& identifier, int places) const;
    OXARationalNumber roundDown(const OXARationalNumber& x, int places) const;
    OXARationalNumber roundDown(const RtInternalIdentifier& identifier, int places) const;

    // Date functions.
    OXADate plusYears(const OXADate& date, const OXARationalNumber& count) const;
    OXADate plusMonths(const OXADate& date, const OXARationalNumber& count) const;
    OXADate plusDays(const OXADate& date, const OXARationalNumber& count) const;
    OXADate plusHours(const OXADate& date, const OXARationalNumber& count) const;
    OXADate plusMinutes(const OXADate& date, const OXARationalNumber& count) const;
    OXADate plusSeconds(const OXADate& date, const OXARationalNumber& count) const;
    OXARationalNumber yearsBetween(const OXADate& from, const OXADate& to) const;
    OXARationalNumber monthsBetween(const OXADate& from, const OXADate& to) const;
    OXARationalNumber daysBetween(const OXADate& from, const OXADate& to) const;
    OXARationalNumber hoursBetween(const OXADate& from, const OXADate& to) const;
    OXARationalNumber minutesBetween(const OXADate& from, const OXADate& to) const;
    OXARationalNumber secondsBetween(const OXADate& from, const OXADate& to) const;
    OXARationalNumber year(const OXADate& date) const;
    OXARationalNumber month(const OXADate& date) const;
    OXARationalNumber day(const OXADate& date) const;
    OXARationalNumber hour(const OXADate& date) const;
    OXARationalNumber minute(const OXADate& date) const;
    OXARationalNumber second(const OXADate& date) const;
    // From the evaluation context's "now", never from the clock.
    OXADate today() const;
    OXADate currentTime() const;
    // DivisionByZero for an invalid part.
    OXADate makeDate(const OXARationalNumber& day, const OXARationalNumber& month, const OXARationalNumber& year) const;
    OXADate makeDateFromCentury(const OXARationalNumber& day, const OXARationalNumber& month,
                                const OXARationalNumber& century, const OXARationalNumber& yearInCentury) const;
    OXADate makeTime(const OXARationalNumber& hour, const OXARationalNumber& minute,
                     const OXARationalNumber& second) const;
    OXADate combineDateTime(const OXADate& date, const OXADate& time) const;
    OXADate timeOfDay(const OXADate& date) const;
    OXARationalNumber quarter(const OXADate& date) const;
    // 1 January of the rule set's reference year.
    OXADate referenceDate() const;
    // With `completeToStart` unknown parts become the start of their period, else its end.
    OXADate parseDate(const std::string& text, const std::string& pattern) const;
    OXADate parseDate(const OXAString& text, bool completeToStart, const std::string& pattern) const;
    OXADate parseDate(const RtInternalIdentifier& identifier, bool completeToStart, const std::string& pattern) const;

    // Comparisons.
    ValidationResult compare(unsigned op, const OXARationalNumber& a, const OXARationalNumber& b) const;
    ValidationResult compare(unsigned op, const OXADate& a, const OXADate& b) const;
    ValidationResult compare(unsigned op, const std::string& a, const std::string& b) const;
    ValidationResult compare(unsigned op, const std::string& a, const OXAString& b) const;
    ValidationResult compare(unsigned op, const OXAString& a, const OXAString& b) const;
    ValidationResult compare(unsigned op, const OXAString& a, const std::string& b) const;
    // The whole text against the pattern; operator 12 asks for no match.
    ValidationResult matches(unsigned op, const OXAString& value, const std::string& pattern) const;

    // Predefined field types ("IBAN", "Steuernummer", ...): 2 for an instance without value.
    ValidationResult isValidPredefined(const IterationState& state, const TemplateDefinition& definition,
                                       const std::string& typName) const;
    ValidationResult isInvalidPredefined(const IterationState& state, const TemplateDefinition& definition,
                                         const std::string& typName) const;

    // Membership in value sets given by rule code.
    ValidationResult numberInSet(const RtInternalIdentifier& identifier, const NumberSet& set) const;
    ValidationResult numberInSet(const IterationState& state, const TemplateDefinition& definition,
                                 const NumberSet& set) const;
    ValidationResult numberNotInSet(const RtInternalIdentifier& identifier, const NumberSet& set) const;
    ValidationResult numberNotInSet(const IterationState& state, const TemplateDefinition& definition,
                                    const NumberSet& set) const;
    ValidationResult stringInSet(const RtInternalIdentifier& identifier, const StringSet& set) const;
    ValidationResult stringInSet(const IterationState& state, const TemplateDefinition& definition,
                                 const StringSet& set) const;
    ValidationResult stringNotInSet(const RtInternalIdentifier& identifier, const StringSet& set) const;
    ValidationResult stringNotInSet(const IterationState& state, const TemplateDefinition& definition,
                                    const StringSet& set) const;
    // Whether the first definition's text is an enumeration value of the categories `schluessel`.
    ValidationResult isEnumerationValue(const IterationState& state, const Templates& definitions,
                                        const std::vector<OXAString>& schluessel) const;

    // Aggregates over the instances of templates.
    OXAString firstValueString(const IterationState& state, const Templates& templates);
    OXADate firstValueDate(const IterationState& state, const Templates& templates);
    OXARationalNumber firstValueNumber(const IterationState& state, const Templates& templates);
    OXARationalNumber maxOfNumbers(const IterationState& state, const Templates& templates);
    OXARationalNumber minOfNumbers(const IterationState& state, const Templates& templates);
    OXARationalNumber sum(const IterationState& state, const Templates& templates);
    OXADate maxOfDates(const IterationState& state, const Templates& templates);
    OXADate minOfDates(const IterationState& state, const Templates& templates);
    OXARationalNumber countDifferentDates(const IterationState& state, const Templates& templates);
    OXARationalNumber countDifferentNumbers(const IterationState& state, const Templates& templates);
    OXARationalNumber countDifferentStrings(const IterationState& state, const Templates& templates);
    // The products of the first and the last template's instances, walked in step, summed.
    OXARationalNumber sumOfProducts(const IterationState& state, const Templates& templates);
    OXARationalNumber maxOfNumberSet(const NumberSet& numbers) const;
    OXARationalNumber minOfNumberSet(const NumberSet& numbers) const;
    OXADate maxOfDateList(const std::vector<OXADate>& dates) const;
    OXADate minOfDateList(const std::vector<OXADate>& dates) const;

    // Counts.
    OXARationalNumber countValues(const IterationState& state, const Templates& templates);
    OXARationalNumber countEqualText(const std::string& text, const IterationState& state, const Templates& templates);
    OXARationalNumber countEqualNumber(const OXARationalNumber& number, const IterationState& state,
                                       const Templates& templates);
    OXARationalNumber maxRowIndex(const IterationState& state, const Templates& templates);
    OXARationalNumber countValuesOfGroups(const IterationState& state, const GroupSpec& groups);
    OXARationalNumber repetitionCount(const std::string& formular, std::int32_t usb) const;
    OXARationalNumber instanceCount() const;
    ValidationResult hasDuplicate(const IterationState& state, const Templates& templates);

    // Existence tests over templates.
    int allHaveValue(const IterationState& state, const Templates& templates);
    int anyHasValue(const IterationState& state, const Templates& templates);
    int anyExistsWithoutValue(const IterationState& state, const Templates& templates);
    int allWithoutValue(const IterationState& state, const Templates& templates);
    int someValueAndSomeEmpty(const IterationState& state, const Templates& templates);
    int moreThanOneValue(const IterationState& state, const Templates& templates);
    int allWithoutValueOrMoreThanOne(const IterationState& state, const Templates& templates);
    bool noneHasValue(const IterationState& state, const Templates& templates);

    // Overlaps of date-range fields; a range field with a value that holds no dates throws.
    ValidationResult rangesOverlap(const IterationState& state, const Templates& templates);
    ValidationResult rangeOverlapsList(const IterationState& state, const TemplateDefinition& definition,
                                       const Templates& templates);

    // Value-set relations between two lists of templates.
    ValidationResult noCommonValue(const IterationState& state, const Templates& b, const Templates& a);
    ValidationResult someCommonValue(const IterationState& state, const Templates& b, const Templates& a);
    ValidationResult someValueNotContained(const IterationState& state, const Templates& a, const Templates& b);
    // The same against texts collected before: `failed` (an instance did not exist) makes the result 2, `open`
    // turns any other result into 1.
    ValidationResult noCommonValue(const IterationState& state, const Templates& b, const std::set<std::string>& a,
                                   bool open, bool failed);
    ValidationResult someCommonValue(const IterationState& state, const Templates& b, const std::set<std::string>& a,
                                     bool open, bool failed);
    ValidationResult someValueNotContained(const IterationState& state, const Templates& a,
                                           const std::set<std::string>& b, bool open, bool failed);

    // 0 when the current row (the state's indices) carries the same values as another row of the group, where
    // the rows run over the layer positions `varyingLayers` (0 the USB) and the last position. The cache
    // compares all rows on its first use and answers later rows from what it recorded.
    ValidationResult rowNotUnique(const IterationState& state, const Templates& templates,
                                  const std::vector<int>& varyingLayers, int groupPosition,
                                  RepetitionNotUniqueErrorCache& cache);

    // Row and form tests.
    // 1 when the current row (layer position 2) has a value and every template is empty in the row before.
    int zeilenNichtAufsteigend(const IterationState& state, const Templates& templates);
    // 1 when the rows 1 to n that carry values are all filled, else 2.
    int rowsWithoutGap(const IterationState& state, const Templates& templates);
    int firstIndicesHaveGap(const std::string& formular, std::int32_t usb) const;
    // 1 when the numbers of the form's USBs leave a gap; the query hands out no number.
    int usbNumberingHasGap(const std::string& formular) const;
    // First index 0 and USB 0 stand for any; -4 and -6 are resolved through the state and the template.
    int formInstanceExists(const std::string& formular, std::int32_t ersterIndex, std::int32_t usb,
                           const IterationState& state, const TemplateDefinition& definition) const;
    int formOnlyAsContainer(const std::string& formular, std::int32_t ersterIndex, std::int32_t usb,
                            const IterationState& state, const TemplateDefinition& definition) const;

    // False, after telling regelNichtAusgewertet, when the USB index fields of the data set conflict.
    bool usbIndexFieldsValid();

    // Clips an iteration over `definition` to what the store holds: the USB layer to the highest USB of the
    // form it lies on (the first step of its path, a container's too), the repetition layers to the store's
    // maxima, a relative template's row to the highest last index. True when a range was cut.
    bool limitToStore(TemplateIteration& iteration, const TemplateDefinition& definition) const;

    // The store's highest index of repetition layer `ebene` (counted from 0).
    std::int32_t maxStoredIndex(int ebene) const;
    std::int32_t maxStoredLastIndex() const;
    std::int32_t maxStoredUsb() const;
    RtDataStore* getStore() const { return store; }
    ValidationLogger* getLogger() const { return logger; }
    ValidationLogger::TimePoint startTime() const;

protected:
    const IMetaDataValidierung* metadata;
    void* reserved;
    ValidationLogger* logger;
    const EvaluationContext* context;
    RtDataStore* store;
    boost::posix_time::ptime now;

private:
    template <typename In, typename Out>
    Out aggregate(const IterationState& state, const Templates& templates, Combiner<In, Out>&& combiner,
                  bool checkCount);
    // The value of an instance as the aggregation reads it.
    OXAString readValue(const RtInternalIdentifier& identifier, const OXAString*) const { return getString(identifier); }
    OXADate readValue(const RtInternalIdentifier& identifier, const OXADate*) const { return getDate(identifier); }
    OXARationalNumber readValue(const RtInternalIdentifier& identifier, const OXARationalNumber*) const
    {
        return getNumber(identifier);
    }
    const IFormatDefinition* formatOf(const std::string& name) const;
    bool isNumberField(const Templates& templates) const;
    OXARationalNumber countEqual(const std::string& text, const OXARationalNumber* number, const IterationState& state,
                                 const Templates& templates);
    struct Collected {
        std::set<std::string> texts;
        bool open = false;
        bool failed = false;
    };
    // The stored texts of the instances with a value. Strict: a missing instance fails the collection and an
    // empty one, a cut range or a filter opens it; otherwise only a filter that contributed opens it.
    Collected collect(const IterationState& state, const Templates& templates, bool strict);
    ValidationResult noCommonValue(const IterationState& state, const Templates& b, const Collected& a);
    ValidationResult someCommonValue(const IterationState& state, const Templates& b, const Collected& a);
    ValidationResult someValueNotContained(const IterationState& state, const Templates& a, const Collected& b);
    // Whether the instance's value is among the collected texts: compared as numbers when the walked list's
    // first field is a number field.
    class Lookup;
    Lookup lookupFor(const Collected& collected, const Templates& walked) const;
    OXADate parseCompleted(const OXAString& text, bool completeToStart, const std::string& pattern) const;
    std::int32_t resolveFirstIndex(std::int32_t ersterIndex, const IterationState& state,
                                   const TemplateDefinition& definition) const;
};

} // namespace ravlinrules_52_0
