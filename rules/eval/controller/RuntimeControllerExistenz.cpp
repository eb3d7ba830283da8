// Existence tests over the instances that lists of templates name.
#include "rules/eval/controller/RuntimeController.h"
#include "rules/eval/controller/TemplateWalk.h"

namespace ravlinrules_52_0 {

// Answers existence questions by walking the instances and asking instanceState, leaving the walk
// as soon as the answer is fixed. In the int results 2 means the test is not met, 0 that it is met
// for certain and 1 that it is met with reservation; tests that need a field without a value
// report success as 1. Those tests pass true as the second argument of instanceState, the tests
// for values pass false. The combined tests call the simple ones and so may walk the same
// templates twice.
int RuntimeController::allHaveValue(const IterationState& state, const Templates& templates)
{
    bool indeterminate = false;
    for (const TemplateDefinition& definition : templates) {
        // Not clipped: a row beyond the stored ones has no value.
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::None);
        while (walk.hasNext()) {
            if (instanceState(walk.next(), false) != 0) {
                return 2;
            }
        }
        // Asked after the walk, and a template that does not repeat cannot cause the reservation.
        indeterminate = indeterminate || (walk.isRepeating() && walk.isIndeterminate());
    }
    return indeterminate ? 1 : 0;
}

// The first value found decides, and the reservation depends on the walk that delivered it, not on
// earlier templates.
int RuntimeController::anyHasValue(const IterationState& state, const Templates& templates)
{
    for (const TemplateDefinition& definition : templates) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::Store);
        while (walk.hasNext()) {
            if (instanceState(walk.next(), false) == 0) {
                return walk.isRepeating() && walk.isIndeterminate() ? 1 : 0;
            }
        }
    }
    return 2;
}

int RuntimeController::anyExistsWithoutValue(const IterationState& state, const Templates& templates)
{
    for (const TemplateDefinition& definition : templates) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::Store);
        while (walk.hasNext()) {
            // Exactly 1 is required; a state of 2 does not count as an empty field.
            if (instanceState(walk.next(), true) == 1) {
                return 1;
            }
        }
    }
    return 2;
}

// An empty list or walks without instances give 1, since nothing contradicts the test.
int RuntimeController::allWithoutValue(const IterationState& state, const Templates& templates)
{
    for (const TemplateDefinition& definition : templates) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::Store);
        while (walk.hasNext()) {
            if (instanceState(walk.next(), true) != 1) {
                return 2;
            }
        }
    }
    return 1;
}

int RuntimeController::someValueAndSomeEmpty(const IterationState& state, const Templates& templates)
{
    // The second walk is skipped when no value exists. The answer is never 0, because it rests
    // partly on an absence.
    return anyHasValue(state, templates) != 2 && anyExistsWithoutValue(state, templates) != 2 ? 1 : 2;
}

int RuntimeController::moreThanOneValue(const IterationState& state, const Templates& templates)
{
    // Counts across templates, so one value in each of two templates is enough.
    int gefunden = 0;
    bool indeterminate = false;
    for (const TemplateDefinition& definition : templates) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::StoreAndPruning);
        while (walk.hasNext()) {
            if (instanceState(walk.next(), false) != 0) {
                continue;
            }
            indeterminate = indeterminate || walk.isIndeterminate();
            if (++gefunden == 2) {
                return indeterminate ? 1 : 0;
            }
        }
    }
    return 2;
}

int RuntimeController::allWithoutValueOrMoreThanOne(const IterationState& state, const Templates& templates)
{
    // A 0 can only come from moreThanOneValue.
    return allWithoutValue(state, templates) != 2 ? 1 : moreThanOneValue(state, templates);
}

// States 1 and 2 both pass as having no value, and no templates at all give true.
bool RuntimeController::noneHasValue(const IterationState& state, const Templates& templates)
{
    for (const TemplateDefinition& definition : templates) {
        TemplateWalk walk(*this, definition, state, TemplateWalk::Clip::Store);
        while (walk.hasNext()) {
            if (instanceState(walk.next(), false) == 0) {
                return false;
            }
        }
    }
    return true;
}

} // namespace ravlinrules_52_0
