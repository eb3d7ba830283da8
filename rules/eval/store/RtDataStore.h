// The field instances of one data set as rule evaluation sees them: values keyed by internal identifier, and the
// indexes that answer whether an instance or its group exists, the highest index per layer, how many instances a
// form has and which group instance carries an index-field value.
//
// Names of internal identifiers are unique names (fields) or paths (containers); the metadata turns them into
// paths where a step needs one. The store is filled by the loader of a data set and then only read; an iteration
// never sees it change.
//
//   registriere(/F/X, USB 2, [3, 4])  ->  maximumFuerEbene(0) == 2, maximumFuerEbene(1) == 3,
//                                         getHoechsterLetzterIndex() == 4
#pragma once

#include "rules/eval/identifiers/RtExternalIdentifier.h"
#include "rules/eval/identifiers/RtInternalIdentifier.h"
#include "rules/eval/store/EintragsTabelle.h"
#include "rules/eval/store/IndexFieldValueTable.h"
#include "rules/eval/store/InstancePrefixIndex.h"
#include "rules/eval/store/RepetitionIndexMap.h"
#include "rules/eval/store/Wert.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class DarstellungsKontext;
class IIdentifier;
class IMetaDataValidierung;
struct EvaluationContext;

class RtDataStore {
public:
    // The USBs of one form, each with the first indices registered under it.
    using UsbMap = std::map<std::int32_t, std::set<std::int32_t>>;

    // None of the three is owned; they must outlive the store. `kontext` and `darstellung` serve only the
    // conversion of default values and may be null.
    RtDataStore(const IMetaDataValidierung& metadata, const EvaluationContext* kontext,
                const DarstellungsKontext* darstellung);
    RtDataStore(const RtDataStore&) = delete;
    RtDataStore& operator=(const RtDataStore&) = delete;

    // Registration.
    // Records the raw value in the index-field table, counts the instance and stores both texts; the first
    // values stored for an identifier stay.
    void registriereWert(const RtInternalIdentifier& identifier, const std::string& konvertiert,
                         const std::string& roh);
    // Counts the instance in the maxima, the forms and the prefix index.
    void registriere(const RtInternalIdentifier& identifier);
    // Adds the instance and the containers that enclose it.
    void registriereInstanz(const RtInternalIdentifier& identifier);
    // As registriereInstanz, and keeps the instance with the data set's USB for renumbering.
    void registriereExtern(const RtInternalIdentifier& identifier);
    void registriereExtern(const IIdentifier& identifier);
    void registriereExternNachName(const IIdentifier& identifier);
    // Registers every kept external instance again with its USB replaced by its consecutive number.
    void nummeriereNeu();
    // Stores the default value ("SValue") of every index field that the index-field table finds without a
    // value in a group that exists once, converted for display.
    void uebernehmeStandardwerte();

    // Lookup. A group reference (an identifier with a spec and a -4) is first resolved to the instance that
    // carries the wanted index-field value.
    // The raw value; the shared empty text when nothing is stored.
    const std::string& getWert(const RtInternalIdentifier& identifier) const;
    const std::string& getKonvertiert(const RtInternalIdentifier& identifier) const;
    bool hatWert(const RtInternalIdentifier& identifier) const;
    // The identifier with its first -4 replaced by the instance index that carries the wanted value (-5 when
    // none does) and its spec reset. Without a spec the identifier itself; with a spec but no -4 the identifier
    // with its spec reset.
    RtInternalIdentifier aufloesen(const RtInternalIdentifier& identifier) const;
    bool existiertEinfach(const RtInternalIdentifier& identifier, bool mitVorfahren) const;
    // Whether the instance exists; for a group reference, whether the group instance carrying the wanted value
    // exists and the identifier resolved to it does.
    bool existiert(const RtInternalIdentifier& identifier, bool mitVorfahren) const;
    // Whether the index-field table saw the identifier's group prefix (its indices but the last two) for its name.
    bool hatGruppenpraefix(const RtInternalIdentifier& identifier) const;
    // The instance of the top-level group "/name" that carries the value; -5 when none does.
    std::int32_t findeInstanzIndex(const std::string& name, const std::string& wert) const;
    // The distinct index-field values of the groups of the named index fields under the current layer indices
    // (position 0 the USB), in the order of the names. A layer whose maximum is 1 counts as 1 whatever the current
    // index; std::out_of_range when the current indices end before a layer that needs one.
    std::vector<std::string> werteDerIndexfelder(const std::vector<std::string>& namen,
                                                 const std::vector<std::int32_t>& aktuelleIndizes) const;
    // The unique name of the container's first index field; empty when it has none.
    std::string getUniqueNameDesIndexfelds(const std::string& containerPfad) const;
    // The identifier as the data set names it: its field path, the resolved indices and the original USB.
    RtExternalIdentifier zuExtern(const RtInternalIdentifier& identifier) const;

    // Counts and maxima.
    // Layer 0: the highest USB; layer k: the highest index of repetition layer k - 1, 1 when none is recorded.
    std::int32_t maximumFuerEbene(int ebene) const;
    std::int32_t getHoechsteUsb() const { return hoechsteUsb; }
    std::int32_t getHoechsterLetzterIndex() const { return hoechsterLetzterIndex; }
    // The highest last index per field name and prefix (the USB followed by all indices but the last).
    const std::map<std::string, std::map<std::vector<std::int32_t>, std::int32_t>>& getLetzteIndizes() const
    {
        return letzteIndizes;
    }
    // Null when the form has no instance.
    const UsbMap* getFormular(const std::string& formular) const;
    bool hatFormular(const std::string& formular) const;
    // The number of distinct first indices of the form under the USB.
    int getWiederholungsanzahl(const std::string& formular, std::int32_t usb) const;
    // The highest USB of the named forms; 0 when none.
    std::int32_t getHoechsteUsbDerFormulare(const std::vector<std::string>& formulare) const;
    int getInstanzanzahl() const;
    InstancePrefixIndex& getPraefixIndex() { return praefixIndex; }
    const InstancePrefixIndex& getPraefixIndex() const { return praefixIndex; }
    // What the evaluation runs under; may be null.
    const EvaluationContext* getKontext() const { return kontext; }
    const DarstellungsKontext* getDarstellung() const { return darstellung; }
    RepetitionIndexMap& getWiederholungen() { return wiederholungen; }
    // The registered instances in order, copied out of the store.
    std::set<RtInternalIdentifier> getInstanzen() const;
    const std::set<RtExternalIdentifier>& getExterne() const { return externe; }
    const std::map<std::string, RtExternalIdentifier>& getExterneNachName() const { return externeNachName; }

    // Spare numbers for the store's caller, one plain and one per key: the runtime itself never writes or reads
    // them. A key never set answers 0.
    std::int32_t getZusatzzahl() const { return zusatzzahl; }
    void setZusatzzahl(std::int32_t wert) { zusatzzahl = wert; }
    std::int32_t getZusatzzahl(const std::string& schluessel) const;
    void setZusatzzahl(const std::string& schluessel, std::int32_t wert) { zusatzzahlen[schluessel] = wert; }

private:
    const Wert* findeWert(const RtInternalIdentifier& identifier) const;
    void merkeGruppenpraefix(const RtInternalIdentifier& identifier);

    std::map<std::string, std::map<std::vector<std::int32_t>, std::int32_t>> letzteIndizes;
    // Orders pointers to identifiers by the identifiers.
    struct IdentifierOrdnung {
        bool operator()(const RtInternalIdentifier* a, const RtInternalIdentifier* b) const { return *a < *b; }
    };

    // Every identifier is held once, here: value look-ups and existence tests are one hash probe.
    EintragsTabelle eintraege;
    // The registered instances in order: identifiers of `eintraege`, whose entries never move.
    std::set<const RtInternalIdentifier*, IdentifierOrdnung> instanzen;
    std::set<RtExternalIdentifier> externe;
    std::map<std::string, RtExternalIdentifier> externeNachName;
    std::int32_t hoechsterLetzterIndex = 0;
    std::map<std::string, UsbMap> formulare;
    std::int32_t zusatzzahl = 0;
    std::map<std::string, std::int32_t> zusatzzahlen;
    const IMetaDataValidierung& metadata;
    const EvaluationContext* kontext;
    const DarstellungsKontext* darstellung;
    RepetitionIndexMap wiederholungen;
    std::int32_t hoechsteUsb = 0;
    bool hatUsbFelder = false;
    IndexFieldValueTable indexFeldWerte;
    std::set<RtInternalIdentifier> vorfahren;
    std::vector<std::int32_t> maxIndizes{1};
    InstancePrefixIndex praefixIndex;
};

} // namespace ravlinrules_52_0
