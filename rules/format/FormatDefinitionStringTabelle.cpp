// The string format of an enumeration read from a table of the table cache: values, display texts and the
// category index over the table's columns.
#include "rules/format/FormatDefinitionString.h"

#include <stdexcept>

#include "rules/StringUtil.h"
#include "rules/format/BeschreibungsText.h"

namespace ravlinrules_52_0 {

namespace {

// Appended to the name of the value column, this gives the name of the column with the display
// texts.
constexpr const char* DISPLAY_ENDUNG = "_Display";

// Returns the table's own column without copying it, so the reference is valid only as long as the
// cached table.
const std::vector<std::string>& spalte(const Tabelle& tabelle, const std::string& name)
{
    const auto eintrag = tabelle.find(name);
    if (eintrag == tabelle.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return eintrag->second;
}

const std::string& eintragAn(const std::vector<std::string>& werte, std::size_t zeile)
{
    if (zeile >= werte.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return werte[zeile];
}

// Each value once, in the order of its first row.
std::vector<std::string> einmalig(const std::vector<std::string>& werte)
{
    std::vector<std::string> ergebnis;
    std::unordered_set<std::string> gesehen;
    for (const std::string& wert : werte) {
        if (gesehen.insert(wert).second) {
            ergebnis.push_back(wert);
        }
    }
    return ergebnis;
}

} // namespace

FormatDefinitionString::FormatDefinitionString(const TabellenEnumerationBeschreibung* b, const ITableCache& tabellen)
    : FormatDefinitionString(Art::TABELLEN_ENUMERATION, "Enumeration", b->fehlertext, nullptr)
{
    // Unlike a listed enumeration, this one sets the member as well as the property, so
    // pruefeLaenge does count the value's length.
    minLaenge = 1;
    minLaengeMeta = 1;
    maxLaengeMeta = -1;
    fehlertextMeta = fehlertext;
    // The pointer is kept for getTabellenAnzeigewert, which reads the table on later calls. Table,
    // value column and category columns must all be set before baueKategorieIndex runs, since it
    // uses these members.
    tabelle = &tabellen.getTable(beschreibungsText(b->tabelle));
    wertSpalte = beschreibungsText(b->wertSpalte);
    // Without a display column the name falls back to the value column. No pairs are then built
    // below, so values are checked and shown as they are stored, whatever the settings say.
    anzeigeSpalte = tabelle->count(wertSpalte + DISPLAY_ENDUNG) != 0 ? wertSpalte + DISPLAY_ENDUNG : wertSpalte;
    for (const char* const* name = b->kategorieSpalten; name != nullptr && *name != nullptr; ++name) {
        kategorieSpalten.emplace_back(*name);
    }
    const std::vector<std::string>& werte = spalte(*tabelle, wertSpalte);
    baueKategorieIndex(werte);
    for (std::size_t i = 0; i < werte.size(); ++i) {
        // These are row numbers of the full column, not list positions. For the column A, A, B the
        // value B has row 2 here but position 1 in positionen.
        ersteZeile.emplace(werte[i], i);
    }
    std::vector<std::string> verschiedene = einmalig(werte);
    werteMenge.insert(verschiedene.begin(), verschiedene.end());
    setzeWerte(std::move(verschiedene));
    if (anzeigeSpalte != wertSpalte) {
        baueAnzeigeZuordnung(werte);
    }
}

void FormatDefinitionString::baueKategorieIndex(const std::vector<std::string>& werte)
{
    // The value column, its display column and its category columns.
    std::vector<const Tabelle::value_type*> zeilenSpalten;
    // Collects pointers to the table's map entries, so that each row can be assembled below
    // without copying whole columns.
    for (const auto& eintrag : *tabelle) {
        if (StringUtil::startsWith(eintrag.first, wertSpalte)) {
            zeilenSpalten.push_back(&eintrag);
        }
    }
    std::vector<const std::vector<std::string>*> schluesselSpalten;
    // The order of kategorieSpalten fixes the order of the parts in each key. Callers of
    // getEnumerationWerte must pass their category values in that same order.
    for (const std::string& name : kategorieSpalten) {
        schluesselSpalten.push_back(&spalte(*tabelle, name));
    }
    // The value column determines the number of rows. Another collected column that is shorter
    // raises the exception of eintragAn; surplus entries of a longer one are not read.
    for (std::size_t i = 0; i < werte.size(); ++i) {
        Tabellenzeile zeile;
        for (const auto* eintrag : zeilenSpalten) {
            zeile.emplace(eintrag->first, eintragAn(eintrag->second, i));
        }
        std::vector<std::string> schluessel;
        for (const auto* werteDerSpalte : schluesselSpalten) {
            schluessel.push_back(eintragAn(*werteDerSpalte, i));
        }
        // Rows with equal keys gather under one entry. Without category columns each key is the
        // empty vector, so a lookup with an empty vector finds the whole table.
        kategorieIndex[std::move(schluessel)].push_back(std::move(zeile));
    }
}

void FormatDefinitionString::baueAnzeigeZuordnung(const std::vector<std::string>& werte)
{
    const std::vector<std::string>& anzeigen = spalte(*tabelle, anzeigeSpalte);
    // baueKategorieIndex has already read the display column row by row and thrown if it was too
    // short, so this comparison catches a longer one.
    if (anzeigen.size() != werte.size()) {
        throw std::invalid_argument("Inconsistent table for columns " + wertSpalte + " and " + anzeigeSpalte);
    }
    // Works on the full columns, because value and display text belong together by row; dropping
    // duplicates first would shift the rows against each other. ordneZu keeps the first partner of
    // a repeated value.
    for (std::size_t i = 0; i < werte.size(); ++i) {
        ordneZu(werte[i], anzeigen[i]);
    }
    setzeAnzeigeWerte(einmalig(anzeigen));
}

std::set<std::string> FormatDefinitionString::getEnumerationWerte(const std::vector<std::string>& kategorieWerte) const
{
    std::set<std::string> ergebnis;
    // The whole key must match, including the number of parts; a prefix of the categories finds
    // nothing. The set removes values that occur in several matching rows and sorts the rest.
    const auto zeilen = kategorieIndex.find(kategorieWerte);
    if (zeilen == kategorieIndex.end()) {
        return ergebnis;
    }
    for (const Tabellenzeile& zeile : zeilen->second) {
        const auto wert = zeile.find(wertSpalte);
        if (wert != zeile.end()) {
            ergebnis.insert(wert->second);
        }
    }
    return ergebnis;
}

const std::string& FormatDefinitionString::getTabellenAnzeigewert(const std::string& wert,
                                                                  const std::string& kategorie) const
{
    const auto zeile = ersteZeile.find(wert);
    // For the value column "Land" and the category "Region" the column "Land.Region" is read, in
    // the first row of the value. An unknown value, an unknown category or a column ending before
    // that row gives the empty text instead of an exception.
    const auto kategorieSpalte = tabelle->find(wertSpalte + "." + kategorie);
    if (zeile == ersteZeile.end() || kategorieSpalte == tabelle->end() ||
        zeile->second >= kategorieSpalte->second.size()) {
        return StringUtil::leererText();
    }
    return kategorieSpalte->second[zeile->second];
}

} // namespace ravlinrules_52_0
