/*
 * Fills the variables that a print template shows, taking them from the print data, the data
 * fields and the global variables. evaluate runs a fixed series of exports; those for sender, tax
 * number, period, document type, names, tax office and file name are not part of it and have to be
 * called separately. Most results go to exportVariables, but the signature state and the operating
 * mode go to the globals, where readDruckEntscheidung looks for them, and are set once per print.
 * Missing base data raises PrintException in evaluate, while a missing single field mostly just
 * leaves its text out.
 */
#include "comp/tovioxa2/print/fixations/BaseFixation2.h"

#include "comp/tovioxa2/HostLog.h"
#include "comp/tovioxa2/OXADaten.h"
#include "comp/tovioxa2/print/expressions/BedingungUtil.h"
#include "host/iface/IDatensatzInfo.h"
#include "host/iface/IDruckKopf.h"
#include "host/iface/IFinanzamtVerzeichnis.h"
#include "host/iface/IPrintDaten.h"
#include "host/print/PrintContextKeys.h"
#include "host/print/PrintException.h"
#include "host/print/PrintUtil.h"
#include "util/FromString.h"
#include "util/TextReplace.h"
#include "util/TextTrim.h"
#include "util/ToviDate.h"

#include <algorithm>
#include <array>

namespace tovi::print2::businesslogic {
namespace {

constexpr int kDetail = 1;
constexpr int kInconsistency = 3;
constexpr int kError = 4;

constexpr const char kIstSigniert[] = "export.steuerfall.istSigniert";
constexpr const char kBetriebsmodusExport[] = "export.toviprint.betriebsmodus";
constexpr const char kBetriebsmodus[] = "tovi.betriebsmodus";
constexpr const char kAbsenderPrefix[] = "export.absender.";
constexpr const char kKeinSteuerfall[] = "Steuerfall ist nicht gesetzt!";
constexpr const char kKeinDatenfeldservice[] =
    "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!";

struct Druckmodus {
    const char* name;
    const char* hinweis;
    const char* error; // logged at level 4; null for none
};

// The index is the print mode number, so the order of the entries matters: 2 picks LIVE, whose
// hint is a single blank, and 3 picks DEBUG, the mode that exportDebugVariablen asks for.
constexpr std::array<Druckmodus, 4> kDruckmodi = {{
    {"UNKNOWN", "Unbekannter Druckmodus", "Unbekannter Druckmodus"},
    {"PREVIEW", "*** Vorschau ***", nullptr},
    {"LIVE", " ", nullptr},
    {"DEBUG", "*** Debugversion ***", nullptr},
}};
// Stands in for numbers outside the table, such as -1 or 4.
constexpr Druckmodus kUngueltigerDruckmodus = {"UNGUELTIG", "Ungueltiger Druckmodus", "Ungueltiger Druckmodus"};

// An unset variable reads as the empty text. It works on either map; exportDokumenttyp also uses
// it on the export variables.
std::string fixationVariable(const SimplyTypedMap& variables, const std::string& name)
{
    std::string value;
    variables.getStringVariable(name, value);
    return value;
}

// The suffix has to bring its own dot: block 1 and ".name" give "export.absender.1.name".
std::string absenderKey(int block, const std::string& suffix)
{
    return kAbsenderPrefix + std::to_string(block) + suffix;
}

// A field's value when its id is not empty and the service knows it.
bool findField(const DataSetServiceToViDataImpl& service, const std::string& id, std::string& value)
{
    BaseIntrusivePtr<DataField> field;
    // An empty id marks a field the report does not have, so the service is not asked for it. On
    // false, value keeps what it held before.
    if (id.empty() || !service.findDataField(id, field)) {
        return false;
    }
    value = field->getValue();
    return true;
}

// " " + the field's value when found, else nothing.
std::string spacedField(const DataSetServiceToViDataImpl& service, const std::string& id)
{
    std::string value;
    // A field that is found but empty gives a single blank. An empty result therefore means "not
    // found", which the callers use to choose between two fields.
    return findField(service, id, value) ? " " + value : std::string();
}

// A house number of digits only loses its leading zeros ("007" -> "7"); any other stays as it is.
std::string normaliseHausnummer(const std::string& number)
{
    // "12a" is left alone because of its letter, and the empty text is returned here too.
    if (number.empty() || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return number;
    }
    const auto first = number.find_first_not_of('0');
    // For "000" no other digit is found, and the number becomes "0" rather than an empty text.
    return first == std::string::npos ? "0" : number.substr(first);
}

// Without blanks, tabs and line breaks at either end.
std::string trimmed(const std::string& text)
{
    return util::trim(text, util::kDefaultTrimSet);
}

bool isTestmerker(const std::string& marker)
{
    // The marker is compared as text, not as a number. The empty text, "0" and nine zeros mean no
    // test case; "000000001" means one.
    return !marker.empty() && marker != "0" && marker != "000000000";
}

} // namespace

plugin2::iface::IDruckKopf& druckKopfOf(const IPrintDaten& printDaten)
{
    plugin2::iface::IDatensatzInfo* info = printDaten.getDatensatzInfo();
    // A missing info object and a missing print header both end in the same exception, so callers
    // can use the reference without a check. It points into the print data, which must outlive it.
    plugin2::iface::IDruckKopf* kopf = info ? info->getDruckKopf() : nullptr;
    if (!kopf) {
        throw PrintException("Kein Druckkopf zum Steuerfall vorhanden - BaseFixation wird abgebrochen", __FILE__,
                             __LINE__);
    }
    return *kopf;
}

BaseFixation2::BaseFixation2()
    : monthNames{{1, "Januar"}, {2, "Februar"}, {3, "März"},     {4, "April"},    {5, "Mai"},       {6, "Juni"},
                 {7, "Juli"},   {8, "August"},  {9, "September"}, {10, "Oktober"}, {11, "November"}, {12, "Dezember"}}
{
}

BaseFixation2::~BaseFixation2() = default;

std::string BaseFixation2::monthName(int month) const
{
    // A number outside 1 to 12 gives the empty text; the const lookup through find adds no entry
    // to the map.
    const auto found = monthNames.find(month);
    return found == monthNames.end() ? std::string() : found->second;
}

void BaseFixation2::evaluate(FormatState& state, const std::vector<std::string>&, SimplyTypedMap& fixationVariables,
                             SimplyTypedMap& exportVariables)
{
    // The service, the print data and the global variables are checked before the first export, so
    // that a print without them stops with no variable set.
    BaseIntrusivePtr<DataSetServiceToViDataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", __FILE__, __LINE__);
    }
    const IPrintDaten* printDaten = service->getPrintDaten();
    if (!printDaten) {
        throw PrintException("Keine Steuerfalldaten vorhanden. Besteht eine ToViData Anbindung? Klasse nicht "
                             "funktionsfaehig - BaseFixation wird abgebrochen",
                             __FILE__, __LINE__);
    }
    BaseIntrusivePtr<FormatStateVariables> globals;
    if (!getVariables(state, kScopeGlobal, globals)) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", __FILE__, __LINE__);
    }
    // The signature state comes first. It also raises when the print header is missing, again
    // before anything has been exported.
    exportSigniert(*globals, printDaten);
    exportTestmerker(*service, exportVariables);
    exportOperatingMode(state, *globals);
    exportProgrammversion(*printDaten, *globals, fixationVariables, exportVariables);
    exportHashcode(druckKopfOf(*printDaten).getHashcode(), exportVariables);
    exportUebermittlungszeitpunkt(printDaten, exportVariables);
    // Both lists take the same way; only the key and the optional flag passed on to
    // exportDataField differ.
    exportFeldvariablen(state, fixationVariables, exportVariables, "feldvariablen.feldids", false);
    exportFeldvariablen(state, fixationVariables, exportVariables, "feldvariablen.feldids.optional", true);
    exportDebugVariablen(state, exportVariables, "ToviPrintDebugVariable");
    // Starting at 0 means that an unset print mode is exported as UNKNOWN, with its error line.
    int printMode = 0;
    globals->getIntVariable(getTOVIPRINT2_CONTEXT_PRINT_MODE(), printMode);
    exportDruckmodus(printMode, exportVariables);
    // Set to the empty text and not left out, so that the variable exists for a template that
    // names it.
    exportVariables.setStringVariable("export.meta.copyright", "");
}

bool BaseFixation2::isSigniert(const IPrintDaten* printDaten)
{
    // Missing data raises and does not return false, so that it cannot be taken for an unsigned
    // case.
    if (!printDaten) {
        oxa2::logToHost(kError, "Kein Steuerfall übergeben!");
        throw PrintException("Kein Steuerfall übergeben! - Abbruch.", __FILE__, __LINE__);
    }
    const plugin2::iface::IDruckKopf& kopf = druckKopfOf(*printDaten);
    oxa2::logToHost(kDetail, "Steuerfall Versandart: " + kopf.getVersandart());
    return kopf.istSigniert();
}

void BaseFixation2::exportSigniert(FormatStateVariables& globals, const IPrintDaten* printDaten)
{
    // The base class's own check, so that an override in a derived fixation does not apply.
    const bool signiert = BaseFixation2().isSigniert(printDaten);
    std::string value;
    // The first value written stays for the whole print; later calls only log it. The check above
    // has run by then, so missing print data raises even when the variable is already set.
    if (globals.hasVariable(kIstSigniert)) {
        globals.getStringVariable(kIstSigniert, value);
        oxa2::logToHost(kDetail, "Ausdruck gilt bereits als signiert: " + value);
        return;
    }
    oxa2::logToHost(kDetail, "Steuerfall Versandart: " + druckKopfOf(*printDaten).getVersandart());
    globals.setStringVariable(kIstSigniert, signiert ? "ja" : "nein");
    oxa2::logToHost(kDetail, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportTestmerker(DataSetServiceToViDataImpl& service, SimplyTypedMap& exportVariables)
{
    // Unlike isSigniert, this only logs when the data is missing and leaves both variables unset.
    if (!service.getPrintDaten()) {
        oxa2::logToHost(kError, kKeinSteuerfall);
        return;
    }
    const plugin2::iface::IDruckKopf& kopf = druckKopfOf(*service.getPrintDaten());
    const std::string marker = kopf.getTestmerker();
    exportVariables.setStringVariable("datensatz.testmerker", marker);
    oxa2::logToHost(kDetail, "Testmerker: " + marker);
    oxa2::logToHost(kDetail, "Hersteller: " + kopf.getHerstellerId());
    // The marker itself is exported as it is. This second variable spares the template from
    // knowing which markers count as none.
    const bool testfall = isTestmerker(marker);
    oxa2::logToHost(kDetail, testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exportVariables.setStringVariable("export.steuerfall.istTestfall", testfall ? "ja" : "nein");
}

void BaseFixation2::exportOperatingMode(FormatState& state, FormatStateVariables& globals)
{
    BaseIntrusivePtr<DataSetServiceToViDataImpl> service;
    if (!getDataSetService(state, service)) {
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", __FILE__,
                             __LINE__);
    }
    // The mode is settled once per print. Later calls leave here, so the client and server hooks
    // do not run a second time.
    if (globals.hasVariable(kBetriebsmodusExport)) {
        return;
    }
    std::string text;
    // Without a given mode the print is treated as a client print. The level-3 line is the trace
    // that this was assumed and not stated.
    if (!globals.getStringVariable(kBetriebsmodus, text)) {
        oxa2::logToHost(kInconsistency, std::string("Betriebsmodus per Variable ") + kBetriebsmodus +
                                            " NICHT angegeben - Annahme: Client - Betrieb");
        globals.setStringVariable(kBetriebsmodusExport, "client");
        onClientMode(globals);
        return;
    }
    // The fallback 0 is neither 1 nor 2, so it leads to "unbekannt" below and not to the assumed
    // client mode.
    const int mode = util::toInt(text, 0);
    std::string modus;
    if (mode == 1) {
        modus = "server";
        globals.setStringVariable(kBetriebsmodusExport, modus);
        // The hook runs after the variable is set, so an override finds the mode in the globals
        // and may still replace it.
        onServerMode(globals);
    } else if (mode == 2) {
        modus = "client";
        globals.setStringVariable(kBetriebsmodusExport, modus);
        onClientMode(globals);
    } else {
        // An unknown mode calls neither hook. The value still matters, as the preview condition
        // accepts "unbekannt" as well as "client".
        modus = "unbekannt";
        globals.setStringVariable(kBetriebsmodusExport, modus);
        oxa2::logToHost(kError, "Unbekannter Betriebsmodus von toviprint: " + std::to_string(mode));
    }
    oxa2::logToHost(kDetail, "ToViPrint Betriebsmodus: " + modus);
}

void BaseFixation2::exportProgrammversion(const IPrintDaten& printDaten, FormatStateVariables& globals,
                                          SimplyTypedMap&, SimplyTypedMap& exportVariables)
{
    const plugin2::iface::IDatensatzInfo* info = printDaten.getDatensatzInfo();
    const std::string fusstext = info ? info->getFusstext() : std::string();
    // An empty footer leaves the variable unset, so that a template can tell the two cases apart.
    if (!fusstext.empty()) {
        exportVariables.setStringVariable("export.meta.fusstext", fusstext);
    }
    // Unset variables stay empty, and the version line is exported all the same with gaps. With
    // "1, 2, 3, 4", "checkXY" and "5, 6, 7, 8" it reads "gedruckt mit ToVi-Print 1.2.3/XY 5.6.7".
    std::string printVersion;
    std::string pluginName;
    std::string pluginVersion;
    globals.getStringVariable("tovi.print.toviPrintVersion", printVersion);
    globals.getStringVariable("tovi.print.PluginName", pluginName);
    globals.getStringVariable("tovi.print.PluginVersion", pluginVersion);
    exportVariables.setStringVariable("export.meta.programmversion",
                                      "gedruckt mit ToVi-Print " + formatVersion(printVersion) + "/" +
                                          stripCheckPrefix(pluginName) + " " + formatVersion(pluginVersion));
}

void BaseFixation2::onClientMode(FormatStateVariables&) {}

void BaseFixation2::onServerMode(FormatStateVariables&) {}

std::string BaseFixation2::formatVersion(const std::string& version) const
{
    // Drops the last part of a comma-separated version and joins the rest with dots: "1, 2, 3, 4"
    // is cut to "1, 2, 3" and becomes "1.2.3". The cut has to come before the replacement, since
    // it looks for a comma. A version without commas only loses its blanks.
    const auto comma = version.rfind(',');
    const std::string kept = comma == std::string::npos ? version : version.substr(0, comma);
    return util::removeAll(util::replaceAll(kept, ",", "."), " ");
}

std::string BaseFixation2::stripCheckPrefix(const std::string& name) const
{
    // Only a leading "check" is removed: "checkXY" gives "XY", while "XYcheck" stays. Names
    // shorter than five characters are compared at their own length and do not match.
    return name.compare(0, 5, "check") == 0 ? name.substr(5) : name;
}

void BaseFixation2::exportHashcode(const std::string& hashcode, SimplyTypedMap& exportVariables)
{
    // Without a hash code the variable stays unset rather than empty.
    if (!hashcode.empty()) {
        exportVariables.setStringVariable("export.hashcode", hashcode);
    }
}

void BaseFixation2::exportUebermittlungszeitpunkt(const IPrintDaten* printDaten, SimplyTypedMap& exportVariables)
{
    // Missing data is logged and the send time left out, since the rest of the report can do
    // without it. A missing print header still raises, through druckKopfOf.
    if (!printDaten) {
        oxa2::logToHost(kError, kKeinSteuerfall);
        return;
    }
    const std::string zeitpunkt = druckKopfOf(*printDaten).getUebermittlungszeitpunkt();
    // Blanks only count as not set: reading them would leave the date at the current time, and the
    // report would show the print time as the send date.
    if (trimmed(zeitpunkt).empty()) {
        oxa2::logToHost(kDetail, "Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    util::ToviDate date;
    util::parseToviDate(zeitpunkt, date);
    // Date and time are formatted and exported apart, so that a template can place them separately
    // and an empty part leaves out just its own variable.
    const std::string datum = date.format("%d.%m.%Y");
    if (!datum.empty()) {
        exportVariables.setStringVariable("export.meta.datenuebermittlung.datum", datum);
    }
    const std::string zeit = date.format("%H:%M:%S");
    if (!zeit.empty()) {
        exportVariables.setStringVariable("export.meta.datenuebermittlung.zeit", zeit);
    }
}

void BaseFixation2::exportFeldvariablen(FormatState& state, SimplyTypedMap& fixationVariables,
                                        SimplyTypedMap& exportVariables, const std::string& listKey, bool optional)
{
    std::string list;
    // A report that defines no such list exports nothing here, and this is not logged as an error.
    if (!fixationVariables.getStringVariable(listKey, list)) {
        return;
    }
    const std::string prefix = fixationVariable(fixationVariables, "prefix.feldvariablen");
    std::vector<std::string> ids;
    PrintUtil_splitStringX(list, ",", ids);
    for (const auto& id : ids) {
        // The prefix goes before the name of the variable, not before the field id: prefix "x."
        // and the list "A,B" export field A as "x.A" and field B as "x.B".
        exportDataField(state, id, exportVariables, prefix + id, optional, "");
    }
}

void BaseFixation2::exportDebugVariablen(FormatState& state, SimplyTypedMap& exportVariables,
                                         const std::string& namePrefix)
{
    BaseIntrusivePtr<DataSetServiceToViDataImpl> service;
    // Debug variables are an extra, so missing service, data or globals end the method without an
    // exception, unlike in evaluate.
    if (!getDataSetService(state, service)) {
        return;
    }
    if (!service->getPrintDaten()) {
        oxa2::logToHost(kError, "Keine Steuerfalldaten vorhanden. Besteht eine ToViData Anbindung? Klasse nicht "
                                "funktionsfaehig!");
        return;
    }
    BaseIntrusivePtr<FormatStateVariables> globals;
    if (!getVariables(state, kScopeGlobal, globals)) {
        return;
    }
    int printMode = 0;
    globals->getIntVariable(getTOVIPRINT2_CONTEXT_PRINT_MODE(), printMode);
    // 3 is the index of DEBUG in kDruckmodi; the two have to stay in step.
    if (printMode != 3) {
        oxa2::logToHost(kDetail, "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus "
                                 ">DEBUG< moeglich ist!");
        return;
    }
    // The fields are numbered from 1 without a gap, and the first number not found ends the loop:
    // with ".1", ".2" and ".4" present, ".4" is not read.
    for (int i = 1;; ++i) {
        BaseIntrusivePtr<DataField> field;
        if (!service->findDataField(namePrefix + "." + std::to_string(i), field)) {
            return;
        }
        // The cast gives null for a field that is not backed by a data item. Such a field is
        // logged and skipped, and the numbering goes on.
        const auto itemField = dynamicPointerCast<DataItemDataField>(field);
        if (!itemField || !itemField->getDataItem()) {
            oxa2::logToHost(kError, "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur "
                                    "mit dem neuen Data API benutzt werden!");
            continue;
        }
        std::string target;
        // The item's property with the same name as the prefix holds the name of the variable to
        // set; the field itself supplies the value.
        if (itemField->getDataItem()->getProperty(namePrefix, target)) {
            exportVariables.setStringVariable(target, itemField->getValue());
        } else {
            oxa2::logToHost(kError, "Bei Feld mit ID >" + namePrefix + "< ist die Eigenschaft >" +
                                        itemField->getDataItem()->getIdentification() +
                                        "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
        }
    }
}

void BaseFixation2::exportDruckmodus(int printMode, SimplyTypedMap& exportVariables)
{
    // The range is checked while the number is still signed, as a negative one would turn into a
    // huge index in the cast.
    const Druckmodus& modus = printMode >= 0 && printMode < static_cast<int>(kDruckmodi.size())
                                  ? kDruckmodi[static_cast<std::size_t>(printMode)]
                                  : kUngueltigerDruckmodus;
    exportVariables.setStringVariable("export.druckmodus", modus.name);
    exportVariables.setStringVariable("export.druckmodus.hinweis", modus.hinweis);
    if (modus.error) {
        oxa2::logToHost(kError, modus.error);
    }
}

bool BaseFixation2::exportSteuernummer(ISteuernummerKonverter& konverter, const std::string& steuernummer,
                                       SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables,
                                       const std::string& targetKey)
{
    std::string converted;
    // The converter reports success as 0. On failure the target variable is not set, and the
    // caller learns of it from the false.
    if (konverter.konvertiere(steuernummer, converted) != 0) {
        oxa2::logToHost(kError, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    exportVariables.setStringVariable(targetKey, fixationVariable(fixationVariables, "prefix.steuernummer") + converted);
    return true;
}

bool BaseFixation2::exportAbsender(FormatState& state, SimplyTypedMap& fixationVariables,
                                   SimplyTypedMap& exportVariables, int block, const std::string& heading,
                                   const AbsenderFelder& ids)
{
    BaseIntrusivePtr<DataSetServiceToViDataImpl> service;
    if (!getDataSetService(state, service)) {
        oxa2::logToHost(kError, kKeinDatenfeldservice);
        return false;
    }
    const std::string telefonPrefix = fixationVariable(fixationVariables, "absender.prefix.telefonnr");
    const std::string emailPrefix = fixationVariable(fixationVariables, "absender.prefix.email");
    std::string name1;
    std::string name3;
    // Both lookups run before the test because the second result is needed again for the name
    // line. When neither field exists the method returns false with nothing exported, so the block
    // does not appear half filled.
    const bool hasName1 = findField(*service, ids.name1, name1);
    const bool hasName3 = findField(*service, ids.name3, name3);
    if (!hasName1 && !hasName3) {
        return false;
    }
    std::string name2;
    findField(*service, ids.name2, name2);
    std::string nameLine = name1 + " " + name2;
    // The third name is joined with a blank and the whole line trimmed, so that missing parts
    // before it leave no gap at the start: only name3 "C" gives "  C" and then "C".
    if (hasName3) {
        nameLine = trimmed(nameLine + " " + name3);
    }
    exportVariables.setStringVariable(absenderKey(block, ".name"), nameLine);
    exportVariables.setStringVariable(absenderKey(block, ".ueberschrift"), heading);

    std::string strasse;
    findField(*service, ids.strasse, strasse);
    std::string hausnummer;
    if (findField(*service, ids.hausnummer, hausnummer)) {
        // "007" is added as "7", while a number such as "12a" is added unchanged.
        strasse += " " + normaliseHausnummer(hausnummer);
    }
    strasse += spacedField(*service, ids.hausnummerZusatz);

    std::string plzort;
    std::string value;
    // The postcode fields are tried in the order plz1, plz2, plz3 and then the post office box;
    // the first one found decides the form of the line and the others are ignored. A failed lookup
    // leaves value alone, so it can serve all four.
    if (findField(*service, ids.plz1, value)) {
        plzort = value + spacedField(*service, ids.ort);
    } else if (findField(*service, ids.plz2, value)) {
        // This form alone adds the ortZusatz field after the place.
        plzort = value + spacedField(*service, ids.ort) + spacedField(*service, ids.ortZusatz);
    } else if (findField(*service, ids.plz3, value)) {
        const std::string ort2 = spacedField(*service, ids.ort2);
        // The place ort2 is preferred, and ort serves when ort2 is not found. The postcode needs
        // no blank of its own here, since spacedField puts one before the place.
        plzort = value + (ort2.empty() ? spacedField(*service, ids.ort) : ort2);
    } else if (findField(*service, ids.postfach, value)) {
        // A post office box replaces the street line built above, including the house number.
        strasse = "Postfach " + value;
        std::string postfachPlz;
        findField(*service, ids.postfachPlz, postfachPlz);
        const std::string ort2 = spacedField(*service, ids.ort2);
        plzort = postfachPlz + (ort2.empty() ? spacedField(*service, ids.ort) : ort2);
    }
    // An empty street leaves its variable unset, but the line with postcode and place is always
    // exported, if need be as an empty text.
    if (!strasse.empty()) {
        exportVariables.setStringVariable(absenderKey(block, ".strasseMitHausNr"), strasse);
    }
    exportVariables.setStringVariable(absenderKey(block, ".plzort"), plzort);
    exportDataField(state, ids.telefon, exportVariables, absenderKey(block, ".telefonnr"), true, telefonPrefix);
    // A report without an e-mail field passes an empty id, and then exportDataField is not called
    // at all.
    if (!ids.email.empty()) {
        exportDataField(state, ids.email, exportVariables, absenderKey(block, ".email"), true, emailPrefix);
    }
    return true;
}

bool BaseFixation2::exportAbsenderErweitert(FormatState& state, SimplyTypedMap& fixationVariables,
                                            SimplyTypedMap& exportVariables, int block, std::string heading,
                                            int senderKind, std::string idPrefix, AbsenderFeldnamen fields)
{
    BaseIntrusivePtr<DataSetServiceToViDataImpl> service;
    if (!getDataSetService(state, service)) {
        oxa2::logToHost(kError, kKeinDatenfeldservice);
        return false;
    }
    const std::string telefonPrefix = fixationVariable(fixationVariables, "absender.prefix.telefonnr");
    const std::string emailPrefix = fixationVariable(fixationVariables, "absender.prefix.email");
    // k is the field number as in f1 to f33, and the array starts at 0, so f14 is read from index
    // 13. at raises std::out_of_range for a number outside the array instead of reading beyond it.
    const auto id = [&](int k) { return idPrefix + fields.at(static_cast<std::size_t>(k - 1)); };
    const auto found = [&](int k) {
        std::string value;
        return findField(*service, id(k), value);
    };
    // A missing field gives the empty text, so the lines below can be joined without asking for
    // each part first.
    const auto valueOf = [&](int k) {
        std::string value;
        findField(*service, id(k), value);
        return value;
    };
    const auto spaced = [&](int k) { return spacedField(*service, id(k)); };

    // The heading is exported before the sender kind is looked at, so it is set even when the
    // method then returns false. exportAbsender differs here and exports nothing in that case.
    exportVariables.setStringVariable(absenderKey(block, ".ueberschrift"), heading);
    std::string nameLine;
    // The sender kind decides which fields form the name. For kind 0, f1, f4 and f5 are joined:
    // "X", "A" and "B" give "X A B", and without f1 the line starts with f4. Kinds 1 and 3 share
    // f5, and kind 2 takes f2. An unknown kind ends the export.
    switch (senderKind) {
    case 0:
        nameLine = (found(1) ? valueOf(1) + " " : std::string()) + valueOf(4) + spaced(5);
        break;
    case 1:
    case 3:
        nameLine = valueOf(5);
        break;
    case 2:
        nameLine = valueOf(2);
        break;
    default:
        return false;
    }
    if (nameLine.empty()) {
        return false;
    }
    exportVariables.setStringVariable(absenderKey(block, ".name"), trimmed(nameLine));

    std::string strasse;
    std::string plzort;
    // One key field decides each address form: f14 first, then f22, then f33 for a post office
    // box. Only the first one found is used, so the parts of two addresses are never mixed. With
    // none of them the street stays unset and the place line is empty.
    if (found(14)) {
        strasse = valueOf(10) + spaced(11) + spaced(12);
        plzort = valueOf(14) + spaced(15);
    } else if (found(22)) {
        strasse = valueOf(18) + spaced(19) + spaced(20);
        plzort = valueOf(24) + spaced(22) + spaced(23);
    } else if (found(33)) {
        strasse = "Postfach " + valueOf(33);
        plzort = valueOf(30) + spaced(31);
    }
    if (!strasse.empty()) {
        // spaced puts a blank before its value, so a missing first part would leave the line
        // starting with one: no f10 and f11 "5" give " 5", trimmed to "5".
        exportVariables.setStringVariable(absenderKey(block, ".strasseMitHausNr"), trimmed(strasse));
    }
    exportVariables.setStringVariable(absenderKey(block, ".plzort"), trimmed(plzort));
    exportDataField(state, id(8), exportVariables, absenderKey(block, ".telefonnr"), true, telefonPrefix);
    // Index 8 is f9. The bare field name is tested and not id(9), because with a prefix the joined
    // id would not be empty even for a field the report lacks.
    if (!fields.at(8).empty()) {
        exportDataField(state, id(9), exportVariables, absenderKey(block, ".email"), true, emailPrefix);
    }
    return true;
}

bool BaseFixation2::exportVeranlagungszeitraum(SimplyTypedMap& exportVariables, const std::string& targetKey,
                                               const std::string& year, const std::string& periodCode)
{
    // An empty code stands for the whole calendar year, the same as 19.
    const int code = periodCode.empty() ? 19 : util::toInt(periodCode);
    std::string period;
    if (code == 19) {
        period = "Kalenderjahr";
    } else if (code >= 1 && code <= 12) {
        period = monthName(code);
    } else if (code >= 41 && code <= 44) {
        // Codes 41 to 44 are the quarters: 42 - 40 = 2 gives "2. Kalendervierteljahr", and with
        // the year "2023" the export reads "2. Kalendervierteljahr 2023".
        period = std::to_string(code - 40) + ". Kalendervierteljahr";
    } else {
        // An unresolved code only logs. The period stays empty, the year is exported after a
        // blank, and the method returns true as it does for a known code.
        oxa2::logToHost(kError, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: " + periodCode +
                                    " - wird ignoriert");
    }
    exportVariables.setStringVariable(targetKey, period + " " + year);
    return true;
}

void BaseFixation2::exportDokumenttyp(bool split, bool variant, const std::string& a1, const std::string& a2,
                                      const std::string& b1, const std::string& b2, const std::string& s,
                                      SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables)
{
    // The type is read from the export variables, so it has to be exported there before this
    // method is called; unset, it reads as empty and the text is not split.
    const std::string typ = fixationVariable(exportVariables, "export.dokument.typ");
    const std::string beschreibung = "export.block103031.beschreibung";
    if (!split) {
        // a1, a2, b1, b2 and s are names of fixation variables, not texts. Without split the
        // description comes from b1 or b2, and the signature line is exported as well; with split
        // it comes from a1 or a2 and there is no signature line.
        exportVariables.setStringVariable(beschreibung, fixationVariable(fixationVariables, variant ? b1 : b2));
        exportVariables.setStringVariable("export.block1030.unterschriftlinie", fixationVariable(fixationVariables, s));
        return;
    }
    const std::string text = fixationVariable(fixationVariables, variant ? a1 : a2);
    // Only these three types get the text in pieces. KE is not among them and takes it whole.
    if (typ != kDokumenttypFZD && typ != kDokumenttypFZDoMStB && typ != kDokumenttypKEeU) {
        exportVariables.setStringVariable(beschreibung, text);
        return;
    }
    std::string::size_type start = 0;
    int piece = 1;
    // Cuts the text after each ". ", keeping the full stop and dropping the blank. "A. B. C." has
    // matches at 1 and 4 and gives ".1" = "A.", ".2" = "B." and, from the rest after the loop,
    // ".3" = "C.". A text without ". " becomes piece 1 as a whole.
    for (auto end = text.find(". "); end != std::string::npos; end = text.find(". ", start)) {
        exportVariables.setStringVariable(beschreibung + "." + std::to_string(piece++), text.substr(start, end + 1 - start));
        start = end + 2;
    }
    exportVariables.setStringVariable(beschreibung + "." + std::to_string(piece), text.substr(start));
    // The plain variable still gets a value next to the numbered pieces, here a dash in place of
    // the text.
    exportVariables.setStringVariable(beschreibung, "-");
}

void BaseFixation2::exportSteuernamen(DataSetServiceToViDataImpl& service, SimplyTypedMap& fixationVariables,
                                      SimplyTypedMap& exportVariables)
{
    // a to d hold the ids of the name fields as the fixation defines them, not the names
    // themselves.
    const std::string a = fixationVariable(fixationVariables, "feldid.stpfl1.nachname");
    const std::string b = fixationVariable(fixationVariables, "feldid.stpfl1.vorname");
    const std::string c = fixationVariable(fixationVariables, "feldid.stpfl2.nachname");
    const std::string d = fixationVariable(fixationVariables, "feldid.stpfl2.vorname");
    // A fixation that names no field for the first person exports no names, and this is not an
    // error.
    if (a.empty() && b.empty()) {
        return;
    }
    std::string names;
    findField(service, a, names);
    // The trim removes the blank that spacedField leaves in front when the first field is missing.
    names = trimmed(names + spacedField(service, b));
    const std::string optional = fixationVariable(fixationVariables, "stpfl.name.optional");
    // With the option "ja" a missing name is allowed and exported as an empty text. Otherwise the
    // error is logged and the variable stays unset.
    if (names.empty()) {
        if (optional == "ja") {
            exportVariables.setStringVariable("export.steuernamen", "");
        } else {
            oxa2::logToHost(kError, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >" + a + "< oder >" +
                                        b + "< muss im Nutzdatensatz vorhanden sein.");
        }
        return;
    }
    const std::string second = spacedField(service, c);
    // The blank after "und" comes from spacedField, so none is added here.
    if (!second.empty()) {
        names += " und" + second;
    }
    const std::string secondFirst = spacedField(service, d);
    if (!secondFirst.empty()) {
        // The "und" is added here only if the third field has not already brought it: fields "A",
        // "B", "C" and "D" give "A B und C D", and without "C" the result is "A B und D".
        names += (second.empty() ? " und" : "") + secondFirst;
    }
    exportVariables.setStringVariable("export.steuernamen", trimmed(names));
}

void BaseFixation2::exportAbsenderKurz(FormatState& state, SimplyTypedMap& fixationVariables,
                                       SimplyTypedMap& exportVariables, int block, const std::string& heading,
                                       const std::string& nameId, const std::string& strasseId,
                                       const std::string& plzId, const std::string& ortId,
                                       const std::string& telefonId, const std::string& emailId)
{
    BaseIntrusivePtr<DataSetServiceToViDataImpl> service;
    if (!getDataSetService(state, service)) {
        oxa2::logToHost(kError, kKeinDatenfeldservice);
        return;
    }
    const std::string telefonPrefix = fixationVariable(fixationVariables, "absender.prefix.telefonnr");
    const std::string emailPrefix = fixationVariable(fixationVariables, "absender.prefix.email");
    // Fields that are not found stay empty. Unlike exportAbsender, this method has no required
    // name field: heading, name, street and place are exported even when empty.
    std::string name, strasse, plz, ort, telefon, email;
    findField(*service, nameId, name);
    findField(*service, strasseId, strasse);
    findField(*service, plzId, plz);
    findField(*service, ortId, ort);
    findField(*service, telefonId, telefon);
    findField(*service, emailId, email);
    exportVariables.setStringVariable(absenderKey(block, ".ueberschrift"), heading);
    exportVariables.setStringVariable(absenderKey(block, ".name"), name);
    exportVariables.setStringVariable(absenderKey(block, ".strasseMitHausNr"), strasse);
    // Without a postcode the place stands alone, so that the line does not start with a blank.
    exportVariables.setStringVariable(absenderKey(block, ".plzort"), plz.empty() ? ort : plz + " " + ort);
    // Phone and e-mail are exported only when filled, because otherwise the prefix would be
    // printed with nothing after it.
    if (!telefon.empty()) {
        exportVariables.setStringVariable(absenderKey(block, ".telefonnr"), telefonPrefix + telefon);
    }
    if (!email.empty()) {
        exportVariables.setStringVariable(absenderKey(block, ".email"), emailPrefix + email);
    }
}

void BaseFixation2::exportFinanzamtname(const IPrintDaten* printDaten, SimplyTypedMap& exportVariables)
{
    if (!printDaten) {
        oxa2::logToHost(kError, kKeinSteuerfall);
        return;
    }
    // The cast gives null for a missing block as well as for one of another type, and both are
    // logged in the same way.
    const auto* block = dynamic_cast<const oxa2::OXADaten*>(printDaten->getNutzdatenblock());
    if (!block) {
        oxa2::logToHost(kError, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    const std::string& empfaenger = block->getEmpfaenger();
    const plugin2::iface::IFinanzamtVerzeichnis* verzeichnis = printDaten->getFinanzamtVerzeichnis();
    std::string name, zusatz, strasse, plz, ort;
    // The conditions are checked from left to right: the directory is asked only for a recipient
    // id of "F" and when there is a directory, and it reports success as 0. A failure of any part
    // leads to the same fallback below.
    if (block->getEmpfaengerId() == "F" && verzeichnis &&
        verzeichnis->getFinanzamt(empfaenger, name, zusatz, strasse, plz, ort, 0) == 0) {
        exportVariables.setStringVariable("export.meta.finanzamtname", zusatz.empty() ? name : name + " " + zusatz);
        return;
    }
    oxa2::logToHost(kError, "Kann Namen fuer Finanzamt mit Nr=" + empfaenger + " nicht ermitteln - vermerke Nummer");
    // The number takes the place of the name, so the variable is set in this case too and the
    // report still shows which office was meant.
    exportVariables.setStringVariable("export.meta.finanzamtname", empfaenger);
}

void BaseFixation2::exportAusgabedateiname(plugin2::iface::IDatensatzInfo& info, const std::string& leading,
                                           const std::string& trailing, SimplyTypedMap& exportVariables)
{
    const plugin2::iface::IDruckKopf* kopf = info.getDruckKopf();
    // A missing print header only leaves this part of the name empty; the method does not use
    // druckKopfOf, which would raise. With "x_", the kind "K" and an empty trailing part a preview
    // gives "x_K_Preview.pdf", any other print "x_K.pdf".
    const std::string datenart = kopf ? kopf->getDatenart() : std::string();
    exportVariables.setStringVariable("toviprint.output.filename", leading + datenart + trailing +
                                                                       (info.isVorschau() ? "_Preview" : "") + ".pdf");
}

void BaseFixation2::exportUnterfallart(const std::string& unterfallart, SimplyTypedMap& exportVariables)
{
    // Set even for an empty value, unlike the hash code, which is left out when empty.
    exportVariables.setStringVariable("export.meta.unterfallart", unterfallart);
}

} // namespace tovi::print2::businesslogic
