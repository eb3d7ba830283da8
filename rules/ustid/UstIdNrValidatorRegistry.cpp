/*
 * Builds one shared set of VAT-number validators and hands them out by country code. The
 * constructor creates them all and files each in the map under the code it reports itself, so a
 * lookup depends on countryCode() and not on a separate list. A second German validator is kept
 * outside the map and has its own getter. Callers receive non-owning pointers and references into
 * the registry.
 */
#include "rules/ustid/UstIdNrValidatorRegistry.h"

#include "rules/ustid/AustriaValidator.h"
#include "rules/ustid/BelgienValidator.h"
#include "rules/ustid/BritannienValidator.h"
#include "rules/ustid/BulgarienValidator.h"
#include "rules/ustid/DaenemarkValidator.h"
#include "rules/ustid/DeutschlandValidator.h"
#include "rules/ustid/EstlandValidator.h"
#include "rules/ustid/FinnlandValidator.h"
#include "rules/ustid/FrankreichValidator.h"
#include "rules/ustid/GriechenlandValidator.h"
#include "rules/ustid/IrlandValidator.h"
#include "rules/ustid/ItalienValidator.h"
#include "rules/ustid/KroatienValidator.h"
#include "rules/ustid/LettlandValidator.h"
#include "rules/ustid/LitauenValidator.h"
#include "rules/ustid/LuxemburgValidator.h"
#include "rules/ustid/MaltaValidator.h"
#include "rules/ustid/NiederlandeValidator.h"
#include "rules/ustid/PolenValidator.h"
#include "rules/ustid/PortugalValidator.h"
#include "rules/ustid/RumaenienValidator.h"
#include "rules/ustid/SchwedenValidator.h"
#include "rules/ustid/SlowakeiValidator.h"
#include "rules/ustid/SlowenienValidator.h"
#include "rules/ustid/SpanienValidator.h"
#include "rules/ustid/TschechienValidator.h"
#include "rules/ustid/UngarnValidator.h"
#include "rules/ustid/ZypernValidator.h"

namespace ravlinrules_52_0 {

const UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::instance()
{
    // C++ initialises a local static once even when several threads arrive together, so no lock is
    // needed. The registry lives until program exit, and the validators it hands out live as long.
    static const UstIdNrValidatorRegistry registry;
    return registry;
}

UstIdNrValidatorRegistry::UstIdNrValidatorRegistry()
    : deutschlandMitFuehrenderNull(std::make_unique<DeutschlandValidator>(true))
{
    auto eintragen = [this](std::unique_ptr<const IUstIdNrValidator> validator) {
        const std::string code = validator->countryCode();
        // emplace leaves an existing entry untouched: a second validator reporting the same code
        // would be destroyed without notice.
        validatoren.emplace(code, std::move(validator));
    };
    eintragen(std::make_unique<AustriaValidator>());
    eintragen(std::make_unique<BelgienValidator>());
    // The same class is entered again below with "XI"; both entries survive only if their
    // countryCode() results differ.
    eintragen(std::make_unique<BritannienValidator>("GB"));
    eintragen(std::make_unique<BulgarienValidator>());
    eintragen(std::make_unique<DaenemarkValidator>());
    // This variant, built with false, goes into the map; the one built with true is held in its
    // own member, where it cannot collide with this one's key.
    eintragen(std::make_unique<DeutschlandValidator>(false));
    eintragen(std::make_unique<EstlandValidator>());
    eintragen(std::make_unique<FinnlandValidator>());
    eintragen(std::make_unique<FrankreichValidator>());
    eintragen(std::make_unique<GriechenlandValidator>());
    eintragen(std::make_unique<IrlandValidator>());
    eintragen(std::make_unique<ItalienValidator>());
    eintragen(std::make_unique<KroatienValidator>());
    eintragen(std::make_unique<LettlandValidator>());
    eintragen(std::make_unique<LitauenValidator>());
    eintragen(std::make_unique<LuxemburgValidator>());
    eintragen(std::make_unique<MaltaValidator>());
    eintragen(std::make_unique<NiederlandeValidator>());
    eintragen(std::make_unique<BritannienValidator>("XI"));
    eintragen(std::make_unique<PolenValidator>());
    eintragen(std::make_unique<PortugalValidator>());
    eintragen(std::make_unique<RumaenienValidator>());
    eintragen(std::make_unique<SchwedenValidator>());
    eintragen(std::make_unique<SlowakeiValidator>());
    eintragen(std::make_unique<SlowenienValidator>());
    eintragen(std::make_unique<SpanienValidator>());
    // The default constructor takes the year from the clock, so this validator's answers for
    // ten-digit numbers can change with the calendar.
    eintragen(std::make_unique<TschechienValidator>());
    eintragen(std::make_unique<UngarnValidator>());
    eintragen(std::make_unique<ZypernValidator>());
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(const std::string& countryCode) const
{
    const auto it = validatoren.find(countryCode);
    // A code without an entry yields null, so callers must test the result before calling check.
    // Looking up with find adds no entry and keeps the map unchanged.
    return it == validatoren.end() ? nullptr : it->second.get();
}

const IUstIdNrValidator& UstIdNrValidatorRegistry::getDeutschlandValidatorMitFuehrenderNull() const
{
    // The constructor always fills this member and the registry cannot be copied, so unlike
    // getValidator there is no null case.
    return *deutschlandMitFuehrenderNull;
}

} // namespace ravlinrules_52_0
