// Which instance of a repeated group carries which index-field value: some groups are told apart not by their
// position but by the value of an index field (one instance per child, say, named by the child's number).
//
// For a field instance with indices i(1..n) the instance index is i(n-1) and the index prefix i(1..n-2). The
// table records the values of index fields per group and prefix, the instance indices seen per index field, and
// the prefixes seen per field name; values of number fields are normalised, so "007" is found by "7".
//
//   registerValue(/F/Kind/Nr [1, 3, 1], "007")    getInstanceIndex("/F/Kind", {1}, "7") == 3
//                                                  getInstanceIndex("/F/Kind", {1}, "8") == -5
#pragma once

#include "rules/eval/identifiers/RtInternalIdentifier.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ravlinrules_52_0 {

class IMetaDataValidierung;

class IndexFieldValueTable {
public:
    using Praefix = std::vector<std::int32_t>;
    using WertZuInstanz = std::map<std::string, std::int32_t>;

    // The metadata is not owned and must outlive the table.
    explicit IndexFieldValueTable(const IMetaDataValidierung& metadaten);

    // Stores the value when the identifier names an index field, then records the instances of the index
    // fields of its container and their ancestors. Identifiers with fewer indices than a step needs are skipped.
    void registerValue(const RtInternalIdentifier& identifier, const std::string& wert);
    // Records the identifier's index prefix (all indices but the last two) under its name.
    void registriereIdentifier(const RtInternalIdentifier& identifier);
    bool hatPraefix(const std::string& name, const Praefix& praefix) const;
    // The values of the group under the prefix; null when none were stored.
    const WertZuInstanz* findValues(const std::string& gruppenPfad, const Praefix& praefix) const;
    bool isOhneWerte(const std::string& gruppenPfad, const Praefix& praefix) const;
    // The instance index of the group instance carrying the value; -5 when there is none.
    std::int32_t getInstanceIndex(const std::string& gruppenPfad, const Praefix& praefix,
                                  const std::string& wert) const;
    // The index fields of groups that exist exactly once, carry no index value yet, have a default value and
    // are not explicitly mandatory, each with the indices prefix, instance index, 1 and no USB. Consumes the
    // instance records: a second call finds nothing until new values are registered.
    std::set<RtInternalIdentifier> getIdentifiersWithValues();

private:
    void speichereIndexwert(const RtInternalIdentifier& identifier, const std::string& wert);
    void registriereInstanzen(const RtInternalIdentifier& identifier);
    const std::vector<std::string>& getIndexfeldPfade(const std::string& containerPfad);
    std::string normalisiereWert(const std::string& name, const std::string& wert) const;
    bool hatStandardwert(const std::string& uniqueName) const;

    const IMetaDataValidierung& metadaten;
    // group path -> prefix -> normalised value -> instance index
    std::map<std::string, std::map<Praefix, WertZuInstanz>> werte;
    // index-field path -> prefix -> instance indices
    std::map<std::string, std::map<Praefix, std::set<std::int32_t>>> instanzen;
    // container path -> index-field paths of the container and its ancestors
    std::map<std::string, std::vector<std::string>> indexfeldPfade;
    // field name -> prefixes seen
    std::map<std::string, std::set<Praefix>> praefixe;
};

} // namespace ravlinrules_52_0
