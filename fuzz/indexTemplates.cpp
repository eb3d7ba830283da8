// Feeds hostile template texts to the template parser and resolves what it accepts against a small iteration
// state with an enclosing state, and against the same state with no indices. Only the documented errors may
// come out: boost::bad_lexical_cast for a malformed layer, std::invalid_argument for a text outside the grammar,
// for a range or for a state too short.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <boost/lexical_cast.hpp>

#include "rules/eval/IterationState.h"
#include "rules/eval/SemanticIndexTemplate.h"
#include "rules/eval/TemplateDefinition.h"
#include "rules/eval/TemplateResolution.h"
#include "rules/eval/TemplateText.h"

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
    });
    documented([&] { (void)parseIndexList(text); });
    return 0;
}
