/*
 * Leaves the message to std::runtime_error and moves the three rule set values into members;
 * getMeldung reads the message back through what().
 */
#include "rules/RavlinRulesException.h"

#include <utility>

namespace ravlinrules_52_0 {

RavlinRulesException::RavlinRulesException(const std::string& meldung, std::string anwendung, std::string appVersion,
                                           std::string datenart)
    : std::runtime_error(meldung), anwendung(std::move(anwendung)), appVersion(std::move(appVersion)),
      datenart(std::move(datenart))
{
}

std::string RavlinRulesException::getMeldung() const { return what(); }

} // namespace ravlinrules_52_0
