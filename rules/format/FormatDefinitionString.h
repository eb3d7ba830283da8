// The format of free texts and enumerations: plain strings ("String"), closed enumerations listed by the rule set
// or read from a table of its table cache ("Enumeration"), and open enumerations that suggest values but accept
// others ("NichtAbgeschlosseneEnumeration"). Lengths count code points, a CR LF pair as one. Enumerations map
// values to display texts and back and carry category values for each value.
//
//   closed enumeration A, B with display texts Alpha, Beta:
//   with "KonvertiereEnumerationen" "j" the check accepts Alpha and refuses A; without it the reverse
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "rules/VerzoegertesRegexPattern.h"
#include "rules/format/IFormatDefinition.h"
#include "rules/format/StringBeschreibung.h"
#include "rules/meta/ITableCache.h"

namespace ravlinrules_52_0 {

class FormatDefinitionString : public IFormatDefinition {
public:
    using Kategorien = std::map<std::string, std::map<std::string, std::string>>;
    using Tabellenzeile = std::map<std::string, std::string>;

    explicit FormatDefinitionString(const StringBeschreibung* beschreibung);
    // A category list too short for values and categories raises std::out_of_range "invalid vector subscript".
    explicit FormatDefinitionString(const EnumerationBeschreibung* beschreibung);
    explicit FormatDefinitionString(const OffeneEnumerationBeschreibung* beschreibung);
    // Reads the table once; the cache must outlive the format. A table, value column or category column the cache
    // lacks raises std::out_of_range "invalid map<K, T> key"; a display column of another length than the value
    // column std::invalid_argument "Inconsistent table for columns <value> and <display>".
    FormatDefinitionString(const TabellenEnumerationBeschreibung* beschreibung, const ITableCache& tabellen);

    // The pattern of a plain string is compiled at the first check; one that does not compile makes every
    // check throw std::runtime_error "Pattern <pattern> nicht valide".
    int pruefe(FormalCheckContext& ctx, const IMetaDataValidierung* metadaten) const override;
    // "MinLaenge", "MaxLaenge" (int; a plain string without minimum gives "MinLaenge" as the long 1), "Feldtyp",
    // "Fehlertext" (text), "EnumerationWerte", "EnumerationOberflaechenwerte" (std::vector<std::string>),
    // "EnumerationCategoryValues" (Kategorien), and "SValue" (text) of a closed enumeration that has one; a value
    // the kind does not set is empty.
    const boost::any* getMetaWert(const std::string& key) const override;
    int getTyp() const override { return TYP_STRING; }
    // Between value and display text when the settings convert enumerations; otherwise, and for a value
    // without partner, the value unchanged.
    std::string konvertiereFuerAnzeige(const std::string& wert, const DarstellungsKontext* kontext, bool zurAnzeige,
                                       const IDefdatenSteuernummer* defdaten) const override;
    // A closed enumeration orders by list position (values outside the list last, equal to each other); other
    // kinds compare texts case-insensitively.
    int vergleiche(const std::string& a, const std::string& b) const override;

    // The values of the table rows whose category key is `kategorieWerte`; empty for other kinds.
    std::set<std::string> getEnumerationWerte(const std::vector<std::string>& kategorieWerte) const;
    // The value of category `kategorie` for the enumeration value `wert`; the empty text when there is none.
    const std::string& getAnzeigewert(const std::string& wert, const std::string& kategorie) const;
    // The own error text, or the catalogue's text for a value outside an enumeration.
    std::string getFehlertextFuerEnumeration() const;

    bool isKeineKonvertierung() const { return keineKonvertierung; }
    int getAnzeigeMinLaenge() const { return anzeigeMinLaenge; }
    int getAnzeigeMaxLaenge() const { return anzeigeMaxLaenge; }
    const std::string& getWertSpalte() const { return wertSpalte; }
    const std::vector<std::string>& getKategorieSpalten() const { return kategorieSpalten; }

private:
    enum class Art { STRING, ENUMERATION, OFFENE_ENUMERATION, TABELLEN_ENUMERATION };

    FormatDefinitionString(Art art, const char* feldtyp, const char* fehlertext, const char* muster);

    bool istGeschlossen() const { return !werteMenge.empty() && art != Art::OFFENE_ENUMERATION; }
    void setzeWerte(std::vector<std::string> werte);
    void setzeAnzeigeWerte(std::vector<std::string> anzeigewerte);
    void ordneZu(const std::string& wert, const std::string& anzeige);
    void baueKategorieIndex(const std::vector<std::string>& werte);
    void baueAnzeigeZuordnung(const std::vector<std::string>& werte);
    const std::string& getTabellenAnzeigewert(const std::string& wert, const std::string& kategorie) const;
    int pruefeLaenge(FormalCheckContext& ctx, const std::string& wert) const;

    Art art;
    std::string feldtypText;
    int minLaenge = -1;
    int maxLaenge = -1;
    int anzeigeMinLaenge = -1;
    int anzeigeMaxLaenge = -1;
    VerzoegertesRegexPattern muster;
    std::string fehlertext;
    bool zeilenumbruchErlaubt = false;
    bool keineKonvertierung = false;

    std::unordered_set<std::string> werteMenge;
    // The display texts, for the check of values that arrive in display form.
    std::unordered_set<std::string> anzeigeMenge;
    // The first position of each value in "EnumerationWerte", and the list's length.
    std::unordered_map<std::string, std::size_t> positionen;
    std::size_t anzahlWerte = 0;
    std::map<std::string, std::string> wertZuAnzeige;
    std::map<std::string, std::string> anzeigeZuWert;
    Kategorien kategorien;

    const Tabelle* tabelle = nullptr;
    std::string wertSpalte;
    std::string anzeigeSpalte;
    std::vector<std::string> kategorieSpalten;
    std::map<std::vector<std::string>, std::vector<Tabellenzeile>> kategorieIndex;
    // The first row of each value of the table.
    std::unordered_map<std::string, std::size_t> ersteZeile;

    boost::any feldtyp;
    boost::any minLaengeMeta;
    boost::any maxLaengeMeta;
    boost::any fehlertextMeta;
    boost::any enumerationWerte;
    boost::any oberflaechenwerte;
    boost::any kategorienMeta;
    // Set only when the default value is not empty.
    boost::any sWert;
};

} // namespace ravlinrules_52_0
