/*
 * Walks the identifiers of a payload block until one carries the path of the reply key, then
 * passes that entry's value and its textual identifier to checkPublicKey, whose result becomes the
 * step's result. When no identifier matches, the same call is made with both texts still empty.
 */
#include "comp/tovioxa2/CheckAnhaengeSchluesselRueckmeldung.h"

#include "comp/tovioxa2/HostErrorNumbers.h"
#include "comp/tovioxa2/HostLog.h"
#include "comp/tovioxa2/OXADaten.h"
#include "comp/tovioxa2/OXAIdentifier.h"
#include "comp/tovioxa2/PublicKeyCheck.h"
#include "host/iface/IPluginLogger.h"

#include <memory>

namespace tovi::oxa2 {

using tovi::plugin2::iface::kLogError;

namespace {

constexpr char kSchluesselRueckmeldungPfad[] = "/Anhaenge/Anhaenge/Rueckmeldung/SchluesselRueckmeldung";

} // namespace

int CheckAnhaengeSchluesselRueckmeldung::process(void*, OXADaten& daten, const ProcessingStepContext& context, void*)
{
    // The step owns the iterator; unique_ptr releases it on each of the return paths below.
    const std::unique_ptr<ravlinrules_52_0::IDatenIterator> it(daten.createIterator());
    if (!it) {
        logToHost(kLogError, "Es liegt kein Daten-Iterator vor");
        return kObjektFehlt;
    }
    std::string wert;
    std::string pfad;
    for (; it->hasNext(); it->next()) {
        const ravlinrules_52_0::IIdentifier* id = it->getIdentifier();
        if (id == nullptr) {
            logToHost(kLogError, "Der Daten-Iterator liefert einen ungueltigen Identifier");
            return kObjektFehlt;
        }
        // Only the first match counts, because the break ends the walk. The text for
        // checkPublicKey is built from the identifier itself, not from the path constant compared
        // here.
        if (id->getName() == kSchluesselRueckmeldungPfad) {
            wert = daten.getWert(id);
            pfad = OXAIdentifier::toText(*id);
            break;
        }
    }
    return checkPublicKey(wert, pfad, context.getPluginContext());
}

bool CheckAnhaengeSchluesselRueckmeldung::isA(const std::string& className) const
{
    return className == "class tovi::oxa2::CheckAnhaengeSchluesselRueckmeldung";
}

} // namespace tovi::oxa2
