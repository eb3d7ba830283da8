/*
 * Checks the payload of a data set and its attachments with one shared query. checkNutzdaten first
 * settles whether the data type belongs to this service, then adds its own columns to the caller's
 * query, lets the base class do its checks and finally judges the attachments from the same
 * result. The column numbers returned while the query is built are the only link to the values
 * read later. Every step answers 0 for success or a host error number, and a failed step keeps the
 * following ones from running, except that all attachments are looked at before the status counts.
 */
#include "comp/plugins/checkRavlinBereitstellung/RavlinBereitstellungProcessingService.h"

#include "comp/plugins/checkRavlinBereitstellung/AnhaengeLimits.h"
#include "comp/plugins/checkRavlinBereitstellung/AnhangCheck.h"
#include "comp/tovioxa2/HostErrorNumbers.h"
#include "comp/tovioxa2/HostLog.h"
#include "comp/tovioxa2/PublicKeyCheck.h"
#include "host/iface/IDatensatz.h"
#include "host/iface/IDatensatzInfo.h"
#include "host/iface/IDatensatzKopf.h"
#include "host/iface/IPluginLogger.h"
#include "util/xml/QueryPathNode.h"
#include "util/xml/XmlResultSet.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tovi::ravlinbereitstellung {

using namespace tovi::plugin2::iface;
using tovi::util::xml::QueryPathNode;
using tovi::util::xml::XmlResultSet;
namespace {

// The one key that covers two data types; checkDatenart compares the service's data-type version
// with it.
constexpr char kVerfahren[] = "RavlinBereitstellung";

// The attachment paths of every payload block, below "/Ravlin/DatenTeil/Nutzdatenblock/Nutzdaten/Anhaenge/".
std::string anhaengePfad(const char* rest)
{
    // The prefix ends in a slash, so the rest must not begin with one: "Anhang" gives
    // "/Ravlin/DatenTeil/Nutzdatenblock/Nutzdaten/Anhaenge/Anhang".
    return std::string("/Ravlin/DatenTeil/Nutzdatenblock/Nutzdaten/Anhaenge/") + rest;
}

// Used both for the query and for the key check, so the path handed to that check is the one that
// was read.
std::string schluesselRueckmeldungPfad()
{
    return anhaengePfad("Rueckmeldung/SchluesselRueckmeldung");
}

// The sub-elements read of every attachment, in the order of their columns.
enum AnhangColumn { kVirengeprueft, kNormalisiert, kLoeschgrund, kBearbeiterInfo, kDateiinhalt, kDateiReferenzId,
                    kDateiReferenzGroesseInByte };
// Position here and value in AnhangColumn must agree, as the children are added in this order and
// read by the enum: "Dateiinhalt" is entry 4 and kDateiinhalt is 4. Insert or move an element in
// both places.
constexpr const char* kAnhangElemente[] = {"Virengeprueft", "Normalisiert", "Loeschgrund", "BearbeiterInfo",
                                           "Dateiinhalt", "DateiReferenzId", "DateiReferenzGroesseInByte"};

// The comparison is exact and case-sensitive, so "uzantwort" does not match "UZAntwort".
bool isOneOf(const std::string& text, std::initializer_list<const char*> choices)
{
    for (const char* choice : choices) {
        if (text == choice) {
            return true;
        }
    }
    return false;
}

// An element without a raw value gives nullopt, which stays distinct from a view of length 0. The
// view copies nothing and is valid only as long as the text behind it.
std::optional<std::string_view> rawValue(const XmlResultSet& row, int column)
{
    const char* data = nullptr;
    std::size_t length = 0;
    if (!row.getRawValue(column, data, length)) {
        return std::nullopt;
    }
    return std::string_view(data, length);
}

// The fields are views as well, so the result must not outlive the data of the row it was read
// from.
AnhangElemente readAnhang(const XmlResultSet& row)
{
    AnhangElemente anhang;
    anhang.virengeprueft = rawValue(row, kVirengeprueft);
    anhang.normalisiert = rawValue(row, kNormalisiert);
    anhang.loeschgrund = rawValue(row, kLoeschgrund);
    anhang.bearbeiterInfo = rawValue(row, kBearbeiterInfo);
    anhang.dateiinhalt = rawValue(row, kDateiinhalt);
    anhang.dateiReferenzId = rawValue(row, kDateiReferenzId);
    anhang.dateiReferenzGroesseInByte = rawValue(row, kDateiReferenzGroesseInByte);
    return anhang;
}

} // namespace

// The template is kept as a bare pointer and never freed here, so its data must outlive the
// service. The sizes are stored unchecked; printDatensatz refuses negative ones.
RavlinBereitstellungProcessingService::RavlinBereitstellungProcessingService(
    std::string datenartversion, const tovi::oxa2::ConfigurationList& configuration, IPluginContext* context,
    std::string defaultEmpfaengerId, std::string defaultEmpfaenger, const unsigned char* printTemplate,
    std::int32_t printTemplateCompressedSize, std::int32_t printTemplateInflatedSize)
    : NdhProcessingService(configuration, context, std::move(defaultEmpfaengerId), std::move(defaultEmpfaenger)),
      datenartversion(std::move(datenartversion)),
      printTemplate(printTemplate),
      printTemplateCompressedSize(printTemplateCompressedSize),
      printTemplateInflatedSize(printTemplateInflatedSize)
{
}

// Two questions with two error numbers: whether the procedure knows the data type at all, and
// whether this service was registered for it.
int RavlinBereitstellungProcessingService::checkDatenart(const std::string& datenart) const
{
    if (!isOneOf(datenart, {"UZBescheid", "UZMitteilung", "UZAntwort", "UZKurzmitteilung"})) {
        tovi::oxa2::logToHost(kLogError, "Fuer das Verfahren 'RavlinBereitstellung' werden nur die Datenarten "
                                         "'UZBescheid', 'UZMitteilung', 'UZAntwort' und 'UZKurzmitteilung' "
                                         "unterstuetzt. Die Datenart " + datenart + " wird nicht unterstuetzt.");
        return oxa2::kDatenartNichtUnterstuetzt;
    }
    // With the version "RavlinBereitstellung", "UZMitteilung" fits and "UZAntwort" does not; with
    // the version "UZAntwort", only "UZAntwort" fits.
    const bool fits = datenartversion == kVerfahren ? isOneOf(datenart, {"UZBescheid", "UZMitteilung"})
                                                    : datenart == datenartversion;
    if (!fits) {
        tovi::oxa2::logToHost(kLogError, "Die angegebene Datenartversion " + datenartversion +
                                             " passt nicht zur Datenart " + datenart);
        return oxa2::kDatenartversionUnpassend;
    }
    return 0;
}

int RavlinBereitstellungProcessingService::checkNutzdaten(IDatensatz* datensatz, QueryPathNode& root,
                                                          XmlResultSet& result)
{
    // The data type is tested before the query is extended, so a data set meant for another
    // service is refused without its payload being examined.
    const std::string datenart = datensatz->getDatensatzInfo()->getKopf()->getDatenart();
    if (const int r = checkDatenart(datenart)) {
        return r;
    }

    QueryPathNode anhang(anhaengePfad("Anhang"), -1);
    for (const char* element : kAnhangElemente) {
        anhang.addChild(QueryPathNode(element, -1));
    }
    // Both columns must be in the query before the base check gets it, since the result can only
    // answer for what was asked. The numbers are kept because the caller may already have put
    // other columns in root.
    const int anhangColumn = root.addChild(anhang);
    const int schluesselColumn = root.addChild(QueryPathNode(schluesselRueckmeldungPfad(), -1));

    if (const int r = NdhProcessingService::checkNutzdaten(datensatz, root, result)) {
        return r;
    }
    // A value that cannot be read while the attachments are judged becomes an error number, with
    // the path in the log, instead of an exception leaving this method.
    try {
        return checkAnhaenge(datenart, result, anhangColumn, schluesselColumn);
    } catch (const XmlResultSet::ParseException& e) {
        tovi::oxa2::logToHost(kLogError, std::string("Fehler beim Lesen der XML-Daten: ") + e.what() + ", " +
                                             e.getPath());
        return oxa2::kXmlNichtLesbar;
    }
}

// Goes from cheap to costly: the number of attachments, each attachment, the reply key, then the
// total sizes.
int RavlinBereitstellungProcessingService::checkAnhaenge(const std::string& datenart, const XmlResultSet& result,
                                                         int anhangColumn, int schluesselColumn)
{
    const AnhaengeLimits limits = getAnhaengeLimits(datenart);
    // Counted before the rows are built, so that a flood of attachments is refused without copying them.
    const auto anzahl = static_cast<std::uint32_t>(result.getValueCount(anhangColumn));
    // The next test would refuse these too, with the same number (1 > 0); this case exists for the
    // clearer message.
    if (limits.maxCount == 0 && anzahl != 0) {
        tovi::oxa2::logToHost(kLogError, "Bei der Datenart " + datenart + " sind keine Anhaenge erlaubt.");
        return oxa2::kZuVieleAnhaenge;
    }
    // The limit itself is allowed: with a maxCount of 20, 20 attachments pass and 21 do not.
    if (anzahl > limits.maxCount) {
        tovi::oxa2::logToHost(kLogError, "Bei der Datenart " + datenart + " sind maximal " +
                                             std::to_string(limits.maxCount) + " Anhaenge erlaubt.");
        return oxa2::kZuVieleAnhaenge;
    }

    const std::vector<XmlResultSet> rows = result.getSubResults(anhangColumn);
    int status = 0;
    // One object for all attachments, handed to each checkAnhang call; the totals are read only
    // after the loop.
    AnhangSummen summen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Attachments are numbered from 1. The loop goes on after a failure so that later
        // attachments are checked as well, and the last failure sets the status: if numbers 2 and
        // 5 fail, the number from 5 is returned.
        if (const int r = checkAnhang(i + 1, datenart, limits, readAnhang(rows[i]), summen)) {
            status = r;
        }
    }
    // The key is checked only when every attachment passed, and the totals below only when the key
    // passed too.
    if (status == 0) {
        status = tovi::oxa2::checkPublicKey(result.getValue(schluesselColumn), schluesselRueckmeldungPfad(),
                                            getContext());
    }
    if (status == 0) {
        // A total equal to the limit still passes. The two size tests are independent, so a data
        // set that breaks both limits gets both messages and the same error number.
        if (summen.sumAll > limits.maxSumAll) {
            tovi::oxa2::logToHost(kLogError, "Fehler in den Anhaengen: Die originale Gesamtgroesse aller "
                                             "Dateiinhalte und referenzierten Dateien darf " +
                                                 std::to_string(limits.maxSumAll) + " Bytes nicht uebersteigen");
            status = oxa2::kAnhaengeZuGross;
        }
        if (summen.sumContents > limits.maxSumDateiinhalte) {
            tovi::oxa2::logToHost(kLogError, "Fehler in den Anhaengen: Die originale Gesamtgroesse aller "
                                             "Dateiinhalte darf " +
                                                 std::to_string(limits.maxSumDateiinhalte) +
                                                 " Bytes nicht uebersteigen");
            status = oxa2::kAnhaengeZuGross;
        }
    }
    return status;
}

} // namespace tovi::ravlinbereitstellung
