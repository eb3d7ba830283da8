// Fuzz target: print templates from untrusted settings must never crash, hang or exhaust memory
// while they are read and laid out; a bad one ends in EngineError.
#include "host/print/engine/EngineError.h"
#include "host/print/engine/PageComposer.h"
#include "host/print/engine/PrintTemplate.h"
#include "host/print/engine/TemplateParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace tovi::print2::engine;

class FixedWidthMeasure : public TextMeasure {
public:
    double width(const std::string& text, double fontSize, bool) const override
    {
        return static_cast<double>(text.size()) * fontSize * 0.2;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const PrintTemplate parsed = buildPrintTemplate(parseTemplateXml(text));
        const VariableLookup lookup = [&parsed](const std::string& name, std::string& value) {
            for (const auto& variable : parsed.globalVariables) {
                if (variable.name == name) {
                    value = variable.value;
                    return true;
                }
            }
            return false;
        };
        const ConditionCheck condition = [](const Alternative& alternative) {
            return alternative.condition.size() % 2 == 0;
        };
        composePages(parsed, 2, lookup, condition, FixedWidthMeasure());
    } catch (const EngineError&) {
    }
    return 0;
}
