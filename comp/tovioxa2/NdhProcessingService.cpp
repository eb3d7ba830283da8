/*
 * Reads the receiver from a data set's XML, checks the payload headers and the number of blocks,
 * and later hands the receiver to transferEmpfaenger. checkDatensatz must run first: it stores a
 * Data object on the data set, which checkAndTransferEmpfaenger looks for and cannot work without.
 * Data carries two receivers: the one from the header, which is checked, and the one to transfer,
 * which may be the default given to the constructor. Both steps take their settings from the same
 * dataProcessingInfo.
 */
#include "comp/tovioxa2/NdhProcessingService.h"

#include "comp/tovioxa2/CheckEmpfaenger.h"
#include "comp/tovioxa2/HostErrorNumbers.h"
#include "comp/tovioxa2/HostLog.h"
#include "comp/tovioxa2/TransferEmpfaenger.h"
#include "host/iface/IDatensatz.h"
#include "host/iface/IPluginLogger.h"
#include "util/xml/QueryPathNode.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlResultSet.h"

#include <exception>
#include <utility>

namespace tovi::oxa2 {

using namespace tovi::plugin2::iface;
using tovi::util::xml::QueryPathNode;
using tovi::util::xml::XmlResultSet;

namespace {

// The highest std::uint32_t value, 2^32 - 1. As "allowMultipleData" it switches the block limit
// off.
constexpr std::uint32_t kAllBlocksUnchecked = 4294967295u;

// A value at this path is enough to show a second block, so the limit 1 needs no count of all
// blocks.
constexpr char kTicketOfSecondBlock[] =
    "/Ravlin[1]/DatenTeil[1]/Nutzdatenblock[2]/NutzdatenHeader[1]/NutzdatenTicket[1]";
constexpr char kEveryBlock[] = "/Ravlin/DatenTeil/Nutzdatenblock";
constexpr char kInfo[] = "/Ravlin[1]/DatenTeil[1]/Nutzdatenblock/NutzdatenHeader[1]/Zusatz[1]/Info";
constexpr char kEmpfaenger[] = "/Ravlin[1]/DatenTeil[1]/Nutzdatenblock[1]/NutzdatenHeader[1]/Empfaenger[1]";
constexpr char kEmpfaengerId[] = "/Ravlin[1]/DatenTeil[1]/Nutzdatenblock[1]/NutzdatenHeader[1]/Empfaenger[1]/@id";

} // namespace

NdhProcessingService::Data::Data(std::string empfaenger, std::string empfaengerId, std::string ndhEmpfaenger,
                                 std::string ndhEmpfaengerId)
    : empfaenger(std::move(empfaenger)),
      empfaengerId(std::move(empfaengerId)),
      ndhEmpfaenger(std::move(ndhEmpfaenger)),
      ndhEmpfaengerId(std::move(ndhEmpfaengerId))
{
}

void NdhProcessingService::Data::dump() const
{
    logToHost(kLogProgress, "EmpfaengerData: Empfaenger = " + empfaenger + ", EmpfaengerId = " + empfaengerId +
                                ", NDH-Empfaenger = " + ndhEmpfaenger + ", NDH-EmpfaengerId = " + ndhEmpfaengerId);
}

// The id comes before the receiver here but after it in Data's constructor; both are std::string,
// so a swapped pair would still compile.
NdhProcessingService::NdhProcessingService(const ConfigurationList& configuration, IPluginContext* context,
                                           std::string defaultEmpfaengerId, std::string defaultEmpfaenger)
    : BasePluginService(context),
      defaultEmpfaenger(std::move(defaultEmpfaenger)),
      defaultEmpfaengerId(std::move(defaultEmpfaengerId)),
      dataProcessingInfo(configuration)
{
}

NdhProcessingService::NdhProcessingService(const ConfigurationList& configuration, IPluginContext* context)
    : NdhProcessingService(configuration, context, std::string(), std::string())
{
}

// Null is refused here because checkNutzdaten dereferences the data set. The query and its result
// live for this one call only; what lasts is the Data object left on the data set.
int NdhProcessingService::checkDatensatz(IDatensatz* datensatz, int)
{
    if (datensatz == nullptr) {
        return kObjektFehlt;
    }
    QueryPathNode root;
    XmlResultSet result;
    return checkNutzdaten(datensatz, root, result);
}

// Not offered by this class: the arguments are not looked at. transformDatensatz and
// printDatensatz answer in the same way.
int NdhProcessingService::checkDatensatzErweitert(IDatensatz*, int)
{
    return kNichtAngeboten;
}

int NdhProcessingService::transformDatensatz(IDatensatz*, IFinanzamtVerzeichnis*, int)
{
    return kNichtAngeboten;
}

int NdhProcessingService::printDatensatz(IDatensatz*, IFinanzamtVerzeichnis*, tovi::print2::IPrintEngine*)
{
    return kNichtAngeboten;
}

// A malformed value falls back to 1, the same limit as a missing one, so the check goes on and the
// conversion error does not reach the host.
std::uint32_t NdhProcessingService::allowMultipleData() const
{
    try {
        return dataProcessingInfo.getAllowMultipleData();
    } catch (const std::exception&) {
        logToHost(kLogInconsistency, "Der Konfigurationswert \"allowMultipleData\" ist keine vorzeichenlose Zahl; "
                                     "es wird nur ein Nutzdatenblock zugelassen");
        return 1;
    }
}

// Collects the paths, reads the XML once for all of them, then judges in a fixed order: XML
// errors, "#!" in an Info element, missing receiver, missing id, number of blocks. The first
// failure decides the result. The data set must not be null and gets its Data object only after
// all these checks have passed.
int NdhProcessingService::checkNutzdaten(IDatensatz* datensatz, QueryPathNode& root, XmlResultSet& result)
{
    const std::uint32_t n = allowMultipleData();
    // The number of blocks taken for granted before the column is counted: 1 while only the second
    // block's ticket is queried, 0 when the blocks themselves are.
    std::uint32_t base = 1;
    // Stays -1 when the limit is off; the count below is then skipped, so the column is not read.
    int blockColumn = -1;
    if (n == 1) {
        blockColumn = root.addChild(QueryPathNode(kTicketOfSecondBlock, 1));
    } else if (n != kAllBlocksUnchecked) {
        base = 0;
        blockColumn = root.addChild(QueryPathNode(kEveryBlock, -1));
    }
    const int infoColumn = root.addChild(QueryPathNode(kInfo, -1));
    const int empfaengerColumn = root.addChild(QueryPathNode(kEmpfaenger, 1));
    const int idColumn = root.addChild(QueryPathNode(kEmpfaengerId, 1));

    const std::string& xml = datensatz->getXml();
    tovi::util::xml::readXmlPaths(result, xml.data(), xml.size(), root, std::string(), nullptr, "UTF-8");
    // Must come before the columns are read: after a failed read their values say nothing reliable
    // about the document.
    if (result.hasError()) {
        logToHost(kLogError, "Fehler beim Einlesen der XML-Daten: " + result.getErrorText());
        return kXmlNichtLesbar;
    }

    std::string ndhEmpfaenger;
    std::string ndhEmpfaengerId;
    try {
        for (const std::string& info : result.getValues(infoColumn)) {
            // Compares at most the first two characters, so "#!x" is refused, while "#" and an
            // empty text pass.
            if (info.compare(0, 2, "#!") == 0) {
                logToHost(kLogError, "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit "
                                     "der Zeichenfolge \"#!\".");
                return kXmlNichtLesbar;
            }
        }
        if (!result.hasValue(empfaengerColumn)) {
            logToHost(kLogError, "Empfaenger-Element konnte im NutzdatenHeader nicht gefunden werden");
            return kEmpfaengerFehlerhaft;
        }
        if (!result.hasValue(idColumn)) {
            logToHost(kLogError, "Empfaenger id-Attribut konnte im NutzdatenHeader nicht gefunden werden");
            return kEmpfaengerFehlerhaft;
        }
        ndhEmpfaenger = result.getValue(empfaengerColumn);
        ndhEmpfaengerId = result.getValue(idColumn);
    } catch (const XmlResultSet::ParseException& e) {
        logToHost(kLogError, std::string("Fehler beim Lesen der XML-Daten: ") + e.what() + e.getPath());
        return kXmlNichtLesbar;
    }

    if (n != kAllBlocksUnchecked) {
        const auto count = static_cast<std::uint64_t>(result.getValueCount(blockColumn));
        // With limit 1, a ticket in the second block gives 1 < 1 + 1 and fails. With limit 3,
        // three blocks give 3 < 0 + 3, which is false, so they pass; a fourth fails. The sum is
        // formed in 64 bits and cannot wrap round.
        if (n < base + count) {
            return n == 1 ? kZuVieleNutzdatenbloecke : kZuVieleNutzdatenbloeckeMehrfach;
        }
    }

    // The defaults apply only as a pair. If either is empty, both texts come from the header, so
    // an id is never combined with a receiver from the other source.
    const bool useDefaults = !defaultEmpfaenger.empty() && !defaultEmpfaengerId.empty();
    // The header's own pair is stored in any case, because checkAndTransferEmpfaenger checks that
    // pair even when the defaults are transferred.
    datensatz->setNutzdaten(new Data(useDefaults ? defaultEmpfaenger : ndhEmpfaenger,
                                     useDefaults ? defaultEmpfaengerId : ndhEmpfaengerId, ndhEmpfaenger,
                                     ndhEmpfaengerId));
    return 0;
}

int NdhProcessingService::checkAndTransferEmpfaenger(IDatensatz* datensatz, IFinanzamtVerzeichnis* verzeichnis, int)
{
    // The cast gives null both for a data set without payload data and for one holding another
    // type, so the two cases end in the same error.
    const auto* data = datensatz != nullptr ? dynamic_cast<const Data*>(datensatz->getNutzdaten()) : nullptr;
    if (data == nullptr) {
        logToHost(kLogError, "Es liegen keine passenden NDH-Daten zum Uebertragen vor");
        return kObjektFehlt;
    }
    // Calls the check without a processing step's context, as both texts are already at hand. The
    // transfer runs only when it returns 0, and may use another receiver than the one checked.
    int result = CheckEmpfaenger(dataProcessingInfo).check(data->getNdhEmpfaenger(), data->getNdhEmpfaengerId(),
                                                           verzeichnis);
    if (result == 0) {
        result = transferEmpfaenger(datensatz, data->getEmpfaenger(), data->getEmpfaengerId(), verzeichnis);
    }
    // Tested after both calls, so the message also covers a transfer that returns this number. The
    // result is passed on unchanged.
    if (result == kBufaUngueltig) {
        logToHost(kLogError, "Konnte kein Bundesland aus der Bundesfinanzamtnummer im NutzdatenHeader bestimmen. "
                             "Bundesfinanzamtnummer ungueltig oder unbekannt");
    }
    return result;
}

} // namespace tovi::oxa2
