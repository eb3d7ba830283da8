/*
 * Checks a payload block's receiver by looking up the configured kind in a table of rules. process
 * trims the two header texts and calls check, which applies the matching rule: first the id
 * attribute, then the receiver value, ending at the first failure. A caller that already holds
 * both texts can call check directly, without an OXADaten. The directory is consulted only for the
 * kinds 'F' and 'L'.
 */
#include "comp/tovioxa2/CheckEmpfaenger.h"

#include "comp/tovioxa2/DataProcessingInfo.h"
#include "comp/tovioxa2/HostErrorNumbers.h"
#include "comp/tovioxa2/HostLog.h"
#include "comp/tovioxa2/OXADaten.h"
#include "host/iface/IFinanzamtVerzeichnis.h"
#include "host/iface/IPluginLogger.h"
#include "util/FromString.h"
#include "util/TextTrim.h"

#include <exception>

namespace tovi::oxa2 {

using namespace tovi::plugin2::iface;

namespace {

bool isCs(const std::string& e, const IFinanzamtVerzeichnis*)
{
    return e == "CS";
}

bool isOp(const std::string& e, const IFinanzamtVerzeichnis*)
{
    return e == "OP";
}

// Without a directory no number counts as known. A text that toInt rejects with an exception is
// reported as an unknown number too, so the exception does not leave the step.
bool isKnownBufa(const std::string& e, const IFinanzamtVerzeichnis* verzeichnis)
{
    try {
        return verzeichnis != nullptr && verzeichnis->isGueltigeBufa(tovi::util::toInt(e));
    } catch (const std::exception&) {
        return false;
    }
}

bool isLandeskuerzel(const std::string& e, const IFinanzamtVerzeichnis* verzeichnis)
{
    return verzeichnis != nullptr && verzeichnis->isGueltigesLandeskuerzel(e);
}

constexpr char kIdL[] = "Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben";

// What each receiver kind requires: first the kind in the id attribute, then the receiver value.
struct ReceiverRule {
    char validReceiver;
    const char* id;
    const char* idMessage;
    // Receives the directory for each kind, so that all rules share one signature; isCs and isOp
    // ignore it.
    bool (*valueOk)(const std::string&, const IFinanzamtVerzeichnis*);
    // Returned only for a bad value; a wrong id gives kEmpfaengerFehlerhaft whatever the rule.
    int valueError;
    const char* valueMessage;
};

// Each kind may occur once only, since check returns after the first matching row. For example,
// with kind 'F', the id "L" fails with kEmpfaengerFehlerhaft before the number is looked at; the
// id "F" with an unknown number fails with kBufaUngueltig.
constexpr ReceiverRule kRules[] = {
    {'C', "L", kIdL, isCs, kEmpfaengerFehlerhaft, "Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben"},
    {'O', "L", kIdL, isOp, kEmpfaengerFehlerhaft, "Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben"},
    {'F', "F", "Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben",
     isKnownBufa, kBufaUngueltig, "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer"},
    {'L', "L", kIdL, isLandeskuerzel, kLandeskuerzelUngueltig,
     "Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel"},
};

} // namespace

// Builds a text of exactly one character, so validReceiver[0] in check can be read without a
// length test.
CheckEmpfaenger::CheckEmpfaenger(const DataProcessingInfo& info) : validReceiver(1, info.getValidReceiver()) {}

int CheckEmpfaenger::process(void*, OXADaten& daten, const ProcessingStepContext& context, void*)
{
    return check(tovi::util::trim(daten.getEmpfaenger()), tovi::util::trim(daten.getEmpfaengerId()),
                 context.getFinanzamtVerzeichnis());
}

bool CheckEmpfaenger::isA(const std::string& className) const
{
    return className == "class tovi::oxa2::CheckEmpfaenger";
}

int CheckEmpfaenger::check(const std::string& empfaenger, const std::string& empfaengerId,
                           const IFinanzamtVerzeichnis* verzeichnis) const
{
    for (const ReceiverRule& rule : kRules) {
        if (validReceiver[0] != rule.validReceiver) {
            continue;
        }
        if (empfaengerId != rule.id) {
            logToHost(kLogError, rule.idMessage);
            return kEmpfaengerFehlerhaft;
        }
        if (!rule.valueOk(empfaenger, verzeichnis)) {
            logToHost(kLogError, rule.valueMessage);
            return rule.valueError;
        }
        return 0;
    }
    // Reached only when no row matches the configured kind. Both branches let the receiver pass
    // with 0; they differ in the log level and message.
    if (validReceiver == "X") {
        logToHost(kLogDetail, "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert");
    } else {
        logToHost(kLogInconsistency, "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet");
    }
    return 0;
}

} // namespace tovi::oxa2
