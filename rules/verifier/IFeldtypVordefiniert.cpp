/*
 * Supplies the fallback conversions for field types whose data form and display form are the same:
 * the value comes back unchecked, with the empty error text that means success.
 */
#include "rules/verifier/IFeldtypVordefiniert.h"

namespace ravlinrules_52_0 {

std::pair<std::string, std::string> IFeldtypVordefiniert::convertToDataForm(const std::string& wert,
                                                                            const IDefdatenSteuernummer*) const {
    return {wert, ""};
}

std::pair<std::string, std::string> IFeldtypVordefiniert::convertToDisplayForm(const std::string& wert,
                                                                               const IDefdatenSteuernummer*) const {
    return {wert, ""};
}

} // namespace ravlinrules_52_0
