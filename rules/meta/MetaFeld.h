// The metadata of one field, built by its data-type root from the field row of the generated rule set.
// Plain properties come from the row, format properties from the field's format; a few are derived from
// the format on their first read, each exactly once also when several threads read at the same time.
//
//   "Name" of "/Hof/Kind/Vorname" is "Vorname"; "MinLaenge" of an enumeration of a, abc, ab is 1
//   getWertParams("Validierung", {std::string("12x")}) on a number field throws "Der Wert '12x' ist ..."
//
// A field whose format kind is unknown has no format: its format keys read the empty value, and the validity
// query and konvertiere raise std::runtime_error "Feld '<path>' hat keine Formatdefinition".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/format/IFormatDefinition.h"
#include "rules/meta/EinmalWert.h"
#include "rules/meta/FeldBeschreibung.h"
#include "rules/meta/IMetaFeld.h"
#include "rules/meta/MetaEntity.h"

namespace ravlinrules_52_0 {

class DarstellungsKontext;
class IMetaContainer;
class IMetaDataValidierung;
class IMetaDatenartVZApp;

class MetaFeld : public IMetaFeld {
public:
    // The outcome of the formal check of one value: the format's result (0 valid, 1 invalid, 2 a test
    // identification number) and, for 1, the message of the first reported error.
    struct Einzelpruefung {
        int ergebnis;
        std::string fehlertext;
    };

    // `app` is the owning root, not owned; it must outlive the field. The row is read only here (its SbKz
    // rows also by initialisiereIndexdaten). Errors of the format factory pass through.
    MetaFeld(IMetaDatenartVZApp* app, const FeldBeschreibung* zeile, Annotationen annotationen);
    MetaFeld(const MetaFeld&) = delete;
    MetaFeld& operator=(const MetaFeld&) = delete;
    ~MetaFeld() override;

    const std::set<std::string>& getSchluessel() const override { return entity.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    const std::string& getSbKzZweitwert(const std::vector<long>& indizes, const std::string& indexWert) const override;
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override;
    const std::string& getSbKzErstwert(const std::vector<long>& indizes, const std::string& indexWert) const override;
    // A formally invalid value (check result 1, also with an empty message) raises FormalUngueltigException
    // "Der Wert '<wert>' ist mit der gegebenen Darstellungsinformation formal ungueltig: <message>".
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung, bool zurAnzeige,
                            const IDefdatenSteuernummer* defdaten) const override;

    // Null when the row's format kind is unknown.
    IFormatDefinition* getFormatDefinition() const { return format.get(); }
    // The data type's assessment year, 2000 when it has none.
    int getVZ() const;
    // The container of the path's first step; null for a path without one.
    const IMetaContainer* getObersterContainer() const;
    // Sets "MaxIndices" and "SbKz"; called once by the root after the field has joined its container.
    void initialisiereIndexdaten(const IMetaDatenartVZApp& root);
    // The formal check of one value under `kontext`, reported nowhere else.
    Einzelpruefung pruefeEinzelwert(const std::string& wert, const DarstellungsKontext& kontext,
                                    const IDefdatenSteuernummer* defdaten) const;

private:
    const std::string& getPfad() const;
    const std::string& getFeldtyp() const;
    const IFormatDefinition& formatOderFehler() const;
    const IMetaDataValidierung* validierung() const;
    char getDezimalTrenner() const;
    Einzelpruefung pruefeMit(const std::string& wert, const std::string& identifierName, int erstIndex, int usb,
                             const DarstellungsKontext& kontext, const IDefdatenSteuernummer* defdaten) const;
    const boost::any& formatWert(const std::string& schluessel) const;
    const boost::any& abgeleiteterFormatWert(const std::string& schluessel) const;
    boost::any laengeUnterDarstellung(const std::string& schluessel, const DarstellungsInformation& darstellung) const;
    boost::any pruefeGueltigkeit(const std::vector<boost::any>& parameter) const;
    const std::pair<std::string, std::string>& sbKzPaar(const std::vector<long>& indizes,
                                                        const std::string& indexWert) const;

    EinmalWerte<2> enumerationLaengen; // the largest, then the smallest length
    EinmalWert enumerationFehlertext;
    EinmalWert stringMinLaenge;
    EinmalWert stringMaxLaenge;
    EinmalWert name;
    EinmalWert enumerationKategorien;
    EinmalWert sbKzIndexfeld;

    IMetaDatenartVZApp* app;
    std::unique_ptr<IFormatDefinition> format;
    int formatArt;
    MetaEntity entity;
    std::vector<SbKzZeile> sbKzZeilen;
};

} // namespace ravlinrules_52_0
