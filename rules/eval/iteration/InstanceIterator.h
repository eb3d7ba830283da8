// Walks the field instances of a TemplateIteration: one identifier per index combination; a group layer
// gives -4 there and a name spec with the group's current value.
#pragma once

#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/iteration/LayerIteration.h"

namespace ravlinrules_52_0 {

class TemplateIteration;

class InstanceIterator {
public:
    // `iteration` is not owned and must outlive the iterator, unchanged.
    explicit InstanceIterator(const TemplateIteration& iteration);

    bool hasNext() const { return layers.hasNext(); }
    // std::runtime_error "NoSuchElement" past the end.
    RtInternalIdentifier next();

private:
    const TemplateIteration* iteration;
    LayerIteration layers;
};

} // namespace ravlinrules_52_0
