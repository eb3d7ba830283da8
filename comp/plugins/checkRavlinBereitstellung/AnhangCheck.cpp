/*
 * Runs four checks on one attachment and adds its sizes to the caller's totals. The checks share
 * one Violations object, which logs each message at once but keeps only the newest number, so the
 * order of the checks decides what the caller gets back. The totals are never reset here and grow
 * from attachment to attachment. Only the limits for a single content and a single file are
 * tested; maxCount and the two sum limits are not.
 */
#include "comp/plugins/checkRavlinBereitstellung/AnhangCheck.h"

#include "comp/tovioxa2/Base64DecodedSize.h"
#include "comp/tovioxa2/HostErrorNumbers.h"
#include "comp/tovioxa2/HostLog.h"
#include "host/iface/IPluginLogger.h"
#include "util/FromString.h"

#include <exception>

namespace tovi::ravlinbereitstellung {

namespace {

// Collects the violations of one attachment; the last one decides the result.
class Violations {
public:
    explicit Violations(std::size_t nummer) : prefix("Fehler im Anhang " + std::to_string(nummer) + ": ") {}

    void add(int number, const std::string& text)
    {
        tovi::oxa2::logToHost(tovi::plugin2::iface::kLogError, prefix + text);
        // Overwrites the number of an earlier violation; the earlier one remains visible only in
        // the log.
        result = number;
    }

    int last() const { return result; }

private:
    std::string prefix;
    int result = 0;
};

// An absent element equals nothing, not even an empty expected text. The comparison is byte by
// byte, so "true" with a blank or line break around it does not match.
bool equals(const std::optional<std::string_view>& raw, std::string_view expected)
{
    return raw && *raw == expected;
}

const char* const kKeinePositiveGanzzahl =
    "Der Inhalt des Unterelements \"DateiReferenzGroesseInByte\" muss eine positive Ganzzahl sein";

void checkDateiinhalt(const AnhangElemente& anhang, const AnhaengeLimits& limits, AnhangSummen& summen,
                      Violations& violations)
{
    if (!anhang.dateiinhalt) {
        return;
    }
    // The limit applies to the decoded size, which is worked out from the Base64 text as it stands
    // in the document.
    const std::uint64_t size = tovi::oxa2::getBase64DecodedSize(anhang.dateiinhalt->data(), anhang.dateiinhalt->size());
    if (size > limits.maxDateiinhalt) {
        violations.add(oxa2::kAnhangZuGross, "Die Originalgroesse des Dateiinhalts darf " +
                                                    std::to_string(limits.maxDateiinhalt) +
                                                    " Bytes nicht uebersteigen");
    }
    // Counted even when the content was just reported as too large, so the totals cover every
    // inline content.
    summen.sumAll += size;
    summen.sumContents += size;
}

void checkFlags(const AnhangElemente& anhang, const std::string& datenart, Violations& violations)
{
    // UZAntwort must carry "true", every other data type "false".
    const char* const normalisiert = datenart == "UZAntwort" ? "true" : "false";
    if (!anhang.normalisiert) {
        violations.add(oxa2::kAnhangFehlerhaft, "Das Unterelement \"Normalisiert\" muss vorhanden sein");
    } else if (*anhang.normalisiert != normalisiert) {
        violations.add(oxa2::kAnhangFehlerhaft, "Bei der Datenart " + datenart +
                                                            " muss das Unterelement \"Normalisiert\" den Inhalt \"" +
                                                            normalisiert + "\" haben");
    }
    if (!equals(anhang.virengeprueft, "true")) {
        violations.add(oxa2::kAnhangFehlerhaft,
                       "Das Unterelement \"Virengeprueft\" muss vorhanden sein und den Inhalt \"true\" haben");
    }
    // Presence alone is the violation: an empty element still has a value in its optional and is
    // reported too.
    if (anhang.loeschgrund || anhang.bearbeiterInfo) {
        violations.add(oxa2::kAnhangUnzulaessig,
                       "Die Unterelemente \"Loeschgrund\" und  \"BearbeiterInfo\" duerfen nicht angegeben werden");
    }
}

void checkReferenz(const AnhangElemente& anhang, const AnhaengeLimits& limits, AnhangSummen& summen,
                   Violations& violations)
{
    if (!anhang.dateiReferenzGroesseInByte) {
        return;
    }
    std::uint64_t size = 0;
    try {
        size = tovi::util::toUnsigned(std::string(*anhang.dateiReferenzGroesseInByte));
    } catch (const std::exception&) {
        violations.add(oxa2::kAnhangFehlerhaft, kKeinePositiveGanzzahl);
        // Without a number there is nothing to compare or add, so the totals stay as they were.
        // checkForm still treats the element as present.
        return;
    }
    // Zero has to be tested before the minimum, otherwise it would be reported as a file that is
    // too small. For UZBescheid, 629145601 is too large, 20971519 too small, and 20971520 passes.
    if (size > limits.maxReferencedFile) {
        violations.add(oxa2::kAnhangZuGross, "Die Groesse der referenzierten Datei darf " +
                                                    std::to_string(limits.maxReferencedFile) +
                                                    " Bytes nicht uebersteigen");
    } else if (size == 0) {
        violations.add(oxa2::kAnhangFehlerhaft, kKeinePositiveGanzzahl);
    } else if (size < kMinReferencedFile) {
        violations.add(oxa2::kReferenzierteDateiZuKlein, "Die refrenzierte Datei muss mindestens " +
                                                            std::to_string(kMinReferencedFile) + " Bytes gross sein");
    }
    summen.sumAll += size;
}

void checkForm(const AnhangElemente& anhang, Violations& violations)
{
    // Exactly one complete form is accepted. Content together with a reference ID fits neither,
    // nor does an ID without a size. Only presence counts, so an empty Dateiinhalt passes as the
    // inline form.
    const bool inlineForm = anhang.dateiinhalt && !anhang.dateiReferenzId && !anhang.dateiReferenzGroesseInByte;
    const bool referenceForm = !anhang.dateiinhalt && anhang.dateiReferenzId && anhang.dateiReferenzGroesseInByte;
    if (!inlineForm && !referenceForm) {
        violations.add(oxa2::kAnhangUnzulaessig,
                       "Es muessen entweder das Unterelement \"Dateiinhalt\" oder die beiden Unterelemente "
                       "\"DateiReferenzId\" und \"DateiReferenzGroesseInByte\" angegeben werden");
    }
}

} // namespace

int checkAnhang(std::size_t nummer, const std::string& datenart, const AnhaengeLimits& limits,
                const AnhangElemente& anhang, AnhangSummen& summen)
{
    // checkForm runs last, so its number wins over all others. An oversized content that also has
    // a DateiReferenzId logs two violations, and kAnhangUnzulaessig is returned.
    Violations violations(nummer);
    checkDateiinhalt(anhang, limits, summen, violations);
    checkFlags(anhang, datenart, violations);
    checkReferenz(anhang, limits, summen, violations);
    checkForm(anhang, violations);
    return violations.last();
}

} // namespace tovi::ravlinbereitstellung
