// Hands arbitrary values to the verifier of every predefined field type, taken from the factory: the check and
// both conversions, once with small tax-office data and once without any. A type the factory does not serve
// ends the run. Only std::runtime_error may come out (missing or broken tax-office data, a display-form tax
// number without "@"), and std::invalid_argument from the file references without tax-office data; a check
// must answer 0 or an id of its type's own block of one hundred.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "rules/verifier/FeldtypVordefiniertFactory.h"
#include "rules/verifier/VordefinierteTypen.h"
#include "tests/rules/verifier/FakeDefdaten.h"

namespace {

using namespace ravlinrules_52_0;

// The first id of the type's block: BIC answers 101 to 199, IBANinternational 2001 to 2099.
int blockAnfang(const std::string& typName)
{
    struct Block {
        const char* typName;
        int anfang;
    };
    static constexpr Block BLOECKE[] = {
        {"BIC", 101},
        {"Bundesfinanzamtsnummer", 201},
        {"Bundessteuernummer", 301},
        {"DATUM_MMJJ", 401},
        {"DATUM_TTMMJJ", 401},
        {"EMail", 501},
        {"IBAN", 601},
        {"IDNr", 701},
        {"Laenderkuerzel", 801},
        {"UStIdNr", 901},
        {"Steuernummer", 1001},
        {"deutscheUStIdNr", 1101},
        {"EinheitswertAktenzeichen", 1601},
        {"WirtschaftsIdentifikationsnummer", 1701},
        {"StrafAktenzeichen", 1801},
        {"WirtschaftsIdentifikationsnummerU", 1901},
        {"IBANinternational", 2001},
    };
    for (const Block& block : BLOECKE) {
        if (typName == block.typName) {
            return block.anfang;
        }
    }
    std::abort(); // a type without a block
}

template <typename Operation>
void documented(Operation operation)
{
    try {
        operation();
    } catch (const std::runtime_error&) {
    } catch (const std::invalid_argument&) {
    }
}

void pruefe(const char* typName, const IFeldtypVordefiniert& verifier, const std::string& wert,
            const IDefdatenSteuernummer* defdaten)
{
    documented([&] {
        const int fehlerId = verifier.check(wert, defdaten);
        const int anfang = blockAnfang(typName);
        if (fehlerId != 0 && (fehlerId < anfang || fehlerId > anfang + 98)) {
            std::abort();
        }
    });
    documented([&] { (void)verifier.convertToDataForm(wert, defdaten); });
    documented([&] { (void)verifier.convertToDisplayForm(wert, defdaten); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ravlinrules_52_0::testing::FakeDefdaten defdaten;
    const std::string wert(reinterpret_cast<const char*>(data), size);
    for (const VordefinierterTyp& typ : VORDEFINIERTE_TYPEN) {
        const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::instance().getVerifier(typ.typName);
        pruefe(typ.typName, verifier, wert, &defdaten);
        pruefe(typ.typName, verifier, wert, nullptr);
    }
    return 0;
}
