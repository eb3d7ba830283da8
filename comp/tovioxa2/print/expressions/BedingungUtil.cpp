/*
 * Gives print conditions their access to the print state and some ready tests on data items.
 * getScopeVariables and findDataSetService fetch the two sources and log when one is missing; the
 * tests and readDruckEntscheidung build on them. The tests answer a missing source with false,
 * whereas readDruckEntscheidung raises, because its callers decide on a watermark and have no
 * neutral answer. Nothing here changes the print state.
 */
#include "comp/tovioxa2/print/expressions/BedingungUtil.h"

#include "comp/tovioxa2/HostLog.h"
#include "host/print/PrintContextKeys.h"
#include "host/print/PrintException.h"

namespace tovi::print2 {
namespace {

constexpr int kDetail = 1;
constexpr int kError = 4;

void logNoData()
{
    oxa2::logToHost(kDetail, "keine Daten vorhanden");
}

} // namespace

bool getScopeVariables(const FormatState& state, int scope, BaseIntrusivePtr<FormatStateVariables>& variables)
{
    if (state.getVariables(variables, scope)) {
        return true;
    }
    oxa2::logToHost(kError, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich " + std::to_string(scope) +
                                " nicht zugreifen - Bedingung wird ignoriert!");
    return false;
}

bool findDataSetService(const FormatState& state, BaseIntrusivePtr<DataSetServiceToViDataImpl>& service)
{
    const std::string& name = DataSetServiceToViDataImpl::getDataSetServiceName();
    BaseIntrusivePtr<BaseObject> found;
    if (state.getService(name, found)) {
        // The cast gives null for a service of another type, so a wrong service under the right
        // name is reported like a missing one.
        service = dynamicPointerCast<DataSetServiceToViDataImpl>(found);
    }
    if (service) {
        return true;
    }
    oxa2::logToHost(kError, "Kann Service " + name + " zum Zugriff auf ToViData nicht auffinden - Bedingung wird ignoriert");
    return false;
}

std::string readTextVariable(const FormatStateVariables& variables, const std::string& name)
{
    // The result of the lookup is not needed: value starts empty and stays so when the variable is
    // not set.
    std::string value;
    variables.getStringVariable(name, value);
    return value;
}

DruckEntscheidung readDruckEntscheidung(const FormatState& state, const std::string& abortMessage)
{
    BaseIntrusivePtr<FormatStateVariables> globals;
    if (!getScopeVariables(state, kScopeGlobal, globals)) {
        throw PrintException(abortMessage, __FILE__, __LINE__);
    }
    DruckEntscheidung inputs;
    inputs.betriebsmodus = readTextVariable(*globals, "export.toviprint.betriebsmodus");
    inputs.dokumentTyp = readTextVariable(*globals, "export.dokument.typ");
    inputs.signiert = readTextVariable(*globals, "export.steuerfall.istSigniert");
    // An unset variable leaves the 0 from the struct's initialiser.
    globals->getIntVariable(getTOVIPRINT2_CONTEXT_PRINT_MODE(), inputs.druckmodus);
    return inputs;
}

bool hatKennzahl(const BaseIntrusivePtr<DataItem>& item)
{
    if (!item) {
        logNoData();
        return false;
    }
    if (!item->hasKennzahl()) {
        return false;
    }
    oxa2::logToHost(kDetail, "eine kennzahl vorhanden ");
    return true;
}

bool istMziEins(const BaseIntrusivePtr<DataItem>& item)
{
    if (!item) {
        logNoData();
        return false;
    }
    if (!item->hasMzi()) {
        oxa2::logToHost(kDetail, "kein Mzi");
        return false;
    }
    // A value other than 1 gives false without a log line; only the missing item and the missing
    // value are logged.
    if (item->getMzi() != 1) {
        return false;
    }
    oxa2::logToHost(kDetail, "Mzi ist 1");
    return true;
}

bool hatUsb(const BaseIntrusivePtr<DataItem>& item, const FormatState& state)
{
    if (!item) {
        logNoData();
        return false;
    }
    BaseIntrusivePtr<DataSetServiceToViDataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> globals;
    // The service is looked up first, and when it is missing the global variables are no longer
    // asked for, so one line is logged and not two.
    if (!findDataSetService(state, service) || !getScopeVariables(state, kScopeGlobal, globals)) {
        return false;
    }
    std::string typ;
    // The type is checked before the item is asked. An unset type excludes nothing, and neither
    // does KE, which is not in this list.
    if (globals->getStringVariable("export.dokument.typ", typ) &&
        (typ == kDokumenttypFZD || typ == kDokumenttypFZDoMStB || typ == kDokumenttypKEeU)) {
        return false;
    }
    if (item->hasUsb()) {
        oxa2::logToHost(kDetail, "hat USB");
        return true;
    }
    oxa2::logToHost(kDetail, "hat kein USB");
    return false;
}

bool istSachbereichGewechselt(const FormatState& state)
{
    BaseIntrusivePtr<DataSetServiceToViDataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> globals;
    if (!findDataSetService(state, service) || !getScopeVariables(state, kScopeGlobal, globals)) {
        return false;
    }
    const BaseIntrusivePtr<DataItem> item = service->getCurrentDataItem();
    if (!item) {
        logNoData();
        return false;
    }
    if (!item->hasSachbereich()) {
        oxa2::logToHost(kDetail, "Kein aktueller Sachbereich");
        return false;
    }
    std::string letzter;
    // The first subject area of a print has no predecessor and counts as a change. This function
    // only reads the stored area: until other code stores the current one, repeated calls for the
    // same item give the same answer.
    if (!globals->getStringVariable(getContext_KEY_LETZTER_SB(), letzter)) {
        oxa2::logToHost(kDetail, "Kein vorangangener Sachbereich");
        return true;
    }
    oxa2::logToHost(kDetail, "Letzter Sachbereich ist=" + letzter);
    // Compared as text: last "A" and current "B" give true, "A" and "A" give false.
    if (item->getSachbereich() == letzter) {
        return false;
    }
    oxa2::logToHost(kDetail, "Aktueller Sachbereich ist=" + item->getSachbereich());
    return true;
}

} // namespace tovi::print2
