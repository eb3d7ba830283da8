// Construction of the string format for plain strings and listed enumerations, and its properties.
#include "rules/format/FormatDefinitionString.h"

#include <stdexcept>

#include "rules/StringUtil.h"
#include "rules/errors/DefaultFehlerLookup.h"
#include "rules/errors/RuntimeFormalErrorEnum.h"
#include "rules/format/BeschreibungsText.h"

namespace ravlinrules_52_0 {

namespace {

// Walks the array up to its null pointer. A null array gives an empty list, while an empty string
// is an ordinary entry and does not end the walk.
std::vector<std::string> liste(const char* const* werte)
{
    std::vector<std::string> ergebnis;
    for (; werte != nullptr && *werte != nullptr; ++werte) {
        ergebnis.emplace_back(*werte);
    }
    return ergebnis;
}

} // namespace

// The public constructors in this file delegate here first and then fill in what differs by kind.
// feldtyp is built from the std::string member, not from the character pointer, so the property
// holds a text; feldtypText is declared earlier and therefore already initialised.
FormatDefinitionString::FormatDefinitionString(Art art, const char* feldtyp, const char* fehlertext, const char* muster)
    : art(art), feldtypText(feldtyp), muster(beschreibungsText(muster)), fehlertext(beschreibungsText(fehlertext)),
      feldtyp(feldtypText)
{
}

FormatDefinitionString::FormatDefinitionString(const StringBeschreibung* b)
    : FormatDefinitionString(Art::STRING, "String", b->fehlertext, b->muster)
{
    minLaenge = b->minLaenge;
    maxLaenge = b->maxLaenge;
    anzeigeMinLaenge = b->anzeigeMinLaenge;
    anzeigeMaxLaenge = b->anzeigeMaxLaenge;
    zeilenumbruchErlaubt = b->zeilenumbruchErlaubt;
    keineKonvertierung = b->keineKonvertierung;
    // No minimum is reported as the long 1; every other minimum as the int it is.
    minLaengeMeta = minLaenge == -1 ? boost::any(1L) : boost::any(minLaenge);
    maxLaengeMeta = maxLaenge;
    // Without an own error text the property stays an empty boost::any. The closed enumeration
    // differs: it sets the property in any case, even to an empty text.
    if (!fehlertext.empty()) {
        fehlertextMeta = fehlertext;
    }
}

FormatDefinitionString::FormatDefinitionString(const EnumerationBeschreibung* b)
    : FormatDefinitionString(Art::ENUMERATION, "Enumeration", b->fehlertext, nullptr)
{
    // These are reported values only. The members minLaenge and maxLaenge stay at -1, so
    // pruefeLaenge sets no limit for a listed enumeration.
    minLaengeMeta = 1;
    maxLaengeMeta = -1;
    fehlertextMeta = fehlertext;
    const std::vector<std::string> werte = liste(b->werte);
    const std::vector<std::string> anzeigewerte = liste(b->anzeigewerte);
    // Pairs by index up to the shorter list. With values A, B, C and display texts Alpha, Beta,
    // the value C gets no partner: conversion leaves it unchanged, and a check in display form
    // refuses it.
    for (std::size_t i = 0; i < werte.size() && i < anzeigewerte.size(); ++i) {
        ordneZu(werte[i], anzeigewerte[i]);
    }
    const std::vector<std::string> namen = liste(b->kategorien);
    const std::vector<std::string> kategorieWerte =
        b->kategorien != nullptr ? liste(b->kategorieWerte) : std::vector<std::string>();
    for (std::size_t i = 0; i < werte.size(); ++i) {
        // The subscript creates the entry even when there are no categories, so each value appears
        // in "EnumerationCategoryValues". For a value listed twice, emplace below keeps the
        // category values of its first occurrence.
        auto& werteDerKategorien = kategorien[werte[i]];
        for (std::size_t j = 0; j < namen.size(); ++j) {
            // The category values lie value by value: with two categories, the second value (i =
            // 1) finds its first category at 1 * 2 + 0 = 2. Surplus entries at the end are
            // ignored.
            const std::size_t position = i * namen.size() + j;
            if (position >= kategorieWerte.size()) {
                throw std::out_of_range("invalid vector subscript");
            }
            werteDerKategorien.emplace(namen[j], kategorieWerte[position]);
        }
    }
    // The property holds its own copy, so it has to be taken after the loop has filled the map.
    kategorienMeta = kategorien;
    if (b->sWert != nullptr && *b->sWert != '\0') {
        sWert = std::string(b->sWert);
    }
    werteMenge.insert(werte.begin(), werte.end());
    setzeWerte(werte);
    setzeAnzeigeWerte(anzeigewerte);
}

FormatDefinitionString::FormatDefinitionString(const OffeneEnumerationBeschreibung* b)
    : FormatDefinitionString(Art::OFFENE_ENUMERATION, "NichtAbgeschlosseneEnumeration", nullptr, nullptr)
{
    // The same limit applies to stored and displayed text. werteMenge stays empty, so the check
    // does not compare against the suggested values.
    maxLaenge = b->maxLaenge;
    anzeigeMaxLaenge = b->maxLaenge;
    minLaengeMeta = 1;
    maxLaengeMeta = maxLaenge;
    setzeWerte(liste(b->werte));
}

void FormatDefinitionString::setzeWerte(std::vector<std::string> werte)
{
    for (std::size_t i = 0; i < werte.size(); ++i) {
        // emplace ignores a repeated value: the list A, B, A gives A = 0 and B = 1, while
        // anzahlWerte becomes 3. Positions and count must be taken before the list is moved into
        // the property.
        positionen.emplace(werte[i], i);
    }
    anzahlWerte = werte.size();
    enumerationWerte = std::move(werte);
}

void FormatDefinitionString::setzeAnzeigeWerte(std::vector<std::string> anzeigewerte)
{
    anzeigeMenge.insert(anzeigewerte.begin(), anzeigewerte.end());
    oberflaechenwerte = std::move(anzeigewerte);
}

// The first partner of a value or display text is kept.
void FormatDefinitionString::ordneZu(const std::string& wert, const std::string& anzeige)
{
    // Each direction keeps its own first partner. If A and B both have the display text X, both
    // are shown as X, but X is stored as A, so B does not survive the way there and back.
    wertZuAnzeige.emplace(wert, anzeige);
    anzeigeZuWert.emplace(anzeige, wert);
}

// The candidates are addresses of members, so a result taken from them must not be used after the
// format is destroyed.
const boost::any* FormatDefinitionString::getMetaWert(const std::string& key) const
{
    // "SValue" is set only for a closed enumeration with a default value.
    return waehleMetaWert(key, {{"MinLaenge", &minLaengeMeta},
                                {"MaxLaenge", &maxLaengeMeta},
                                {"Feldtyp", &feldtyp},
                                {"Fehlertext", &fehlertextMeta},
                                {"EnumerationWerte", &enumerationWerte},
                                {"EnumerationOberflaechenwerte", &oberflaechenwerte},
                                {"EnumerationCategoryValues", &kategorienMeta},
                                {"SValue", sWert.empty() ? getKeinWert() : &sWert}});
}

std::string FormatDefinitionString::getFehlertextFuerEnumeration() const
{
    return fehlertext.empty() ? getFormalenFehlertext(ENUMERATION_UNGUELTIG) : fehlertext;
}

const std::string& FormatDefinitionString::getAnzeigewert(const std::string& wert, const std::string& kategorie) const
{
    // Table enumerations leave kategorien empty and look into the cached table instead. Both ways
    // return a reference to stored text, not a copy.
    if (tabelle != nullptr) {
        return getTabellenAnzeigewert(wert, kategorie);
    }
    const auto eintrag = kategorien.find(wert);
    if (eintrag == kategorien.end()) {
        return StringUtil::leererText();
    }
    const auto kategorieWert = eintrag->second.find(kategorie);
    return kategorieWert == eintrag->second.end() ? StringUtil::leererText() : kategorieWert->second;
}

} // namespace ravlinrules_52_0
