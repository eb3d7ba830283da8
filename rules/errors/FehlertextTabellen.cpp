// Loading the formal-error catalogue from its JSON text into the two lookup tables.
#include "rules/errors/FehlertextTabellen.h"

#include <sstream>
#include <stdexcept>

// The JSON reader still includes boost/bind.hpp, which otherwise prints a deprecation note.
#define BOOST_BIND_GLOBAL_PLACEHOLDERS
#include <boost/optional.hpp>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "rules/ToString.h"
#include "rules/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/errors/PlatzhalterUebersetzung.h"
#include "rules/errors/RuntimeFormalErrorEnum.h"

namespace ravlinrules_52_0 {

namespace {

namespace pt = boost::property_tree;

constexpr char fehlerPrefix[] = "Fehler beim Initialisieren der Fehlertexte: ";
// The limit itself is still accepted: depth 64 is parsed, depth 65 is refused.
constexpr int maxVerschachtelung = 64;

[[noreturn]] void fehler(const std::string& grund)
{
    throw std::runtime_error(fehlerPrefix + grund);
}

// The deepest nesting of arrays and objects outside string literals; stops counting past the limit.
int verschachtelungstiefe(const std::string& json)
{
    // Brackets inside string literals do not count: for {"a":["]"]} the brace gives 1 and the
    // bracket 2, the quoted ] is skipped, and the result is 2.
    int tiefe = 0;
    int maxTiefe = 0;
    bool inText = false;
    bool escape = false;
    for (const char c : json) {
        if (inText) {
            // A backslash covers exactly one following byte. In "a\\" the second backslash is the
            // escaped one, so the quote after it ends the literal; in "a\"" the first inner quote
            // does not.
            if (escape) {
                escape = false;
            } else if (c == '\\') {
                escape = true;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++tiefe > maxTiefe) {
                maxTiefe = tiefe;
                if (maxTiefe > maxVerschachtelung) {
                    // The caller just compares with the limit, so the exact depth beyond it does
                    // not matter and the rest of the text need not be scanned.
                    return maxTiefe;
                }
            }
        } else if (c == ']' || c == '}') {
            --tiefe;
        }
    }
    return maxTiefe;
}

boost::optional<int> optionaleId(const pt::ptree& eintrag, const char* name)
{
    // Absent means that the member does not exist. A JSON null arrives from the parser as the text
    // "null", so it counts as present and fails the conversion to int.
    const boost::optional<const pt::ptree&> wert = eintrag.get_child_optional(name);
    if (!wert) {
        return boost::none;
    }
    // A present but malformed id raises ptree_bad_data instead of counting as absent.
    return wert->get_value<int>();
}

void speichereVordefiniert(FehlertextTabellen& tabellen, const std::string& errorKey, int id,
                           const std::string& meldung)
{
    // operator[] creates an empty map for a key seen for the first time, which is why the
    // emptiness test below also works for a key's first entry.
    FehlerIdZuFehlertextMap& texte = tabellen.vordefinierteFehlertexte[errorKey];
    // Tested before the rule about -1, so a second -1 under one key is reported as a duplicate.
    // Only this key's ids are compared; the same id may stand under several keys.
    if (texte.count(id) != 0) {
        fehler("Mehrmals verwendete feldTypVordefiniertFehlerId " + toString(id));
    }
    const int alleIds = IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS;
    // Covers both orders of arrival: 101 and then -1 fails because the map is no longer empty, -1
    // and then 101 fails because -1 is already there.
    if (id == alleIds ? !texte.empty() : texte.count(alleIds) != 0) {
        fehler("feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in der "
               "FehlerIdZuFehlertextMap sein");
    }
    // Placeholders are translated once, while loading, so lookups return the stored text as it is.
    texte.emplace(id, uebersetzePlatzhalter(meldung));
}

void speichereRuntime(FehlertextTabellen& tabellen, int id, const std::string& meldung)
{
    // emplace leaves an existing entry untouched and reports false in second, which is how a
    // duplicate id shows.
    if (!tabellen.runtimeFehlertexte.emplace(id, uebersetzePlatzhalter(meldung)).second) {
        fehler("Mehrmals verwendeter runtimeFormalError " + toString(id));
    }
}

void ladeEintraege(const pt::ptree& katalog, FehlertextTabellen& tabellen)
{
    // speichereRuntime throws on a duplicate, so this counts different ids. An entry that also has
    // a predefined id takes the first branch below and is not counted.
    int anzahlRuntime = 0;
    for (const pt::ptree::value_type& element : katalog.get_child("formalErrors")) {
        const pt::ptree& eintrag = element.second;
        // Key and text are required of each entry, also of a runtime entry, which is stored by its
        // id alone; get throws a ptree_error when one is missing.
        const std::string errorKey = eintrag.get<std::string>("errorKey");
        const std::string errorText = eintrag.get<std::string>("errorText");
        const boost::optional<int> vordefinierteId = optionaleId(eintrag, "feldTypVordefiniertFehlerId");
        const boost::optional<int> runtimeId = optionaleId(eintrag, "runtimeFormalError");
        if (vordefinierteId) {
            speichereVordefiniert(tabellen, errorKey, *vordefinierteId, errorText);
        } else if (runtimeId) {
            speichereRuntime(tabellen, *runtimeId, errorText);
            ++anzahlRuntime;
        }
    }
    if (anzahlRuntime != ANZAHL_RUNTIME_FORMAL_ERRORS) {
        fehler("Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden.");
    }
}

} // namespace

void ladeFehlertexte(const std::string& katalogJson, FehlertextTabellen& tabellen)
{
    // A retry after a failed load passes the same tables again; without clearing them, the entries
    // left from the first attempt would be reported as duplicates.
    tabellen.runtimeFehlertexte.clear();
    tabellen.vordefinierteFehlertexte.clear();
    if (verschachtelungstiefe(katalogJson) > maxVerschachtelung) {
        fehler("Der Katalog ist tiefer als " + toString(maxVerschachtelung) + " Ebenen verschachtelt.");
    }
    std::istringstream stream(katalogJson);
    pt::ptree katalog;
    try {
        pt::read_json(stream, katalog);
        ladeEintraege(katalog, tabellen);
    } catch (const pt::ptree_error& e) {
        // Turns parser and member-access errors into the common message form. The errors raised by
        // fehler inside the try block are plain std::runtime_error, which this handler does not
        // catch, so their prefix is not added twice.
        fehler(e.what());
    }
}

} // namespace ravlinrules_52_0
