/*
 * Prepares the variables of the transmission report before it is laid out. evaluate writes the
 * plug-in's name and version into the global variables, makes sure that print data of the expected
 * type is there, runs the base fixation and then sets the report's own export variables. That
 * order matters, because the base works on the same export map and the report's values have to
 * come last. Missing preconditions end in a PrintException, except for a missing data-set service,
 * which ends the work quietly.
 */
#include "comp/plugins/checkRavlinBereitstellung/RavlinBereitstellungVorbereitung.h"

#include "comp/plugins/checkRavlinBereitstellung/VersionTexts.h"
#include "comp/tovioxa2/OXADaten.h"
#include "comp/tovioxa2/print/TraceScope.h"
#include "comp/tovioxa2/print/fixations/BaseFixation2.h"
#include "host/iface/IDruckKopf.h"
#include "host/iface/IPrintDaten.h"
#include "host/print/PrintException.h"

#include <array>
#include <utility>

namespace tovi::ravlinbereitstellung {
namespace {

using tovi::print2::PrintException;

// The report's own export variables, set after the base fixation so that these values stand.
constexpr std::array<std::pair<const char*, const char*>, 8> kFixedExports = {{
    {"export.meta.veranlagungszeitraum", ""},
    {"export.steuernamen", ""},
    {"export.meta.finanzamtname", ""},
    {"export.meta.fusstext", ""},
    {"export.absender.1.ueberschrift", ""},
    {"export.absender.1.name", " "},
    {"export.absender.1.strasseMitHausNr", ""},
    {"export.absender.1.plzort", ""},
}};

} // namespace

RavlinBereitstellungVorbereitung::~RavlinBereitstellungVorbereitung() = default;

void RavlinBereitstellungVorbereitung::evaluate(tovi::print2::FormatState& state,
                                                const std::vector<std::string>& exportNames,
                                                tovi::print2::SimplyTypedMap& fixationVariables,
                                                tovi::print2::SimplyTypedMap& exportVariables)
{
    const tovi::oxa2::TraceScope trace(1, "tovi::ravlinbereitstellung::RavlinBereitstellungVorbereitung::evaluate");
    tovi::print2::BaseIntrusivePtr<tovi::print2::DataSetServiceToViDataImpl> service;
    // Returns before anything is set, so neither the globals nor the two maps are touched in this
    // case.
    if (!getDataSetService(state, service)) {
        return;
    }
    tovi::print2::BaseIntrusivePtr<tovi::print2::FormatStateVariables> globals;
    if (!getVariables(state, tovi::print2::kScopeGlobal, globals)) {
        throw PrintException("Keine globalen Variablen gefunden - RavlinBereitstellungVorbereitung wird abgebrochen",
                             __FILE__, __LINE__);
    }
    // Set before the print data is examined, so the name and version are already in the globals if
    // one of the checks below throws.
    globals->setStringVariable("tovi.print.PluginName", "RavlinBereitstellung");
    globals->setStringVariable("tovi.print.PluginVersion", versionBehindMarker(kProductVersionLiteral));

    const tovi::plugin2::iface::IPrintDaten* printDaten = service->getPrintDaten();
    if (!printDaten) {
        throw PrintException("Keine Steuerfalldaten vorhanden. Besteht eine ToViData Anbindung? Klasse nicht "
                             "funktionsfaehig - RavlinBereitstellungVorbereitung wird abgebrochen",
                             __FILE__, __LINE__);
    }
    // The cast gives null for a missing block as well as for one of another type, so both end in
    // the exception. printUebertragungsprotokoll puts an OXADaten block into the data set, which
    // satisfies this test.
    if (!dynamic_cast<const tovi::oxa2::OXADaten*>(printDaten->getNutzdatenblock())) {
        throw PrintException("Steuerfalldaten liegen in einem unerwarteten Format vor", __FILE__, __LINE__);
    }

    tovi::print2::businesslogic::BaseFixation2 base;
    // The base gets a copy of the export names, so the caller's list stays unchanged, while both
    // maps are the caller's own and keep what the base writes.
    base.evaluate(state, std::vector<std::string>(exportNames), fixationVariables, exportVariables);

    exportVariables.setStringVariable("export.meta.unterfallart", "RavlinBereitstellung");
    // Unlike the fixed texts around it, this value comes from the data set: the data type in its
    // print header.
    exportVariables.setStringVariable("k_datenart", tovi::print2::businesslogic::druckKopfOf(*printDaten).getDatenart());
    // These are empty texts, apart from the single space for "export.absender.1.name".
    for (const auto& [name, value] : kFixedExports) {
        exportVariables.setStringVariable(name, value);
    }
}

} // namespace tovi::ravlinbereitstellung
