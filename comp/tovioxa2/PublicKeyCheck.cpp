/*
 * Puts a key's decoded bytes before a checker that the host's factory creates for this one call.
 * An empty key passes before any checker is looked up, so a host without one fails just the
 * elements that hold a key. Each failure is logged with the element's path before its number is
 * returned.
 */
#include "comp/tovioxa2/PublicKeyCheck.h"

#include "comp/tovioxa2/HostErrorNumbers.h"
#include "comp/tovioxa2/HostLog.h"
#include "host/iface/FactoryLookup.h"
#include "host/iface/IPluginLogger.h"
#include "host/iface/IPublicKeyChecker.h"
#include "util/Base64.h"
#include "util/TextTrim.h"

#include <exception>
#include <memory>

namespace tovi::oxa2 {

using namespace tovi::plugin2::iface;

int checkPublicKey(const std::string& key, const std::string& path, IPluginContext* context)
{
    if (key.empty()) {
        return 0;
    }
    const PublicKeyCheckerFactory factory = getFactory<kFactoryPublicKeyChecker>();
    // The checker belongs to this call and is deleted on return; a missing factory and one that
    // returns null end in the same branch.
    const std::unique_ptr<IPublicKeyChecker> checker(factory ? factory(context) : nullptr);
    if (!checker) {
        logToHost(kLogError,
                  "Das Element " + path + " kann mit der vorliegenden Version des ToVi-Kerns nicht geprueft werden");
        return kObjektFehlt;
    }
    try {
        const int result = checker->check(tovi::util::decodeBase64(tovi::util::trim(key)));
        if (result != 0) {
            logToHost(kLogError, "Das Element " + path + " enthaelt keinen gueltigen oeffentlichen Schluessel");
        }
        return result;
    } catch (const std::exception& e) {
        logToHost(kLogError, "Der Inhalt des Elements " + path +
                                 " liegt nicht in einer gueltigen Base64-Kodierung vor: " + e.what());
        return kSchluesselKeinBase64;
    }
}

} // namespace tovi::oxa2
