// The format of a field: the formal check of its values, the properties the field metadata passes on,
// the value zero as displayed, the conversion between data and display form, and the order of values.
// Every format is immutable once built, so its operations may run on several threads at once.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include <boost/any.hpp>

namespace ravlinrules_52_0 {

class DarstellungsInformation;
class DarstellungsKontext;
class FormalCheckContext;
class IDefdatenSteuernummer;
class IMetaDataValidierung;

class IFormatDefinition {
public:
    // Type codes of getTyp.
    static constexpr int TYP_ZAHL = 0;
    static constexpr int TYP_STRING = 1;
    static constexpr int TYP_DATUM = 2;
    static constexpr int TYP_DATUM_BEREICH = 3;
    static constexpr int TYP_JA = 4;
    static constexpr int TYP_JA_NEIN = 5;
    static constexpr int TYP_VORDEFINIERT = 6;

    IFormatDefinition() = default;
    IFormatDefinition(const IFormatDefinition&) = delete;
    IFormatDefinition& operator=(const IFormatDefinition&) = delete;
    virtual ~IFormatDefinition() = default;

    // The formal check of the context's value: 0 when it is valid; otherwise the error has been reported
    // through the context and the result is the report's (1, or 2 for the error key "testIDNummer").
    // A context without display settings is checked under empty ones. An invalid value never throws; errors of
    // the catalogue lookup pass through.
    virtual int pruefe(FormalCheckContext& ctx, const IMetaDataValidierung* metadaten) const = 0;

    // The format's property for a metadata key; never null: a key the format does not answer gives an empty value.
    virtual const boost::any* getMetaWert(const std::string& key) const = 0;

    // The value zero as displayed; "" for every format but the number format. Null display settings
    // mean empty ones.
    virtual std::string getNullWert(const IMetaDataValidierung* metadaten,
                                    const DarstellungsInformation* darstellung) const;

    virtual int getTyp() const = 0;

    // The value in display form (zurAnzeige) or back in data form. Here, and without a context, the value
    // unchanged.
    virtual std::string konvertiereFuerAnzeige(const std::string& wert, const DarstellungsKontext* kontext,
                                               bool zurAnzeige, const IDefdatenSteuernummer* defdaten) const;

    // -1 when a orders before b, 1 when after, 0 when equal.
    virtual int vergleiche(const std::string& a, const std::string& b) const = 0;

protected:
    using MetaWertZuordnung = std::initializer_list<std::pair<const char*, const boost::any*>>;

    // The answer to every key a format does not know.
    const boost::any* getKeinWert() const { return &keinWert; }
    // The value listed under the key, else the empty value.
    const boost::any* waehleMetaWert(const std::string& key, MetaWertZuordnung werte) const;

private:
    boost::any keinWert;
};

} // namespace ravlinrules_52_0
