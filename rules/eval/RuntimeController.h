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

#include "rules/eval/IterationState.h"
#include "rules/eval/RtInternalIdentifier.h"
#include "rules/eval/TemplateDefinition.h"
#include "rules/eval/ValidationLogger.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class IMetaDataValidierung;
class RtDataStore;
class TemplateIteration;
struct EvaluationContext;

class RuntimeController {
public:
    using Templates = std::vector<TemplateDefinition>;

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

    // Existence tests over templates.
    int allHaveValue(const IterationState& state, const Templates& templates);
    int anyHasValue(const IterationState& state, const Templates& templates);
    int anyExistsWithoutValue(const IterationState& state, const Templates& templates);
    int allWithoutValue(const IterationState& state, const Templates& templates);
    int someValueAndSomeEmpty(const IterationState& state, const Templates& templates);
    int moreThanOneValue(const IterationState& state, const Templates& templates);
    int allWithoutValueOrMoreThanOne(const IterationState& state, const Templates& templates);
    bool noneHasValue(const IterationState& state, const Templates& templates);

    // Row and form tests.
    // 1 when the current row (layer position 2) has a value and every template is empty in the row before.
    int zeilenNichtAufsteigend(const IterationState& state, const Templates& templates);
    // 1 when the rows 1 to n that carry values are all filled, else 2.
    int rowsWithoutGap(const IterationState& state, const Templates& templates);
    int firstIndicesHaveGap(const std::string& formular, std::int32_t usb) const;
    int usbNumberingHasGap(const std::string& formular);
    // First index 0 and USB 0 stand for any; -4 and -6 are resolved through the state and the template.
    int formInstanceExists(const std::string& formular, std::int32_t ersterIndex, std::int32_t usb,
                           const IterationState& state, const TemplateDefinition& definition) const;
    int formOnlyAsContainer(const std::string& formular, std::int32_t ersterIndex, std::int32_t usb,
                            const IterationState& state, const TemplateDefinition& definition) const;

    // False, after telling regelNichtAusgewertet, when the USB index fields of the data set conflict.
    bool usbIndexFieldsValid();

    // Clips an iteration over `definition` to what the store holds: the USB layer to the highest USB of the
    // field's form, the repetition layers to the store's maxima, a relative template's row to the highest
    // last index. True when a range was cut.
    bool limitToStore(TemplateIteration& iteration, const TemplateDefinition& definition) const;

    // The store's highest index of repetition layer `ebene` (counted from 0).
    std::int32_t maxStoredIndex(int ebene) const;
    std::int32_t maxStoredLastIndex() const;
    std::int32_t maxStoredUsb() const;
    RtDataStore* getStore() const { return store; }
    ValidationLogger* getLogger() const { return logger; }
    ValidationLogger::TimePoint startTime() const;
    const boost::posix_time::ptime& getNow() const { return now; }

protected:
    const IMetaDataValidierung* metadata;
    void* reserved;
    ValidationLogger* logger;
    const EvaluationContext* context;
    RtDataStore* store;
    boost::posix_time::ptime now;

private:
    std::int32_t resolveFirstIndex(std::int32_t ersterIndex, const IterationState& state,
                                   const TemplateDefinition& definition) const;
};

} // namespace ravlinrules_52_0
