/*
 * Maps the name of a predefined type to its verifier. The table holds functions rather than
 * objects, so a lookup creates just the verifier asked for, and later requests for that name get
 * the same object. A new type needs a row here as well as its class.
 */
#include "rules/verifier/FeldtypVordefiniertFactory.h"

#include <stdexcept>
#include <vector>

#include "rules/verifier/BICVerifier.h"
#include "rules/verifier/BundesfinanzamtsnummerVerifier.h"
#include "rules/verifier/BundessteuernummerVerifier.h"
#include "rules/verifier/DatumMMJJVerifier.h"
#include "rules/verifier/DatumTTMMJJVerifier.h"
#include "rules/verifier/DeutscheUStIdNrVerifier.h"
#include "rules/verifier/EMailVerifier.h"
#include "rules/verifier/EWAzVerifier.h"
#include "rules/verifier/IBANVerifier.h"
#include "rules/verifier/IBANinternationalVerifier.h"
#include "rules/verifier/IdNrVerifier.h"
#include "rules/verifier/LaenderkuerzelVerifier.h"
#include "rules/verifier/SteuernummerVerifier.h"
#include "rules/verifier/StrafAzVerifier.h"
#include "rules/verifier/UStIdNrVerifier.h"
#include "rules/verifier/WIdNrUVerifier.h"
#include "rules/verifier/WIdNrVerifier.h"

namespace ravlinrules_52_0 {
namespace {

// Created on first request, thread-safely, and destroyed when the module unloads.
template <class Verifier>
const IFeldtypVordefiniert& singleton() {
    // Each template argument has a static of its own, so each verifier class used here gets one
    // object, which all callers share as const.
    static const Verifier verifier;
    return verifier;
}

// The tax-number check of the federal form and of file references uses this same instance.
const IFeldtypVordefiniert& steuernummerVerifier() {
    // singleton<SteuernummerVerifier> would create a second object beside the one that
    // BundessteuernummerVerifier and EWAzVerifier reach through instance().
    return SteuernummerVerifier::instance();
}

// Both kinds of accessor share this signature. They hand out a reference to a static object, which
// the caller must not delete.
struct Row {
    const char* typName;
    const IFeldtypVordefiniert& (*verifier)();
};

// Names are compared in this order: "IDNr", "Steuernummer", "Bundesfinanzamtsnummer", "Laenderkuerzel",
// "UStIdNr", "Bundessteuernummer", "EMail", "IBAN", "BIC", "DATUM_MMJJ", "DATUM_TTMMJJ", "deutscheUStIdNr",
// "EinheitswertAktenzeichen", "WirtschaftsIdentifikationsnummer", "StrafAktenzeichen",
// "WirtschaftsIdentifikationsnummerU", "IBANinternational".
const std::vector<Row>& rows() {
    // Filling the table only takes the addresses of the functions and calls none of them. Names
    // must be unique, since the first match wins.
    static const std::vector<Row> table{
        {"IDNr", &singleton<IdNrVerifier>},
        {"Steuernummer", &steuernummerVerifier},
        {"Bundesfinanzamtsnummer", &singleton<BundesfinanzamtsnummerVerifier>},
        {"Laenderkuerzel", &singleton<LaenderkuerzelVerifier>},
        {"UStIdNr", &singleton<UStIdNrVerifier>},
        {"Bundessteuernummer", &singleton<BundessteuernummerVerifier>},
        {"EMail", &singleton<EMailVerifier>},
        {"IBAN", &singleton<IBANVerifier>},
        {"BIC", &singleton<BICVerifier>},
        {"DATUM_MMJJ", &singleton<DatumMMJJVerifier>},
        {"DATUM_TTMMJJ", &singleton<DatumTTMMJJVerifier>},
        {"deutscheUStIdNr", &singleton<DeutscheUStIdNrVerifier>},
        {"EinheitswertAktenzeichen", &singleton<EWAzVerifier>},
        {"WirtschaftsIdentifikationsnummer", &singleton<WIdNrVerifier>},
        {"StrafAktenzeichen", &singleton<StrafAzVerifier>},
        {"WirtschaftsIdentifikationsnummerU", &singleton<WIdNrUVerifier>},
        {"IBANinternational", &singleton<IBANinternationalVerifier>},
    };
    return table;
}

} // namespace

const FeldtypVordefiniertFactory& FeldtypVordefiniertFactory::instance() {
    static const FeldtypVordefiniertFactory factory;
    return factory;
}

const IFeldtypVordefiniert& FeldtypVordefiniertFactory::getVerifier(const std::string& typName) const {
    for (const Row& row : rows()) {
        // This compares text, not pointers, because typName is a std::string. Upper and lower case
        // matter, so "iban" matches no row and ends in the exception.
        if (typName == row.typName) {
            return row.verifier();
        }
    }
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

} // namespace ravlinrules_52_0
