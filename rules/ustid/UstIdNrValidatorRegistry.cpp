#include "rules/ustid/UstIdNrValidatorRegistry.h"

#include "rules/ustid/DeutschlandValidator.h"

namespace ravlinrules_52_0 {

const UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::instance()
{
    static const UstIdNrValidatorRegistry registry;
    return registry;
}

UstIdNrValidatorRegistry::UstIdNrValidatorRegistry()
    : deutschlandMitFuehrenderNull(std::make_unique<DeutschlandValidator>(true))
{
    auto eintragen = [this](std::unique_ptr<const IUstIdNrValidator> validator) {
        const std::string code = validator->countryCode();
        validatoren.emplace(code, std::move(validator));
    };
    eintragen(std::make_unique<DeutschlandValidator>(false));
}

const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(const std::string& countryCode) const
{
    const auto it = validatoren.find(countryCode);
    return it == validatoren.end() ? nullptr : it->second.get();
}

const IUstIdNrValidator& UstIdNrValidatorRegistry::getDeutschlandValidatorMitFuehrenderNull() const
{
    return *deutschlandMitFuehrenderNull;
}

} // namespace ravlinrules_52_0
