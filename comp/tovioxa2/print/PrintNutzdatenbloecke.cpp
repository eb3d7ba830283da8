/*
 * Runs the print engine over the payload blocks of a data set, one after the other.
 * printNutzdatenbloecke settles how many blocks to print, then builds a file name and a PrintDaten
 * view for each and passes them to renderBlock, which turns the engine's outcome into an error
 * number. The block count steers both the loop and the naming, so it has to be final before the
 * first name is made.
 */
#include "comp/tovioxa2/print/PrintNutzdatenbloecke.h"

#include "comp/tovioxa2/HostErrorNumbers.h"
#include "comp/tovioxa2/HostLog.h"
#include "comp/tovioxa2/OXANutzdatenListe.h"
#include "comp/tovioxa2/print/PrintDaten.h"
#include "comp/tovioxa2/print/PrintFileName.h"
#include "host/iface/IDatensatz.h"
#include "host/iface/IDatensatzInfo.h"
#include "host/print/IPrintEngine.h"

#include <exception>

namespace tovi::oxa2 {
namespace {

constexpr int kDetail = 1;
constexpr int kProgress = 2;
constexpr int kError = 4;

int renderBlock(plugin2::iface::IDatensatz& datensatz, print2::IPrintEngine& engine,
                const print2::ObjectFactory& factory, const ConfigurationList& configuration,
                const std::string& printTemplate, PrintDaten& view, int i, bool mehrereBloecke, int extra)
{
    // Each block has its own try, so a std::exception from the engine becomes an error number that
    // the loop handles like any other. Exceptions of other types pass through.
    try {
        logToHost(kDetail, "Beginn PDF-Erstellung des " + std::to_string(i) + "-ten Nutzdatenblocks");
        const int result =
            engine.createPdf(datensatz, view, factory, configuration, printTemplate, mehrereBloecke, 0, extra);
        if (result != kOk) {
            logToHost(kError, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = " + std::to_string(result));
        }
        return result;
    } catch (const std::exception& e) {
        logToHost(kError, std::string("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ") + e.what());
        return kDruckFehlgeschlagen;
    }
}

} // namespace

int printNutzdatenbloecke(plugin2::iface::IPluginContext*, plugin2::iface::IDatensatz& datensatz,
                          print2::IPrintEngine& engine, const print2::ObjectFactory& factory,
                          plugin2::iface::IFinanzamtVerzeichnis* verzeichnis, const ConfigurationList& configuration,
                          const std::string& printTemplate, const IMetaInformationProvider* provider, bool nurErster,
                          int extra)
{
    // The cast gives null both for a missing payload and for one of another type, so one check
    // covers both.
    const auto* liste = dynamic_cast<const OXANutzdatenListe*>(datensatz.getNutzdaten());
    if (!liste) {
        logToHost(kError, "Keine Nutzdaten vorhanden");
        return kDruckFehlgeschlagen;
    }
    int n = static_cast<int>(liste->size());
    // Lowering n also makes "n > 1" false below: of 3 blocks only the first is printed, and its
    // file gets the plain output path without the block name.
    if (nurErster && n > 1) {
        logToHost(kProgress, "Druck erfolgt nur fuer den ersten von " + std::to_string(n) + " Nutzdatenbloecken");
        n = 1;
    }
    logToHost(kProgress, "Beginne PDF-Erstellung von " + std::to_string(n) + " Nutzdatenbloecken");
    // An empty list skips the loop and ends in kOk.
    for (int i = 0; i < n; ++i) {
        OXADaten& block = liste->at(static_cast<std::size_t>(i));
        plugin2::iface::IDatensatzInfo* info = datensatz.getDatensatzInfo();
        // Without an info object the path is empty and the name is built as for a file, not as a
        // bare document name.
        const std::string name = makePrintFileName(info ? info->getAusgabepfad() : std::string(), block.getText1(),
                                                   info && info->isNurDokumentname() != 0, n > 1);
        // The view belongs to this iteration and is gone before the next block starts.
        PrintDaten view(block, i, n, provider, info, name, verzeichnis);
        const int result = renderBlock(datensatz, engine, factory, configuration, printTemplate, view, i, n > 1, extra);
        // The first failure ends the run with its number; blocks rendered before it are not
        // undone.
        if (result != kOk) {
            logToHost(kProgress, "Beende PDF-Erstellung: Fehler sind aufgetreten");
            return result;
        }
        logToHost(kDetail, "Beende PDF-Erstellung des " + std::to_string(i) + "-ten Nutzdatenblocks: Keine Fehler");
    }
    logToHost(kProgress, "Beende PDF-Erstellung: Keine Fehler");
    return kOk;
}

} // namespace tovi::oxa2
