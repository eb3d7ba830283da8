/*
 * Turns each combination the layer walk yields into a field identifier, by asking the template
 * iteration for it.
 */
#include "rules/eval/iteration/InstanceIterator.h"

#include "rules/eval/iteration/TemplateIteration.h"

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
