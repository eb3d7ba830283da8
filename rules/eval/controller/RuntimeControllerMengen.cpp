// Overlaps of date ranges and the value-set relations between two lists of templates.
#include "rules/eval/controller/RuntimeController.h"

#include "rules/eval/controller/TemplateWalk.h"
#include "rules/eval/iteration/TemplateResolution.h"
#include "rules/eval/store/RtDataStore.h"
#include "rules/eval/values/DatumBereich.h"
#include "rules/format/FormatDefinitionZahl.h"

#include <optional>

namespace ravlinrules_52_0 {

// Answers whether two lists of templates share values and whether date ranges overlap, as holds,
// fails or undetermined. For the value questions, collect gathers one list into a set of texts
// with the marks open and failed; the other list is then walked and its values are checked against
// that set through a Lookup. The range tests build a DatumBereich per instance that has a value
// and stop at the first overlap. A Lookup keeps references to the controller and the collected
// values, so both must outlive it.
class RuntimeController::Lookup {
public:
    Lookup(const RuntimeController& controller, const Collected& collected, const IFormatDefinition* zahlFormat)
        : controller(controller), collected(collected), zahlen(zahlFormat != nullptr)
    {
        // The collected texts are parsed once, here, with the format of the walked list and not
        // that of their own field. A text that gives no valid number is dropped and can match
        // nothing later.
        if (zahlen) {
            for (const std::string& text : collected.texts) {
                const RationalNumber zahl = OXARationalNumber(OXAString(text, false, false), zahlFormat).getValue();
                if (!zahl.istUngueltig()) {
                    nummern.push_back(zahl);
                }
            }
        }
    }

    bool contains(const RtInternalIdentifier& identifier) const
    {
        if (!zahlen) {
            return collected.texts.count(controller.getText(identifier)) > 0;
        }
        const RationalNumber zahl = controller.getNumber(identifier).getValue();
        // Compared by value, so with a decimal comma a collected 1,50 matches a walked 1,5, which
        // the set of texts would miss. That is why the numbers are searched one by one.
        for (const RationalNumber& n : nummern) {
            if (n == zahl) {
                return true;
            }
        }
        return false;
    }
    bool isEmpty() const { return collected.texts.empty(); }

private:
    const RuntimeController& controller;
    const Collected& collected;
    bool zahlen;
    std::vector<RationalNumber> nummern;
};

// The format of the first walked template decides for the whole list whether values are compared
// as numbers or as texts.
RuntimeController::Lookup RuntimeController::lookupFor(const Collected& collected, const Templates& walked) const
{
    // An empty list has no front() to ask. A null format and a format of another type both leave
    // the dynamic_cast null, and the Lookup then compares texts.
    const IFormatDefinition* format = walked.empty() ? nullptr : formatOf(walked.front().getName());
    return Lookup(*this, collected, dynamic_cast<const FormatDefinitionZahl*>(format));
}

// Gathers the distinct values of the instances in state 0. With strict, the others count too:
// state 2 sets failed and ends the collection, any other state sets open. Without strict they are
// skipped and failed stays false.
RuntimeController::Collected RuntimeController::collect(const IterationState& state, const Templates& templates,
                                                        bool strict)
{
    Collected collected;
    for (const TemplateDefinition& definition : templates) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::StoreAndPruning);
        // Tested before the loop so that a walk that yields no instance at all can still leave the
        // result open.
        if (strict && (walk.wasCut() || walk.isIndeterminate())) {
            collected.open = true;
        }
        while (walk.hasNext()) {
            const RtInternalIdentifier identifier = walk.next();
            const int s = instanceState(identifier, false);
            if (s == 0) {
                collected.texts.insert(store->getWert(identifier));
                // Without strict this is the one place that sets open, so an indeterminate walk
                // counts there only once it has yielded a value.
                collected.open = collected.open || walk.isIndeterminate();
            } else if (strict && s == 2) {
                collected.failed = true;
                // The set may be incomplete at this point, so whoever collects strictly has to
                // test failed before relying on texts.
                return collected;
            } else if (strict) {
                collected.open = true;
            }
        }
    }
    return collected;
}

namespace {

// Weakens a result when the collected side is open: HOLDS becomes UNDETERMINED, while FAILS stays,
// since doubt must not turn a failure into a maybe.
ValidationResult oeffne(ValidationResult ergebnis, bool open)
{
    return open && ergebnis != VALIDATION_FAILS ? VALIDATION_UNDETERMINED : ergebnis;
}

} // namespace

ValidationResult RuntimeController::noCommonValue(const IterationState& state, const Templates& b,
                                                  const Templates& a)
{
    return noCommonValue(state, b, collect(state, a, true));
}

// For values the caller has already gathered. They are copied into a Collected that lives until
// the inner call returns, which is long enough for the Lookup that refers to it.
ValidationResult RuntimeController::noCommonValue(const IterationState& state, const Templates& b,
                                                  const std::set<std::string>& a, bool open, bool failed)
{
    return noCommonValue(state, b, Collected{a, open, failed});
}

// Can hold only after all of b has been walked, so the loop leaves early just to fail. With 1 and
// 2 collected, a b of 3 and 2 fails at the 2; a b of 3 and an instance in state 1 ends
// undetermined.
ValidationResult RuntimeController::noCommonValue(const IterationState& state, const Templates& b,
                                                  const Collected& collected)
{
    if (collected.failed) {
        return VALIDATION_FAILS;
    }
    const Lookup lookup = lookupFor(collected, b);
    bool open = false;
    for (const TemplateDefinition& definition : b) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::StoreAndPruning);
        open = open || walk.wasCut() || walk.isIndeterminate();
        while (walk.hasNext()) {
            const RtInternalIdentifier identifier = walk.next();
            const int s = instanceState(identifier, false);
            // State 2 fails the test without any value being compared, in step with failed on the
            // collected side.
            if (s == 2 || (s == 0 && lookup.contains(identifier))) {
                return VALIDATION_FAILS;
            }
            open = open || s == 1;
        }
    }
    return oeffne(open ? VALIDATION_UNDETERMINED : VALIDATION_HOLDS, collected.open);
}

// Collected without strict, because an instance without a value cannot supply the common one and
// need not spoil the answer.
ValidationResult RuntimeController::someCommonValue(const IterationState& state, const Templates& b,
                                                    const Templates& a)
{
    return someCommonValue(state, b, collect(state, a, false));
}

ValidationResult RuntimeController::someCommonValue(const IterationState& state, const Templates& b,
                                                    const std::set<std::string>& a, bool open, bool failed)
{
    return someCommonValue(state, b, Collected{a, open, failed});
}

ValidationResult RuntimeController::someCommonValue(const IterationState& state, const Templates& b,
                                                    const Collected& collected)
{
    // An empty collection fails even when it is open.
    if (collected.failed || collected.texts.empty()) {
        return VALIDATION_FAILS;
    }
    const Lookup lookup = lookupFor(collected, b);
    for (const TemplateDefinition& definition : b) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::StoreAndPruning);
        while (walk.hasNext()) {
            const RtInternalIdentifier identifier = walk.next();
            if (instanceState(identifier, false) == 0 && lookup.contains(identifier)) {
                // One match settles the question. It is in doubt only if the walk both repeats and
                // is indeterminate; doubt about the collected side is added by oeffne.
                const bool unsicher = walk.isRepeating() && walk.isIndeterminate();
                return oeffne(unsicher ? VALIDATION_UNDETERMINED : VALIDATION_HOLDS, collected.open);
            }
        }
    }
    return VALIDATION_FAILS;
}

ValidationResult RuntimeController::someValueNotContained(const IterationState& state, const Templates& a,
                                                          const Templates& b)
{
    return someValueNotContained(state, a, collect(state, b, true));
}

ValidationResult RuntimeController::someValueNotContained(const IterationState& state, const Templates& a,
                                                          const std::set<std::string>& b, bool open, bool failed)
{
    return someValueNotContained(state, a, Collected{b, open, failed});
}

// Looks for one value of a that was not collected. With 3 and 5 in a and only 3 collected, the 5
// makes it hold, or leaves it undetermined if the collection is open, as the open part could
// contain a 5.
ValidationResult RuntimeController::someValueNotContained(const IterationState& state, const Templates& a,
                                                          const Collected& collected)
{
    if (collected.failed || noneHasValue(state, a)) {
        return VALIDATION_FAILS;
    }
    const Lookup lookup = lookupFor(collected, a);
    for (const TemplateDefinition& definition : a) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::StoreAndPruning);
        while (walk.hasNext()) {
            const RtInternalIdentifier identifier = walk.next();
            if (instanceState(identifier, false) == 0 && !lookup.contains(identifier)) {
                const bool unsicher = walk.isRepeating() && walk.isIndeterminate();
                return oeffne(unsicher ? VALIDATION_UNDETERMINED : VALIDATION_HOLDS, collected.open);
            }
        }
    }
    return VALIDATION_FAILS;
}

ValidationResult RuntimeController::rangesOverlap(const IterationState& state, const Templates& templates)
{
    std::vector<DatumBereich> bereiche;
    bool indeterminate = false;
    for (const TemplateDefinition& definition : templates) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::Store);
        while (walk.hasNext()) {
            const RtInternalIdentifier identifier = walk.next();
            if (instanceState(identifier, false) != 0) {
                continue;
            }
            // Doubt is carried across templates, because the earlier range of an overlapping pair
            // may come from a walk that is already over.
            indeterminate = indeterminate || walk.isIndeterminate();
            DatumBereich bereich(getRangeDate(identifier, true).getTime(), getRangeDate(identifier, false).getTime(),
                                 *logger);
            // Tested before the range is added, or it would be compared with itself. Of the ranges
            // 1 to 5, 10 to 12 and 4 to 6, the third meets the two before it and overlaps the
            // first.
            if (bereich.overlapsAny(bereiche)) {
                return indeterminate ? VALIDATION_UNDETERMINED : VALIDATION_HOLDS;
            }
            bereiche.push_back(std::move(bereich));
        }
    }
    return VALIDATION_FAILS;
}

ValidationResult RuntimeController::rangeOverlapsList(const IterationState& state, const TemplateDefinition& definition,
                                                      const Templates& templates)
{
    const RtInternalIdentifier eigene = resolve(definition, state);
    // Without a range of its own the definition cannot overlap anything, so the list is not
    // walked.
    if (instanceState(eigene, false) != 0) {
        return VALIDATION_FAILS;
    }
    const DatumBereich bereich(getRangeDate(eigene, true).getTime(), getRangeDate(eigene, false).getTime(), *logger);
    for (const TemplateDefinition& andere : templates) {
        TemplateWalk walk(*this, andere, state, TemplateWalk::Clip::StoreAndPruning);
        while (walk.hasNext()) {
            const RtInternalIdentifier identifier = walk.next();
            if (instanceState(identifier, false) != 0) {
                continue;
            }
            const DatumBereich zweiter(getRangeDate(identifier, true).getTime(),
                                       getRangeDate(identifier, false).getTime(), *logger);
            if (bereich.overlaps(zweiter)) {
                // Just the walk that gave the overlapping range matters here; doubt in earlier
                // walks is not carried along as in rangesOverlap.
                return walk.isIndeterminate() ? VALIDATION_UNDETERMINED : VALIDATION_HOLDS;
            }
        }
    }
    return VALIDATION_FAILS;
}

} // namespace ravlinrules_52_0
