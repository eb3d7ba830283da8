/*
 * Turns the index combinations that the layer walk over a template's ranges yields into field
 * identifiers, one per call.
 */
#include "rules/eval/InstanceIterator.h"

#include "rules/eval/TemplateIteration.h"

namespace ravlinrules_52_0 {

InstanceIterator::InstanceIterator(const TemplateIteration& iteration)
    : iteration(&iteration), layers(iteration.getRanges())
{
}

RtInternalIdentifier InstanceIterator::next()
{
    return iteration->identifierAt(layers.next());
}

} // namespace ravlinrules_52_0
