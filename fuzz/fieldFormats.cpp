// Checks arbitrary values against field formats of every kind, under a few display settings. The first byte
// chooses the settings (bit 0 a decimal comma, bit 1 dates shown as dd.MM.yyyy, bit 2 enumerations shown by their
// display texts, bit 3 texts for true and false); the rest is the value. A check must answer 0, or 1 or 2 with
// exactly one report, a value compares equal to itself, and a conversion may fail only with std::runtime_error.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/eval/data/DatenImpl.h"
#include "rules/eval/data/ErgebnisFacade.h"
#include "rules/eval/data/LoggerImpl.h"
#include "rules/eval/data/ValidationLogger.h"
#include "rules/eval/identifiers/RtExternalIdentifier.h"
#include "rules/format/DarstellungsKontext.h"
#include "rules/format/FormalCheckContext.h"
#include "rules/format/FormatDefinitionDatum.h"
#include "rules/format/FormatDefinitionDatumBereich.h"
#include "rules/format/FormatDefinitionJa.h"
#include "rules/format/FormatDefinitionJaNein.h"
#include "rules/format/FormatDefinitionString.h"
#include "rules/format/FormatDefinitionVordefiniert.h"
#include "rules/format/FormatDefinitionZahl.h"

namespace {

using namespace ravlinrules_52_0;

// WERTE and ANZEIGEWERTE run in parallel and each ends with a null pointer: B at index 1 pairs
// with Beta at index 1. An entry added to one list needs its partner at the same place in the
// other.
const char* const WERTE[] = {"A", "B", "C", nullptr};
const char* const ANZEIGEWERTE[] = {"Alpha", "Beta", "Gamma", nullptr};
const char* const FARBEN[] = {"rot", "gr\xC3\xBCn", nullptr};

// The formats receive these descriptions by address, so they stand at namespace scope, where they
// last as long as the list that formate() keeps.
const ZahlBeschreibung BETRAG{true, true, false, 11, 2, -1, -1, -1, -1, -1, 1, "-99999.99", "99999999999.99"};
const ZahlBeschreibung GANZZAHL{false, false, false, 5, 0, -1, 2, 2, 6, 6, 0, "10", ""};
const ZahlBeschreibung BIS_DREI{true, true, true, -1, -1, 3, -1, -1, -1, -1, 0, "0.001", ""};
// The hex escapes are UTF-8 bytes and end only because a hyphen or a bracket follows; a digit or a
// letter from A to F right after one would be read as part of it.
const StringBeschreibung KENNZEICHEN{2, 10, 2, 10, "[A-Z\xC3\x84-\xC3\x9C]{2}-[0-9]{1,4}", "$Feld.Wert$", false, false};
const StringBeschreibung TEXT{0, 8, 0, 8, "", "", true, false};
const EnumerationBeschreibung BUCHSTABEN{"", WERTE, ANZEIGEWERTE, nullptr, nullptr, "A"};
const OffeneEnumerationBeschreibung FARBVORSCHLAEGE{6, FARBEN};
const DatumBeschreibung DATUM{"yyyyMMdd", true, 0};
const DatumBeschreibung TEILBEKANNT{"dd.MM.yyyy", false, 2};
const DatumBeschreibung TAG_MONAT{"ddMM", false, 0};
const DatumBereichBeschreibung BEREICH{"yyyyMMdd", false, " bis ", 0};
const DatumBereichBeschreibung TAG_MONAT_BEREICH{"ddMM", false, "-", 1};
const JaBeschreibung ANKREUZEN{"X"};
const JaNeinBeschreibung JA_NEIN{"J", ""};
const VordefiniertBeschreibung EMAIL{6, 40, "EMail"};
const VordefiniertBeschreibung IDNR{0, 0, "IDNr"};
const VordefiniertBeschreibung IBAN{0, 0, "IBAN"};

const std::vector<std::unique_ptr<IFormatDefinition>>& formate()
{
    // The list is built on the first call and reused for all later inputs, so a format added here
    // must carry nothing over from one value to the next. It is filled by push_back because an
    // initializer list would have to copy the unique pointers.
    static const auto alle = [] {
        std::vector<std::unique_ptr<IFormatDefinition>> liste;
        liste.push_back(std::make_unique<FormatDefinitionZahl>(&BETRAG));
        liste.push_back(std::make_unique<FormatDefinitionZahl>(&GANZZAHL));
        liste.push_back(std::make_unique<FormatDefinitionZahl>(&BIS_DREI));
        liste.push_back(std::make_unique<FormatDefinitionString>(&KENNZEICHEN));
        liste.push_back(std::make_unique<FormatDefinitionString>(&TEXT));
        // The type of the description selects the constructor: the same class serves plain
        // strings, closed enumerations and open ones.
        liste.push_back(std::make_unique<FormatDefinitionString>(&BUCHSTABEN));
        liste.push_back(std::make_unique<FormatDefinitionString>(&FARBVORSCHLAEGE));
        liste.push_back(std::make_unique<FormatDefinitionDatum>(&DATUM));
        liste.push_back(std::make_unique<FormatDefinitionDatum>(&TEILBEKANNT));
        liste.push_back(std::make_unique<FormatDefinitionDatum>(&TAG_MONAT));
        liste.push_back(std::make_unique<FormatDefinitionDatumBereich>(&BEREICH));
        liste.push_back(std::make_unique<FormatDefinitionDatumBereich>(&TAG_MONAT_BEREICH));
        liste.push_back(std::make_unique<FormatDefinitionJa>(&ANKREUZEN));
        liste.push_back(std::make_unique<FormatDefinitionJaNein>(&JA_NEIN));
        liste.push_back(std::make_unique<FormatDefinitionVordefiniert>(&EMAIL));
        liste.push_back(std::make_unique<FormatDefinitionVordefiniert>(&IDNR));
        liste.push_back(std::make_unique<FormatDefinitionVordefiniert>(&IBAN));
        return liste;
    }();
    return alle;
}

// Settings whose bit is clear stay unset, except the decimal separator, which is always given. The
// byte 5 (bits 0 and 2) yields a comma and converted enumerations; bits above 3 change nothing, so
// 21 yields the same.
DarstellungsInformation darstellung(std::uint8_t auswahl)
{
    DarstellungsInformation info;
    info.set("DezimalTrenner", (auswahl & 1) != 0 ? "," : ".");
    if ((auswahl & 2) != 0) {
        info.set("DatumTrenner", ".");
        info.set("DatumBereichTrenner", "-");
        info.set("DatumReihenfolge", "TMJ");
    }
    if ((auswahl & 4) != 0) {
        info.set("KonvertiereEnumerationen", "j");
    }
    if ((auswahl & 8) != 0) {
        info.set("WertWahr", "ja");
        info.set("WertFalsch", "nein");
    }
    return info;
}

void pruefe(const IFormatDefinition& format, const std::string& wert, const DarstellungsKontext& kontext)
{
    // Everything the check writes to is new for each call, so the report count below belongs to
    // this format and value alone. The context takes the addresses of these objects and must
    // therefore be declared after them.
    LoggerImpl loggerImpl;
    ValidationLogger logger(loggerImpl);
    ErgebnisFacade ergebnis;
    DatenImpl daten;
    const RtExternalIdentifier identifier("/Fuzz/Feld", {1}, 1);
    FormalCheckContext ctx(wert, &identifier, &ergebnis, false, &kontext, nullptr, &logger, &daten);
    const int resultat = format.pruefe(ctx, nullptr);
    // The answer and the reports are tied together: 0 with one report traps, and so does 1 or 2
    // with none or with two.
    if (resultat < 0 || resultat > 2 || ergebnis.getAnzahl() != (resultat == 0 ? 0 : 1)) {
        __builtin_trap();
    }
    // This holds for rejected values too, since the result of the check is not consulted. An
    // exception from the check or from this comparison is not caught and ends the run.
    if (format.vergleiche(wert, wert) != 0) {
        __builtin_trap();
    }
    // The try stands inside the loop so that a failure towards the display form does not skip the
    // conversion back to the data form.
    for (const bool zurAnzeige : {true, false}) {
        try {
            (void)format.konvertiereFuerAnzeige(wert, &kontext, zurAnzeige, nullptr);
        } catch (const std::runtime_error&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without a first byte there are no settings to read, and size - 1 would wrap round to a huge
    // length. A single byte is enough: it checks the empty value.
    if (size == 0) {
        return 0;
    }
    const DarstellungsKontext kontext(',', darstellung(data[0]), 2021);
    const std::string wert(reinterpret_cast<const char*>(data + 1), size - 1);
    for (const auto& format : formate()) {
        pruefe(*format, wert, kontext);
    }
    return 0;
}
