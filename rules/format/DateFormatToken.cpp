/*
 * Maps the letters of a date order to the pattern tokens, in capitals only: 'j' is refused like an
 * unknown letter.
 */
#include "rules/format/DateFormatToken.h"

#include <stdexcept>
#include <string>

namespace ravlinrules_52_0 {

DateFormatToken tokenFuerReihenfolge(char buchstabe)
{
    switch (buchstabe) {
    case 'J':
        return JAHR_TOKEN;
    case 'M':
        return MONAT_TOKEN;
    case 'T':
        return TAG_TOKEN;
    default:
        throw std::runtime_error(std::string("Unerlaubte Eingabe ") + buchstabe);
    }
}

} // namespace ravlinrules_52_0
