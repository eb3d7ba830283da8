/*
 * Prints the transmission report from the compressed built-in template. The template is inflated
 * first, then a factory is filled with the classes it names, the data set receives a single
 * payload block, and the shared print routine does the rest. The factory and the inflated text are
 * local and live until that routine returns.
 */
#include "comp/plugins/checkRavlinBereitstellung/UebertragungsprotokollDruck.h"

#include "comp/plugins/checkRavlinBereitstellung/RavlinBereitstellungVorbereitung.h"
#include "comp/tovioxa2/HostErrorNumbers.h"
#include "comp/tovioxa2/OXANutzdatenListe.h"
#include "comp/tovioxa2/print/ObjectAllocator.h"
#include "comp/tovioxa2/print/PrintNutzdatenbloecke.h"
#include "comp/tovioxa2/print/PrintUtils.h"
#include "comp/tovioxa2/print/expressions/Bedingung_istVorschau.h"
#include "comp/tovioxa2/print/expressions/Bedingung_nichtFuerFABestimmt.h"
#include "host/iface/IDatensatz.h"
#include "host/print/ObjectFactory.h"

#include <memory>
#include <string>

namespace tovi::ravlinbereitstellung {

// The factory creates objects by name, so each string must match the name used in the template;
// the C++ class behind it may be called differently.
void registerPrintClasses(tovi::print2::ObjectFactory& factory)
{
    using tovi::oxa2::ObjectAllocator;
    factory.registerAllocator("RavlinBereitstellungVorbereitung",
                              std::make_unique<ObjectAllocator<RavlinBereitstellungVorbereitung>>());
    factory.registerAllocator("Bedingung_nichtFuerFABestimmt",
                              std::make_unique<ObjectAllocator<tovi::print2::Bedingung_nichtFuerFABestimmt>>());
    factory.registerAllocator("Bedingung_istVorschau",
                              std::make_unique<ObjectAllocator<tovi::print2::Bedingung_istVorschau>>());
}

int printUebertragungsprotokoll(tovi::plugin2::iface::IPluginContext* context,
                                const tovi::oxa2::ConfigurationList& configuration,
                                const unsigned char* printTemplate, std::size_t compressedSize,
                                std::size_t inflatedSize, tovi::plugin2::iface::IDatensatz& datensatz,
                                tovi::plugin2::iface::IFinanzamtVerzeichnis* verzeichnis,
                                tovi::print2::IPrintEngine* engine)
{
    std::string description;
    // A built-in template that does not inflate is never handed to the engine.
    if (!tovi::oxa2::PrintUtils::getPageDescription(context, printTemplate, compressedSize, inflatedSize, description) ||
        !engine) {
        // The engine is dereferenced further down, so null has to end here, before the data set is
        // changed.
        return tovi::oxa2::kDruckFehlgeschlagen;
    }
    tovi::print2::ObjectFactory factory;
    registerPrintClasses(factory);
    auto liste = std::make_unique<tovi::oxa2::OXANutzdatenListe>();
    // The block must be an OXADaten, as RavlinBereitstellungVorbereitung refuses to print any
    // other type.
    liste->add(new tovi::oxa2::OXADaten(kDefaultBlockName));
    // The unique_ptr gives up the list here, so this function no longer frees it. The call sets
    // the payload on the caller's own data set, not on a copy.
    datensatz.setNutzdaten(liste.release());
    return tovi::oxa2::printNutzdatenbloecke(context, datensatz, *engine, factory, verzeichnis, configuration,
                                            description, nullptr, false, 0);
}

} // namespace tovi::ravlinbereitstellung
