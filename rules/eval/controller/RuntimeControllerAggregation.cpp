// Aggregates and counts over the instances of templates: the fold through a combiner, and the counts, row
// maxima, products and duplicates that walk the instances themselves.
#include "rules/eval/controller/RuntimeController.h"

#include "rules/eval/controller/TemplateWalk.h"
#include "rules/eval/iteration/MultiTemplateIteration.h"
#include "rules/eval/iteration/TemplateIteration.h"
#include "rules/eval/store/RtDataStore.h"
#include "rules/eval/values/DateCombiner.h"
#include "rules/eval/values/FirstValueCombinerDate.h"
#include "rules/eval/values/FirstValueCombinerString.h"
#include "rules/eval/values/NumberCombiner.h"
#include "rules/eval/values/NumberOfDifferentValuesCombiner.h"
#include "rules/format/FormatDefinitionZahl.h"
#include "rules/meta/IMetaDataValidierung.h"

#include <algorithm>

namespace ravlinrules_52_0 {

namespace {

// Turns an iteration state and a list of templates into one value, with marks on the result that
// say how far it is settled. The value aggregates hand a temporary combiner to aggregate, which
// feeds it the instances; the counts, the row maximum and the duplicate test walk the instances
// and ask instanceState, where 0 counts as a value and 1 as none. In the counts and the row
// maximum a state of 2 gives up the total for missingNumber. Rows cut off by the store or a
// shortfall against the expected count end up as "may be larger" or "may be smaller" marks. anzahl
// builds those marked counts.
OXARationalNumber anzahl(std::int64_t n, bool mayBeLarger, bool mayBeSmaller)
{
    return OXARationalNumber(RationalNumber(n), false, mayBeLarger, mayBeSmaller, false);
}

} // namespace

// In and Out are deduced from the Combiner base of the temporary passed in, so a caller names just
// the combiner. One combiner runs through the instances of the whole template list and must
// therefore be fresh for each call. With checkCount set, pruning is switched on and visited rows
// are checked against the expected number.
template <typename In, typename Out>
Out RuntimeController::aggregate(const IterationState& state, const Templates& templates,
                                 Combiner<In, Out>&& combiner, bool checkCount)
{
    // Belongs to the whole fold: one filtered template makes the final result indeterminate,
    // whichever template it is.
    bool forceIndeterminate = false;
    for (const TemplateDefinition& definition : templates) {
        TemplateIteration iteration(definition, state);
        // Read before the limits and the pruning below, so that the comparison after the loop
        // still measures against the uncut number of rows.
        const std::int64_t expected = iteration.expectedCount();
        std::int64_t i = 0;
        const IFormatDefinition* format = formatOf(definition.getName());
        // A range in the first layer is limited at the USB layer first; limitToStore then runs
        // regardless of how this went.
        if (iteration.firstLayerIsRange() && iteration.limitUsbLayer(*store)) {
            combiner.setUndetermined(format);
        }
        if (limitToStore(iteration, definition)) {
            combiner.setUndetermined(format);
        }
        forceIndeterminate = forceIndeterminate || definition.getFilter() != nullptr;
        if (checkCount) {
            iteration.enablePruning(*store);
        }
        // The count goes up after each instance that was added; the early return for an instance
        // that does not exist leaves the fold altogether.
        for (InstanceIterator instanzen = iteration.instances(); instanzen.hasNext(); ++i) {
            const RtInternalIdentifier identifier = instanzen.next();
            // Existence has to be tested before the value is read. One absent instance discards
            // what has been combined so far, including values from earlier templates.
            if (!exists(identifier, false)) {
                return combiner.missingResult();
            }
            // The null pointer is never read through. It carries the type In into the call,
            // because a return type alone cannot select how the value is read.
            combiner.add(readValue(identifier, static_cast<const In*>(nullptr)), format, true);
        }
        // With 5 rows expected and 3 visited, the 2 unseen rows could still change the result, so
        // the combiner is told that it is undetermined.
        if (checkCount && i < expected) {
            combiner.setUndetermined(format);
        }
    }
    return combiner.result(forceIndeterminate);
}

OXAString RuntimeController::firstValueString(const IterationState& state, const Templates& templates)
{
    // Passes false for checkCount: a first value is neither pruned nor marked because fewer rows
    // than expected turned up.
    return aggregate(state, templates, FirstValueCombinerString(), false);
}
OXADate RuntimeController::firstValueDate(const IterationState& state, const Templates& templates)
{
    return aggregate(state, templates, FirstValueCombinerDate(), false);
}
OXARationalNumber RuntimeController::firstValueNumber(const IterationState& state, const Templates& templates)
{
    return aggregate(state, templates, NumberCombiner::FirstValueCombinerNumber(), false);
}
OXARationalNumber RuntimeController::maxOfNumbers(const IterationState& state, const Templates& templates)
{
    // Passes true for checkCount, as the other maxima, minima, sums and distinct counts do, so
    // rows that were expected but not visited mark the result.
    return aggregate(state, templates, NumberCombiner::MaxWertCombiner(), true);
}
OXARationalNumber RuntimeController::minOfNumbers(const IterationState& state, const Templates& templates)
{
    return aggregate(state, templates, NumberCombiner::MinWertCombiner(), true);
}
OXARationalNumber RuntimeController::sum(const IterationState& state, const Templates& templates)
{
    return aggregate(state, templates, NumberCombiner::SummeCombiner(), true);
}
OXADate RuntimeController::maxOfDates(const IterationState& state, const Templates& templates)
{
    return aggregate(state, templates, DateCombiner::MaxValueCombiner(), true);
}
OXADate RuntimeController::minOfDates(const IterationState& state, const Templates& templates)
{
    return aggregate(state, templates, DateCombiner::MinValueCombiner(), true);
}
OXARationalNumber RuntimeController::countDifferentDates(const IterationState& state, const Templates& templates)
{
    // The template argument fixes how instances are read: here as dates, in the two siblings below
    // as numbers and strings. That type also decides which values count as the same.
    return aggregate(state, templates, NumberOfDifferentValuesCombiner<OXADate>(), true);
}
OXARationalNumber RuntimeController::countDifferentNumbers(const IterationState& state, const Templates& templates)
{
    return aggregate(state, templates, NumberOfDifferentValuesCombiner<OXARationalNumber>(), true);
}
OXARationalNumber RuntimeController::countDifferentStrings(const IterationState& state, const Templates& templates)
{
    return aggregate(state, templates, NumberOfDifferentValuesCombiner<OXAString>(), true);
}

namespace {

// Counterpart of aggregate for values already at hand: there are no instances, so no format is
// passed, nothing is limited to the store and nothing is marked undetermined here. An empty list
// yields what the combiner returns with nothing added.
template <typename Element, typename Liste, typename Out>
Out ueberListe(const Liste& liste, Combiner<Element, Out>&& combiner)
{
    for (const Element& element : liste) {
        combiner.add(element, nullptr, false);
    }
    return combiner.result(false);
}

} // namespace

OXARationalNumber RuntimeController::maxOfNumberSet(const NumberSet& numbers) const
{
    return ueberListe(numbers, NumberCombiner::MaxWertCombiner());
}
OXARationalNumber RuntimeController::minOfNumberSet(const NumberSet& numbers) const
{
    return ueberListe(numbers, NumberCombiner::MinWertCombiner());
}
OXADate RuntimeController::maxOfDateList(const std::vector<OXADate>& dates) const
{
    return ueberListe(dates, DateCombiner::MaxValueCombiner());
}
OXADate RuntimeController::minOfDateList(const std::vector<OXADate>& dates) const
{
    return ueberListe(dates, DateCombiner::MinValueCombiner());
}

// Pairs the instances of the first and last template by position and adds up the products: 2, 3
// against 5, 7 gives 10 + 21 = 31. With a single template both ends are the same definition, so 3,
// 4 gives 9 + 16 = 25.
OXARationalNumber RuntimeController::sumOfProducts(const IterationState& state, const Templates& templates)
{
    OXARationalNumber summe(OXARationalNumber::zero(), false, false, false, false);
    // Must come before front() and back(), which are undefined on an empty list. The sum of
    // nothing is an unmarked zero.
    if (templates.empty()) {
        return summe;
    }
    const TemplateDefinition& erste = templates.front();
    const TemplateDefinition& letzte = templates.back();
    TemplateIteration a(erste, state);
    TemplateIteration b(letzte, state);
    bool open = limitToStore(a, erste);
    // The call stands to the left of the || on purpose: the other way round, an open first
    // template would skip limiting b, and the two iterations would no longer be cut alike.
    open = limitToStore(b, letzte) || open;
    // Only the first and the last template are multiplied, but every template's cut or filter leaves the sum open.
    for (std::size_t t = 1; t + 1 < templates.size(); ++t) {
        // Built solely to learn whether the limit cuts it; its instances are not visited.
        TemplateIteration mitte(templates[t], state);
        open = limitToStore(mitte, templates[t]) || open;
    }
    for (const TemplateDefinition& definition : templates) {
        open = open || definition.getFilter() != nullptr;
    }
    const IFormatDefinition* formatA = formatOf(erste.getName());
    const IFormatDefinition* formatB = formatOf(letzte.getName());
    // The walk ends with the shorter side, so 3 instances against 2 give two products.
    for (InstanceIterator ia = a.instances(), ib = b.instances(); ia.hasNext() && ib.hasNext();) {
        const RtInternalIdentifier x = ia.next();
        const RtInternalIdentifier y = ib.next();
        // One absent partner is enough to make the whole sum missing, whatever was added before.
        if (!exists(x, false) || !exists(y, false)) {
            return OXARationalNumber::missingNumber();
        }
        // Each operand is read with the format of its own template, since the two fields may be
        // formatted differently.
        summe = summe + OXARationalNumber(getString(x), formatA) * OXARationalNumber(getString(y), formatB);
    }
    if (open) {
        // An omitted product may have either sign, so both directions are set. The sum is rebuilt
        // from its bare value, which leaves the other two marks unset.
        return OXARationalNumber(summe.getValue(), false, true, true, false);
    }
    return summe;
}

// Counts instances with a value and holds the count against the expected number summed over the
// templates.
OXARationalNumber RuntimeController::countValues(const IterationState& state, const Templates& templates)
{
    std::int64_t count = 0;
    std::int64_t expected = 0;
    bool indeterminate = false;
    for (const TemplateDefinition& definition : templates) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::StoreAndPruning);
        expected += walk.expectedCount();
        while (walk.hasNext()) {
            const RtInternalIdentifier identifier = walk.next();
            int s = instanceState(identifier, false);
            // A state of 1 is asked again with the second argument true, and that answer replaces
            // the first. It can turn into 2 and so make the count missing.
            if (s == 1) {
                s = instanceState(identifier, true);
            }
            if (s == 2) {
                return OXARationalNumber::missingNumber();
            }
            if (s == 0) {
                ++count;
                // An indeterminate walk matters here only once it contributes a counted value.
                indeterminate = indeterminate || walk.isIndeterminate();
            }
        }
    }
    // 3 values out of 5 expected give 3 that may be larger. If a counted value came from an
    // indeterminate walk, the 3 may be smaller too.
    return indeterminate ? anzahl(count, true, true) : anzahl(count, count < expected, false);
}

// A non-null number selects comparison by numeric value and text is then not read; with null the
// stored text must match exactly.
OXARationalNumber RuntimeController::countEqual(const std::string& text, const OXARationalNumber* number,
                                                const IterationState& state, const Templates& templates)
{
    std::int64_t count = 0;
    bool open = false;
    bool indeterminate = false;
    for (const TemplateDefinition& definition : templates) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::Store);
        // Recorded before the walk, so a cut or indeterminate template leaves the count open even
        // if it yields no match.
        open = open || walk.wasCut() || walk.isIndeterminate();
        while (walk.hasNext()) {
            const RtInternalIdentifier identifier = walk.next();
            const int s = instanceState(identifier, false);
            if (s == 2) {
                return OXARationalNumber::missingNumber();
            }
            if (s == 1) {
                // A field without a value could still receive the one sought, so the count may
                // grow.
                open = true;
                continue;
            }
            const bool gleich = number != nullptr ? getNumber(identifier).getValue() == number->getValue()
                                                  : store->getWert(identifier) == text;
            if (gleich) {
                ++count;
                indeterminate = indeterminate || walk.isIndeterminate();
            }
        }
    }
    return indeterminate ? anzahl(count, true, true) : anzahl(count, open, false);
}

OXARationalNumber RuntimeController::countEqualText(const std::string& text, const IterationState& state,
                                                    const Templates& templates)
{
    return countEqual(text, nullptr, state, templates);
}

OXARationalNumber RuntimeController::countEqualNumber(const OXARationalNumber& number, const IterationState& state,
                                                      const Templates& templates)
{
    // The address is used just for the duration of this call, so a reference to a temporary is
    // fine here.
    return countEqual(std::string(), &number, state, templates);
}

// Finds the highest last index that holds a value. With rows 1 to 5 walked and values in 1 and 3,
// best is 3 and seen is 5, so the result is 3 and may be larger.
OXARationalNumber RuntimeController::maxRowIndex(const IterationState& state, const Templates& templates)
{
    std::int32_t best = 0;
    std::int32_t seen = 0;
    for (const TemplateDefinition& definition : templates) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::Store);
        std::int32_t letzter = 0;
        while (walk.hasNext()) {
            const RtInternalIdentifier identifier = walk.next();
            const int s = instanceState(identifier, false);
            if (s == 2) {
                return OXARationalNumber::missingNumber();
            }
            // An identifier without indices counts as row 0, because back() must not be called on
            // an empty list.
            const std::int32_t c = identifier.getIndices().empty() ? 0 : identifier.getIndices().back();
            // Overwritten for each instance, with or without a value, so it ends as the index of
            // the row visited last.
            letzter = c;
            if (s == 0) {
                best = std::max(best, c);
            }
        }
        seen = std::max(seen, letzter);
    }
    return anzahl(best, best < seen, false);
}

// Counts outer instances in which at least one of the grouped definitions has a value.
OXARationalNumber RuntimeController::countValuesOfGroups(const IterationState& state, const GroupSpec& groups)
{
    std::int64_t count = 0;
    std::int64_t expected = 0;
    for (const auto& [outer, definitions] : groups) {
        MultiTemplateIteration iteration(outer, definitions, state);
        iteration.limit(*store);
        expected += iteration.expectedCount();
        // An identifier with an empty name signals the end of the iteration.
        for (RtInternalIdentifier identifier = iteration.nextIdentifier(); !identifier.getName().empty();
             identifier = iteration.nextIdentifier()) {
            const int s = instanceState(identifier, false);
            if (s == 2) {
                return OXARationalNumber::missingNumber();
            }
            if (s == 0) {
                ++count;
                // Without this skip an outer instance with two filled fields would be counted
                // twice.
                iteration.skipToNextOuter();
            }
        }
    }
    return anzahl(count, count < expected, false);
}

// The stored number is treated as a lower bound: the result is marked as possibly larger on each
// call, as in instanceCount.
OXARationalNumber RuntimeController::repetitionCount(const std::string& formular, std::int32_t usb) const
{
    return anzahl(store->getWiederholungsanzahl(formular, usb), true, false);
}

OXARationalNumber RuntimeController::instanceCount() const
{
    return anzahl(store->getInstanzanzahl(), true, false);
}

// The first template speaks for the whole list. An empty list, a null format or one of another
// type gives false.
bool RuntimeController::isNumberField(const Templates& templates) const
{
    return !templates.empty() &&
           dynamic_cast<const FormatDefinitionZahl*>(formatOf(templates.front().getName())) != nullptr;
}

// Holds as soon as a value turns up a second time, across template boundaries too, since both sets
// outlive the loop: "A", "B", "A" stops at the third insert.
ValidationResult RuntimeController::hasDuplicate(const IterationState& state, const Templates& templates)
{
    const bool zahlen = isNumberField(templates);
    std::set<RationalNumber, bool (*)(const RationalNumber&, const RationalNumber&)> nummern(
        [](const RationalNumber& a, const RationalNumber& b) { return a < b; });
    std::set<std::string> texte;
    bool indeterminate = false;
    for (const TemplateDefinition& definition : templates) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::Store);
        while (walk.hasNext()) {
            const RtInternalIdentifier identifier = walk.next();
            // States 1 and 2 are both passed over here; a state of 2 does not end the test as it
            // ends the counts.
            if (instanceState(identifier, false) != 0) {
                continue;
            }
            // For text fields this is just a default number, and the comparison uses the stored
            // text instead.
            const RationalNumber zahl = zahlen ? getNumber(identifier).getValue() : RationalNumber();
            if (zahl.istUngueltig()) {
                // Unreadable: equal to nothing, and it would break the set's order.
                continue;
            }
            // Stays set across templates, so a repetition found after an indeterminate value is
            // reported as undetermined.
            indeterminate = indeterminate || walk.isIndeterminate();
            const bool neu = zahlen ? nummern.insert(zahl).second : texte.insert(store->getWert(identifier)).second;
            if (!neu) {
                return indeterminate ? VALIDATION_UNDETERMINED : VALIDATION_HOLDS;
            }
        }
    }
    return VALIDATION_FAILS;
}

} // namespace ravlinrules_52_0
