/*
 * Implements the conditions that the engine itself offers and registers an allocator for each
 * under its template name. The factory creates a condition by that name; the parameters set on it
 * afterwards tell evaluate() which variable of the format state to look up.
 */
#include "host/print/engine/EngineConditions.h"

#include "host/print/FormatConditionalAssignmentPredicate.h"
#include "host/print/engine/VariableScopes.h"

#include <memory>

namespace tovi::print2::engine {
namespace {

class IstWahr : public FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState&, const std::string&) override { return true; }
};

class IstGesetzt : public FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState& state, const std::string&) override
    {
        std::string value;
        return lookupVariable(state, getParameter("variable"), value);
    }
};

class VariablenWert : public FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState& state, const std::string&) override
    {
        std::string value;
        // The lookup has to succeed first, so an unset variable does not match even an empty
        // "wert".
        return lookupVariable(state, getParameter("variable"), value) && value == getParameter("wert");
    }
};

// create() hands out a bare new object, which the caller must take over.
template <class T>
class Allocator : public ObjectAllocatorBase {
public:
    BaseObject* create() override { return new T; }
};

} // namespace

void registerEngineConditions(ObjectFactory& factory)
{
    factory.registerAllocator("Bedingung_istWahr", std::make_unique<Allocator<IstWahr>>());
    factory.registerAllocator("Bedingung_istGesetzt", std::make_unique<Allocator<IstGesetzt>>());
    factory.registerAllocator("Bedingung_variablenWert", std::make_unique<Allocator<VariablenWert>>());
}

} // namespace tovi::print2::engine
