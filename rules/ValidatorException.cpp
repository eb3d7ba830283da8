#include "rules/ValidatorException.h"

#include <boost/any.hpp>

#include "rules/meta/IMetaDataValidierung.h"

namespace ravlinrules_52_0 {

void throwValidatorException(const std::string& meldung, const IMetaDataValidierung& metadaten)
{
    std::string appVersion;
    try {
        appVersion = metadaten.getAppVersion();
    } catch (const boost::bad_any_cast&) {
        // A rule set without application version still reports the rule's own message.
    }
    throw ValidatorException(meldung, metadaten.getAnwendung(), appVersion, metadaten.getDatenart());
}

} // namespace ravlinrules_52_0
