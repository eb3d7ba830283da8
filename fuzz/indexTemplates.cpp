// Feeds hostile template texts to the template parser, resolves what it accepts against a small iteration
// state with an enclosing state and against states without indices, and walks its instances with every layer
// clipped to a few indices. Only the documented errors may come out: boost::bad_lexical_cast for a malformed
// layer, std::invalid_argument for a text outside the grammar, for a range or for a state too short.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <boost/lexical_cast.hpp>

#include "rules/eval/iteration/InstanceIterator.h"
#include "rules/eval/iteration/IterationState.h"
#include "rules/eval/iteration/SemanticIndexTemplate.h"
#include "rules/eval/iteration/TemplateDefinition.h"
#include "rules/eval/iteration/TemplateIteration.h"
#include "rules/eval/iteration/TemplateResolution.h"
#include "rules/eval/iteration/TemplateText.h"

namespace {

using namespace ravlinrules_52_0;

template <typename Operation>
void documented(Operation operation)
{
    try {
        operation();
    } catch (const boost::bad_lexical_cast&) {
    } catch (const std::invalid_argument&) {
    }
}

void resolveIn(const SemanticIndexTemplate& parsed, const IterationState& state)
{
    documented([&] {
        const RtInternalIdentifier resolved = resolve(parsed.getDefinition(), state);
        (void)resolved.hash();
    });
    documented([&] { (void)parsed.getDefinition().getParentTemplate()->specFor(state); });
    documented([&] { (void)identifierFor(parsed.getDefinition().getName(), state); });
}

// Walks the template's instances once its layers are cut to three indices each, when that leaves few.
void iterateIn(const SemanticIndexTemplate& parsed, const IterationState& state)
{
    documented([&] {
        TemplateIteration iteration(parsed.getDefinition(), state);
        for (std::size_t layer = 0; layer < iteration.layerCount(); ++layer) {
            iteration.limitLayer(layer, 3);
        }
        (void)iteration.firstIdentifier();
        if (iteration.expectedCount() > 10000) {
            return;
        }
        std::int64_t walked = 0;
        for (InstanceIterator instances = iteration.instances(); instances.hasNext(); ++walked) {
            (void)instances.next();
        }
        if (walked > iteration.expectedCount()) {
            __builtin_trap();
        }
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const IterationState outer({1, 2}, "Aussen");
    static const IterationState state({3, -6, 5, 7}, "Gruppe", &outer);
    static const IterationState nameOnly({}, "Gruppe");
    documented([&] {
        const SemanticIndexTemplate parsed = parseTemplate(text);
        const SemanticIndexTemplate copy = parsed;
        if (copy != parsed || copy < parsed) {
            __builtin_trap();
        }
        resolveIn(parsed, state);
        resolveIn(parsed, nameOnly);
        resolveIn(parsed, IterationState());
        iterateIn(parsed, state);
        iterateIn(parsed, nameOnly);
    });
    documented([&] { (void)parseIndexList(text); });
    return 0;
}
